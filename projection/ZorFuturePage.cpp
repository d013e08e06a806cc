/*
 * Shows, for one year count and one rate, the catch-up amount paid, its growth and its value, with
 * one pink bar series by year. load reads table zorfuture once and builds the year and rate lists
 * from it, then computes, draws and starts the focus chain in that order. ftb_get_value stores the
 * rate id that tblchart draws. Next leads to the total page.
 */
#include "projection/ZorFuturePage.h"
#include "ui/PageNames.h"

#include "charts/BarChart.h"
#include "data/Database.h"
#include "engine/SharedState.h"
#include "projection/ResultLayout.h"
#include "projection/ZorFutureLayout.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"

#include <QComboBox>

ZorFuturePage::ZorFuturePage(AppContext &ctx) : ResultPage(ctx, pages::frmzorfuture)
{
    build_controls(this, zorfuture_controls());
    setUpChoice(QStringLiteral("MSChtZor"), zorfuture_chart_place(), {result_layout::kPink});
}

void ZorFuturePage::load()
{
    SharedState &s = ctx().state;
    set_formsize(s);
    // Lets the first unlisted text on this freshly loaded page be replaced.
    s.chkonce = 0;
    m_rows = ctx().db.projection().zorfuture_rows();
    fillYears(projection::year_entries(m_rows));
    fillRates(projection::zor_rate_entries(ctx().db.ref(), m_rows));
    // With no rate offered this finds nothing, and the value stays empty without a message.
    ftb_get_value();
    tblchart();
    startFocus();
}

bool ZorFuturePage::ftb_get_value()
{
    const std::optional<projection::ZorValues> v =
        projection::zor_values(choice(), ctx().state.curage, m_rows);
    if (!v) return false;
    m_rate = v->rate;
    set_text(this, QStringLiteral("age"), v->age);
    set_text(this, QStringLiteral("zorfvalue"), v->zorfvalue);
    set_text(this, QStringLiteral("zorval"), v->zorval);
    writeReport(v->report);
    // Three row captions, then the growth value, which is element 3 of the same array.
    const QString captions[] = {v->lblzor0, v->lblzor1, v->lblzor2, v->lblzor3};
    for (int i = 0; i < 4; ++i)
        set_text(this, QStringLiteral("lblzor"), captions[i], i);
    set_text(this, QStringLiteral("lblzorcontr"), v->lblzorcontr3, 3);
    return true;
}

void ZorFuturePage::tblchart()
{
    // One series; the test expects only the chosen year's bar to carry a label.
    drawChart(projection::zor_chart(m_rows, m_rate, yearBox()->currentText()), 1);
}
