#pragma once

#include "data/ReportRecord.h"
#include "reports/PlacedItem.h"
#include "reports/ReportLayout.h"

#include <QFont>
#include <QList>
#include <QSizeF>

class QPagedPaintDevice;
class QPrinter;

// Lays a banded report out on pages and paints it. The layout is worked out once, in twips,
// when the renderer is made: the report header on the first page, the page header at the top of
// every page, one detail band per record, the report footer after the last record and the page
// footer at the foot of every page. A band that does not fit above the page footer starts a new
// page, except a band with nothing in it, which is left out (it would only print an empty page).
// The same placed items are what paint() draws and what texts() lists.
class ReportRenderer
{
  public:
    // Throws ReportError when an item names a field the records lack or an artwork that does
    // not exist.
    ReportRenderer(ReportLayout layout, QList<ReportRecord> records);

    const ReportLayout &layout() const { return m_layout; }
    int pageCount() const { return int(m_pages.size()); }
    const QList<PlacedItem> &page(int index) const { return m_pages.at(index); }
    // Every printed text of every page, in page and band order.
    QList<PlacedItem> texts() const;
    // The paper in twips.
    QSizeF paperTwips() const;

    // Paints every page onto a printer, the preview's printer or a PDF writer. The paper is set
    // to the layout's (portrait, no printer margins: the report keeps its own). Throws
    // ReportError when the device refuses.
    void paint(QPagedPaintDevice &device) const;
    // Prints the report on the printer the print dialog set up: on paper, or into the PDF file
    // it names, written whole or not at all (PdfFile). Throws ReportError, naming the file and
    // why, when it cannot.
    void print(QPrinter &printer) const;
    // Prints the report into a PDF file, whole or not at all (PdfFile).
    void save_pdf(const QString &path) const;

    // The printing font of a font description: Arial prints in Liberation Sans, Times New Roman in
    // Liberation Serif (the same metrics).
    static QFont font_of(const FontSpec &wanted);
    // A field's value in its picture: numbers (and number text) in the picture, other text as
    // stored; an empty picture prints numbers in the general form; a null value prints nothing.
    static QString format_value(const QVariant &value, const QString &picture);

  private:
    void place();
    void placeBand(const ReportBand &band, double top, const ReportRecord *record);

    ReportLayout m_layout;
    QList<ReportRecord> m_records;
    QList<QList<PlacedItem>> m_pages;
};
