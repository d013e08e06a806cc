/*
 * Shows the total of the three parts for one year count and one rate, with a three-series bar
 * chart. The constructor builds the controls from the layout table before setUpChoice, which looks
 * the boxes up by name. load reads tables future and zorfuture once into members and derives the
 * lists, the figures and the chart from those copies. ftb_get_value must run before tblchart,
 * because the chart draws the rate id that ftb_get_value stored.
 */
#include "projection/TotalPage.h"
#include "ui/PageNames.h"

#include "charts/BarChart.h"
#include "data/Database.h"
#include "engine/SharedState.h"
#include "projection/ResultLayout.h"
#include "projection/TotalLayout.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"

#include <QComboBox>

TotalPage::TotalPage(AppContext &ctx) : ResultPage(ctx, pages::frmtotal)
{
    build_controls(this, total_controls());
    // The series colours are given in the chart's column order: regular contributions, existing
    // savings, catch-up.
    setUpChoice(QStringLiteral("MSChtTotal"), total_chart_place(),
                {result_layout::kBlue, result_layout::kCyan, result_layout::kPink});
}

void TotalPage::load()
{
    SharedState &s = ctx().state;
    set_formsize(s);
    // Resetting the guard lets the first unlisted text typed on this freshly loaded page be
    // replaced.
    s.chkonce = 0;
    m_future = ctx().db.projection().future_rows();
    m_zorfuture = ctx().db.projection().zorfuture_rows();
    fillYears(projection::year_entries(m_future));
    set_text(this, QStringLiteral("lblcuramt"), projection::ftable_curamt(s.curbal));
    // The offered rates depend on the balance and the deferral as well as on both tables. With
    // neither a balance nor a deferral, only the catch-up table decides.
    fillRates(projection::total_rate_entries(ctx().db.ref(), m_future, m_zorfuture, s.curbal,
                                             s.nowtotamt));
    // A series with nothing in it: its legend entry becomes two blank white boxes.
    if (s.curbal == 0) blankLegend(QStringLiteral("lblexist"));
    // Each legend is blanked only for its own empty series.
    if (s.nowtotamt == 0) blankLegend(QStringLiteral("lblcontr"));
    // When no rate is offered, total_values finds nothing and this returns false. The figures then
    // stay empty and m_rate stays 0.
    ftb_get_value();
    tblchart();
    startFocus();
}

void TotalPage::blankLegend(const QString &array)
{
    // Element 5 is the legend's colour swatch and element 6 its caption. Both get an empty text
    // and a white background.
    for (int i : {5, 6}) {
        set_text(this, array, QString(), i);
        set_backcolor(need<QWidget>(this, array, i), Qt::white);
    }
}

bool TotalPage::ftb_get_value()
{
    const SharedState &s = ctx().state;
    projection::TotalInput in;
    in.choice = choice();
    in.curage = s.curage;
    in.curbal = s.curbal;
    in.nowtotamt = s.nowtotamt;
    in.nperiods = s.nperiods;
    const std::optional<projection::TotalValues> v =
        projection::total_values(in, m_future, m_zorfuture);
    // No matching row or column: nothing on the page or in the report row changes.
    if (!v) return false;
    m_rate = v->rate;
    set_text(this, QStringLiteral("age"), v->age);
    set_text(this, QStringLiteral("fcont"), v->fcont);
    set_text(this, QStringLiteral("fsave"), v->fsave);
    set_text(this, QStringLiteral("payval"), v->payval);
    set_text(this, QStringLiteral("zorval"), v->zorval);
    set_text(this, QStringLiteral("zorfvalue"), v->zorfvalue);
    set_text(this, QStringLiteral("fvalue"), v->fvalue);
    writeReport(v->report);
    set_text(this, QStringLiteral("lblexist"), v->lblexist1, 1);
    set_text(this, QStringLiteral("lblcontr"), v->lblcontr0, 0);
    set_text(this, QStringLiteral("lblcontr"), v->lblcontr1, 1);
    set_text(this, QStringLiteral("lblzorcontr"), v->lblzorcontr0, 0);
    set_text(this, QStringLiteral("lblzorcontr"), v->lblzorcontr1, 1);
    return true;
}

void TotalPage::tblchart()
{
    // m_nrows comes from fillYears; an empty future table leaves nothing to draw.
    if (m_nrows < 1) return;
    drawChart(projection::total_chart(m_future, m_zorfuture, m_rate, yearBox()->currentText()), 3);
}
