#pragma once

#include "engine/ProjectionChoice.h"
#include "engine/ProjectionValues.h"
#include "ui/Page.h"

#include <QList>
#include <QStringList>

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
// the focus resets it, so every unlisted text is replaced. A typed text is never computed
// unless the check replaces it. A computation that finds no row or column for the chosen year
// and rate changes nothing: the figures, the captions and the report row always belong to one
// year and one rate.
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

    // The entry checks of the two boxes.
    void chk_rate();
    void chk_year();

    // Print: the report fields of the last computation are written again (another page may
    // have written the report row since), then the page's report is shown.
    void print();

  protected:
    // After the page's controls are built: finds the boxes, makes the chart `chartName` at its
    // place, centres the pictures on the Previous and Next buttons and registers the focusable
    // controls with the router; the buttons are wired by name.
    void setUpChoice(const QString &chartName, const QRect &chartTwips,
                     const QList<QColor> &seriesColours);
    // The year entries and the default text, the last year.
    void fillYears(const QStringList &entries);
    // The rate entries; the first one is the box's text.
    void fillRates(const QStringList &entries);
    // The choice the boxes hold now.
    projection::Choice choice();
    // Writes the fields to the report row and keeps them for Print. A refusal of the database
    // is thrown on to the handler that asked for the computation.
    void writeReport(const projection::ReportFields &fields);
    // Draws chart rows.
    void drawChart(const QList<projection::ChartRow> &rows, int series);
    // Starts the page's focus chain on the year box.
    void startFocus();

    // Handlers of a list choice; a page whose choice does more overrides them.
    virtual void CmbRt_Click();
    virtual void cmbyear_Click();
    // A box taking the focus lets its next unlisted text be replaced again.
    void CmbRt_GotFocus();
    void cmbyear_GotFocus();
    // Leaving a box checks its text.
    void CmbRt_LostFocus() { chk_rate(); }
    void cmbyear_LostFocus() { chk_year(); }
    // Previous (and its picture, picprev_Click): this page goes, the one below shows again.
    void Cmdnewprev_Click();
    // Print (Cmdprinter_Click on the page that has that button).
    void Cmdnewprn_Click() { print(); }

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
    projection::ReportFields m_reportFields;
};
