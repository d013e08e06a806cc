/*
 * Builds the future value table page and fills it each time it loads. The constructor lays out the
 * designed controls and sets up the choice boxes and a two-colour chart. load reads the future
 * rows from the database, which are kept in m_rows for later handlers. It then fills the year and
 * rate choices, shows or hides Next, and fills the deferrals, pay cycle and current balance. When
 * there is any balance or contribution, it looks up the figures and draws the chart. A change of
 * year or rate runs the same lookup and chart again; the lookup's rate is kept in m_rate for the
 * chart.
 */
#include "projection/FtablePage.h"
#include "ui/PageNames.h"

#include "charts/BarChart.h"
#include "data/Database.h"
#include "engine/PayFrequency.h"
#include "engine/SharedState.h"
#include "projection/FtableLayout.h"
#include "projection/FuntNote.h"
#include "projection/ResultLayout.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Geometry.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>

FtablePage::FtablePage(AppContext &ctx) : ResultPage(ctx, pages::frmftable)
{
    build_controls(this, ftable_controls());
    setUpChoice(QStringLiteral("MSChtFtb"), ftable_chart_place(),
                {result_layout::kBlue, result_layout::kCyan});
}

void FtablePage::load()
{
    SharedState &s = ctx().state;
    set_formsize(s);
    m_rows = ctx().db.projection().future_rows();
    fillYears(projection::year_entries(m_rows));

    const bool catchupRows = !ctx().db.projection().zorfuture_rows().isEmpty();
    // Next is offered only when offer_catchup allows it, given whether the catch-up table has any
    // rows.
    layNext(projection::offer_catchup(s, m_nrows, catchupRows));

    set_text(this, QStringLiteral("lblneachpay"), QStringLiteral("Deferral Amount for "));
    fillDeferrals();
    set_text(this, QStringLiteral("paycycle"), QStringLiteral("(") + get_payfreq(s) + u')');
    set_text(this, QStringLiteral("lblcuramt"), projection::ftable_curamt(s.curbal));

    fillRates(
        projection::ftable_rate_entries(ctx().db.ref(), m_rows, s.curbal, s.nowtotamt, s.ratelist));

    // With no balance and no contributions there is nothing to project, so the value labels keep
    // their layout text and no chart is drawn.
    const bool anything = !(s.curbal == 0 && s.nowtotamt == 0);
    if (anything) ftb_get_value();
    if (anything && m_nrows > 0) tblchart();
    showNote();
    startFocus();
}

void FtablePage::layNext(bool next)
{
    set_visible(this, QStringLiteral("cmdnext"), next);
    set_enabled(this, QStringLiteral("cmdnext"), next);
    set_visible(this, QStringLiteral("picnext"), next);
    set_enabled(this, QStringLiteral("picnext"), next);
    // Next takes the panel's first slot below Previous, so the panel grows and each lower button
    // moves down one slot: Print goes from 500 to 940, where Help stands when Next is hidden.
    QWidget *panel = need<QWidget>(this, QStringLiteral("pictable"));
    panel->resize(panel->width(), px(next ? 2380 : 1935));
    set_top(this, QStringLiteral("Cmdprinter"), next ? 940 : 500);
    set_top(this, QStringLiteral("cmdhelp"), next ? 1400 : 940);
    set_top(this, QStringLiteral("CmdClose"), next ? 1840 : 1400);
}

void FtablePage::fillDeferrals()
{
    const std::array<projection::PlanRow, 4> rows = projection::plan_rows(ctx().state);
    for (int r = 0; r < 4; ++r) {
        auto *plan = need<QLabel>(this, QStringLiteral("lblplan"), r);
        auto *amount = need<QLabel>(this, QStringLiteral("lblavgamt"), r);
        plan->setText(rows[r].name);
        amount->setText(rows[r].amount);
        // An empty row melts into the page.
        set_backcolor(plan, get_backcolor());
        // The plan name always takes the page grey; only a used row's amount gets a white box.
        set_backcolor(amount, rows[r].used ? QColor(Qt::white) : get_backcolor());
    }
}

bool FtablePage::ftb_get_value()
{
    const SharedState &s = ctx().state;
    projection::FtableInput in;
    in.choice = choice();
    in.curage = s.curage;
    in.curbal = s.curbal;
    in.nowtotamt = s.nowtotamt;
    in.nperiods = s.nperiods;
    const std::optional<projection::FtableValues> v = projection::ftable_values(in, m_rows);
    // A lookup that finds no figures leaves every label as it was.
    if (!v) return false;

    set_text(this, QStringLiteral("age"), v->age);
    set_text(this, QStringLiteral("fcont"), v->fcont);
    set_text(this, QStringLiteral("fsave"), v->fsave);
    set_text(this, QStringLiteral("fvalue"), v->fvalue);
    set_text(this, QStringLiteral("payval"), v->payval);
    // A rate of 0 means the lookup found no rate column, so the chart keeps the last rate that was
    // found.
    if (v->rate != 0) m_rate = v->rate;
    writeReport(v->report);

    const QString exist[] = {v->lblexist0, v->lblexist1, v->lblexist2};
    const QString contr[] = {v->lblcontr0, v->lblcontr1, v->lblcontr2};
    for (int i = 0; i < 3; ++i) {
        set_text(this, QStringLiteral("lblexist"), exist[i], i);
        set_text(this, QStringLiteral("lblcontr"), contr[i], i);
    }
    set_text(this, QStringLiteral("lblsavedif"), v->lblsavedif);
    set_text(this, QStringLiteral("lblcontrdif"), v->lblcontrdif);

    // The contribution legend is made of lblcontr elements 3 and 6, as laid out on the page.
    if (v->hideContribLegend) {
        // No contributions, no contribution bars: their legend melts into the page.
        for (int i : {3, 6}) {
            QWidget *entry = need<QWidget>(this, QStringLiteral("lblcontr"), i);
            set_text(this, QStringLiteral("lblcontr"), QString(), i);
            set_backcolor(entry, get_backcolor());
            set_forecolor(entry, get_backcolor());
        }
    }
    return true;
}

void FtablePage::tblchart()
{
    // tblchart is also reached from the rate handler, so the row count is checked here too.
    if (m_nrows < 1) return;
    drawChart(projection::ftable_chart(m_rows, m_rate, yearBox()->currentText()), 2);
}

void FtablePage::CmbRt_Click()
{
    ftb_get_value();
    chart()->update();
    // The chart is repainted before the row check, so a page with no rows still repaints after a
    // rate change.
    if (m_nrows < 1) return;
    tblchart();
}

void FtablePage::cmbyear_Click()
{
    const SharedState &s = ctx().state;
    // Uses the same test as load, so a page with nothing to project ignores year changes.
    if (s.curbal == 0 && s.nowtotamt == 0) return;
    ftb_get_value();
    tblchart();
}

void FtablePage::showNote()
{
    FuntNote note(ctx().state, window());
    // The note runs modally, so load's startFocus only runs after the user closes it with OK.
    FocusRouter::execModal(note);
}
