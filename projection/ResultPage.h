#pragma once

#include "projection/ProjectionTable.h"
#include "ui/Page.h"

#include <QList>
#include <QPair>
#include <QVariant>

class BarChart;
class FocusRouter;
class QComboBox;

// What the three result pages of the projection share: the year box `cmbyear` and the rate box
// `CmbRt` with their handlers, the bar chart, the report row fields of the last computation,
// and the buttons Previous, Next, Print, Help and Close (each page has those its table lists).
//
// The boxes: choosing an entry from a list recomputes (ftb_get_value) and redraws (tblchart).
// Leaving a box whose text is none of its entries puts the first entry in its place, recomputes
// and gives the box the focus again, once until the shared guard chkonce is reset; a box taking
// the focus resets it, so every unlisted text is replaced. A computation that finds no row or
// column for the chosen year and rate changes nothing: the figures, the captions and the report
// row always belong to one year and one rate.
class ResultPage : public Page
{
    Q_OBJECT
  public:
    ResultPage(AppContext &ctx, const QString &name);

    QComboBox *yearBox() const { return m_year; }
    QComboBox *rateBox() const { return m_rate; }
    BarChart *chart() const { return m_chart; }
    FocusRouter *router() const { return m_router; }
    int nrows() const { return m_nrows; }

    // The computation for the texts of the two boxes; true when it found its row and column
    // and set the page and the report row.
    virtual bool ftb_get_value() = 0;
    // Draws the chart from the tables for the last computation.
    virtual void tblchart() = 0;

    // The age at separation for the year box's text: its number plus curage, halves to even.
    int ftb_par_age() const;
    // Contributions paid: period × eachpay × years.
    static double ftbl_fld_r(int period, double eachpay, int cmbyear);

    // The entry checks of the two boxes.
    void chk_rate();
    void chk_year();

    // Print: the report fields of the last computation are written again (another page may
    // have written the report row since), then the page's report is shown.
    void print();

    // The report row fields of the last computation, in the order written; empty before one.
    const QList<QPair<QString, QVariant>> &reportFields() const { return m_reportFields; }

  protected:
    // After the page's controls are built: finds the boxes, makes the chart at its place and
    // registers the focusable controls with the router; the buttons are wired by name.
    void setUpChoice(const QRect &chartTwips, const QList<QColor> &seriesColours);
    // The year entries (digits) and the default text (the last year).
    void fillYears(const ProjectionTable &table);
    // Writes the fields to the report row and keeps them for Print. False (and a message) when
    // the database refused them.
    bool writeReport(const QList<QPair<QString, QVariant>> &fields);
    // Reads a projection table; a table that cannot be read is shown as a message and reads as
    // an empty one.
    ProjectionTable readTable(bool catchUp);
    // The id of the rate a rate entry names ("RT" and the id is its columns' name); empty (and
    // a message) when the rate table cannot be read.
    QString rateId(const QString &entry);
    // The rate of an id as a number text; empty (and a message) when the table cannot be read.
    QString rateValue(const QString &id);
    // Starts the page's focus chain on the year box.
    void startFocus();

    // Handlers of a list choice; pages change them where their Part differs.
    virtual void rateClicked();
    virtual void yearClicked();

    // The Next page, when the page has one.
    virtual QString nextPage() const { return {}; }

    int m_nrows = 0;

  private:
    void check(QComboBox *box);
    void wireButtons();

    QComboBox *m_year = nullptr;
    QComboBox *m_rate = nullptr;
    BarChart *m_chart = nullptr;
    FocusRouter *m_router = nullptr;
    QList<QPair<QString, QVariant>> m_reportFields;
};
