/*
 * Turns a ReportLayout and its records into pages of placed items, all measured in twips, once in
 * the constructor, and then paints those pages on any paged device. place walks the bands in print
 * order and calls placeBand for each band it puts down. placeBand resolves field values and checks
 * the artwork, so every ReportError about data or pictures is thrown before anything is drawn.
 * paint scales twips to the device's resolution; print and save_pdf both end in paint, either on
 * the printer or on the device that write_pdf_file supplies.
 */
#include "reports/ReportRenderer.h"

#include "ui/ControlTable.h"

#include "engine/Numbers.h"
#include "reports/PdfFile.h"
#include "reports/ReportArt.h"
#include "reports/ReportError.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>

namespace
{

// A twip is 1/20 of a point, so an inch holds 1440; Letter paper, 8.5 by 11 inches, is 12240 by
// 15840 twips.
constexpr double kTwipsPerInch = 1440.0;
// A PDF is drawn as finely as the printer's high resolution draws it.
constexpr int kPdfResolution = 1200;

bool hasItems(const ReportBand *band)
{
    return band && !band->items.isEmpty();
}

int bandHeight(const ReportBand *band)
{
    return band ? band->height : 0;
}

} // namespace

ReportRenderer::ReportRenderer(ReportLayout layout, QList<ReportRecord> records)
    : m_layout(std::move(layout)), m_records(std::move(records))
{
    place();
}

QSizeF ReportRenderer::paperTwips() const
{
    return QPageSize(m_layout.paper).size(QPageSize::Inch) * kTwipsPerInch;
}

QList<PlacedItem> ReportRenderer::texts() const
{
    QList<PlacedItem> out;
    for (const QList<PlacedItem> &items : m_pages)
        for (const PlacedItem &item : items)
            if (item.isText()) out << item;
    return out;
}

void ReportRenderer::place()
{
    // Cleared first so that placing always starts from no pages.
    m_pages.clear();
    const ReportBand *reportHeader = m_layout.band(BandKind::ReportHeader);
    const ReportBand *pageHeader = m_layout.band(BandKind::PageHeader);
    const ReportBand *detail = m_layout.band(BandKind::Detail);
    const ReportBand *reportFooter = m_layout.band(BandKind::ReportFooter);
    const ReportBand *pageFooter = m_layout.band(BandKind::PageFooter);

    // This is the page footer's top, the same on every page, and body bands must end above it. For
    // Letter with a bottom margin of 720 and a zero-height page footer it is 15840 - 720 = 15120.
    const double footerTop = paperTwips().height() - m_layout.marginBottom - bandHeight(pageFooter);
    // With no records both are null, so fields in the headers and footers print nothing instead of
    // failing.
    const ReportRecord *first = m_records.isEmpty() ? nullptr : &m_records.first();
    const ReportRecord *last = m_records.isEmpty() ? nullptr : &m_records.last();

    double y = 0;
    double bodyTop = 0; // where the first band below the page header starts
    // Bands of height zero or less are skipped with all their items. y advances by the band's
    // declared height, not by the extent of its items.
    auto put = [&](const ReportBand *band, const ReportRecord *record) {
        if (!band || band->height <= 0) return;
        placeBand(*band, y, record);
        y += band->height;
    };
    // The report header is placed only on the first page and is fed the first record; each page
    // header gets the record that caused the new page.
    auto startPage = [&](const ReportRecord *record) {
        m_pages.append(QList<PlacedItem>());
        y = m_layout.marginTop;
        if (m_pages.size() == 1) put(reportHeader, first);
        put(pageHeader, record);
        bodyTop = y;
    };
    auto endPage = [&](const ReportRecord *record) {
        if (pageFooter && pageFooter->height > 0) placeBand(*pageFooter, footerTop, record);
    };
    // Starts a new page unless the band fits here. A band taller than a whole page prints
    // where it stands rather than pushing pages forever.
    auto makeRoom = [&](const ReportBand *band, const ReportRecord *record) {
        // The second test keeps a band that already starts right below the page header, since it
        // could not fit any better on a new page. Traced with rptZorSche on Letter: page 1's body
        // starts at 720 + 2010 + 705 = 3435 and one 6225 detail ends at 9660. The next detail
        // would end at 15885 > 15120, so it moves to page 2, whose body starts at 1425 and holds
        // two details, the second ending at 13875.
        if (y + bandHeight(band) <= footerTop || y <= bodyTop) return;
        endPage(record);
        startPage(record);
    };

    // A first page always exists, even with no records, so endPage and paint always have a page to
    // work on.
    startPage(first);
    for (const ReportRecord &record : m_records) {
        if (!detail || detail->height <= 0) break;
        makeRoom(detail, &record);
        put(detail, &record);
    }
    if (reportFooter && reportFooter->height > 0) {
        // An empty report footer that fits is still placed and moves y, but one that would not fit
        // is dropped instead of forcing a blank page. A footer with items always prints, on a new
        // page if needed.
        if (y + reportFooter->height <= footerTop || hasItems(reportFooter)) {
            makeRoom(reportFooter, last);
            put(reportFooter, last);
        }
    }
    // This places the footer of the last page only; the earlier pages got theirs from endPage
    // inside makeRoom.
    endPage(last);
}

void ReportRenderer::placeBand(const ReportBand &band, double top, const ReportRecord *record)
{
    for (const ReportItem &item : band.items) {
        PlacedItem placed;
        placed.kind = item.kind;
        placed.band = band.kind;
        // Items go on the newest page, the one startPage appended last.
        placed.page = int(m_pages.size()) - 1;
        placed.name = item.name;
        placed.field = item.field;
        // Only the left margin is added here, because the top already includes the top margin
        // through y.
        placed.rect =
            QRectF(m_layout.marginLeft + item.left, top + item.top, item.width, item.height);
        placed.font = item.font.value_or(m_layout.font);
        placed.alignment = item.alignment;
        placed.wordWrap = item.wordWrap;
        placed.image = item.image;
        placed.lineWidth = item.lineWidth;
        placed.lineColor = item.lineColor;
        switch (item.kind) {
        case ReportItemKind::Label:
            placed.text = item.text;
            break;
        case ReportItemKind::Field:
            // The item is skipped altogether, so a report with no records leaves its fields out.
            if (!record) continue; // no data: a field prints nothing
            if (!record->contains(item.field))
                throw ReportError(QStringLiteral("The report %1 prints the field %2, which its "
                                                 "data does not hold.")
                                      .arg(m_layout.name, item.field)
                                      .toStdString());
            placed.text = format_value(record->value(item.field), item.picture);
            break;
        case ReportItemKind::Image:
            if (!ReportArt::has(item.image))
                throw ReportError(QStringLiteral("The report %1 shows the picture %2, which "
                                                 "does not exist.")
                                      .arg(m_layout.name, item.image)
                                      .toStdString());
            break;
        case ReportItemKind::Line:
        case ReportItemKind::Box:
            break;
        }
        // Texts that come out empty, such as null values, are not placed, so neither texts() nor
        // paint ever sees them.
        if (placed.isText() && placed.text.isEmpty()) continue;
        m_pages.last().append(placed);
    }
}

QString ReportRenderer::format_value(const QVariant &value, const QString &picture)
{
    if (!value.isValid() || value.isNull()) return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return picture.isEmpty() ? num::general(value.toDouble())
                                 : num::format(value.toDouble(), picture);
    default:
        break;
    }
    const QString text = value.toString();
    // Text that reads as a number still takes the picture; other text prints as stored.
    if (!picture.isEmpty() && num::is_numeric(text)) return num::format(num::val(text), picture);
    return text;
}

QFont ReportRenderer::font_of(const FontSpec &wanted)
{
    QFont font = map_font(wanted);
    // With kerning off, text widths follow the font's plain advance widths.
    font.setKerning(false);
    return font;
}

void ReportRenderer::paint(QPagedPaintDevice &device) const
{
    // Full-page mode lets coordinates measure from the paper's edge; the report's own margins were
    // already added during placing.
    if (auto *printer = dynamic_cast<QPrinter *>(&device)) printer->setFullPage(true);
    device.setPageLayout(
        QPageLayout(QPageSize(m_layout.paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));

    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError(QStringLiteral("The report %1 cannot be printed: the printer does not "
                                         "accept it.")
                              .arg(m_layout.name)
                              .toStdString());
    painter.setRenderHint(QPainter::Antialiasing);
    // For example, at the PDF's 1200 dpi, sx = 1200 / 1440 ≈ 0.833, so the default 15-twip pen is
    // 12.5 device units wide.
    const double sx = device.logicalDpiX() / kTwipsPerInch;
    const double sy = device.logicalDpiY() / kTwipsPerInch;
    auto toDevice = [&](const QRectF &r) {
        return QRectF(r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy);
    };

    for (int i = 0; i < pageCount(); ++i) {
        // newPage is called only between pages, and the painter is ended before the throw.
        if (i > 0 && !device.newPage()) {
            painter.end();
            throw ReportError(QStringLiteral("The report %1 cannot be printed: the printer "
                                             "refused a new page.")
                                  .arg(m_layout.name)
                                  .toStdString());
        }
        for (const PlacedItem &item : m_pages.at(i)) {
            const QRectF r = toDevice(item.rect);
            switch (item.kind) {
            case ReportItemKind::Label:
            case ReportItemKind::Field: {
                painter.setFont(font_of(item.font));
                painter.setPen(Qt::black);
                // An alignment of 0 means left and top. A nonzero alignment without a vertical
                // part, such as the title's AlignHCenter, still takes the top.
                const int horizontal = item.alignment ? (item.alignment & Qt::AlignHorizontal_Mask)
                                                      : int(Qt::AlignLeft);
                const int vertical = (item.alignment & Qt::AlignVertical_Mask)
                                         ? (item.alignment & Qt::AlignVertical_Mask)
                                         : int(Qt::AlignTop);
                // TextDontClip lets text run past its box instead of being cut off.
                const int flags = horizontal | vertical | Qt::TextDontClip |
                                  (item.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
                painter.drawText(r, flags, item.text);
                break;
            }
            case ReportItemKind::Line:
                painter.setPen(QPen(item.lineColor, item.lineWidth * sx));
                // Rules and uprights are single lines drawn from corner to corner: height 0 gives
                // a level line and width 0 a vertical one.
                painter.drawLine(r.topLeft(), r.bottomRight());
                break;
            case ReportItemKind::Box:
                painter.setPen(QPen(item.lineColor, item.lineWidth * sx));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
                break;
            case ReportItemKind::Image:
                ReportArt::draw(painter, item.image, r);
                break;
            }
        }
    }
    if (!painter.end())
        throw ReportError(QStringLiteral("The report %1 could not be finished on the printer.")
                              .arg(m_layout.name)
                              .toStdString());
}

void ReportRenderer::print(QPrinter &printer) const
{
    // An empty name means printing on paper; otherwise the report is written to that file through
    // save_pdf.
    const QString file = pdf_file_of(printer);
    if (file.isEmpty())
        paint(printer);
    else
        save_pdf(file);
}

void ReportRenderer::save_pdf(const QString &path) const
{
    // The page layout matches the one paint sets, portrait with zero margins, drawn at
    // kPdfResolution.
    const PdfFile file{.path = path,
                       .title = m_layout.caption,
                       .what = QStringLiteral("The report %1").arg(m_layout.name),
                       .resolution = kPdfResolution,
                       .layout = QPageLayout(QPageSize(m_layout.paper), QPageLayout::Portrait,
                                             QMarginsF(0, 0, 0, 0))};
    write_pdf_file(file, [this](QPagedPaintDevice &device) { paint(device); });
}
