/*
 * Builds the comparison chart's content from the pay engine's results in the shared state.
 * plan_texts names the selected plans and lists each plan's current and desired rate. set_paychart
 * stores the per-period deferral totals in the state, then builds the title, the notes and a
 * two-row grid. The grid's columns stay in step with its legend and colour lists.
 */
#include "comparison/PayChart.h"

#include "engine/GrossPay.h"
#include "engine/Numbers.h"
#include "engine/PayFrequency.h"
#include "engine/PlanKinds.h"
#include "engine/SharedState.h"

namespace
{

QString rate(double percent)
{
    // Rates are held as percentages; the "0.0%" pattern is given the fraction, so 5 is passed as
    // 0.05.
    return num::format(percent * 0.01, QStringLiteral("0.0%"));
}

} // namespace

PlanTexts plan_texts(const SharedState &s)
{
    const bool p457 = plan_selected(s, 1);
    const bool p401k = plan_selected(s, 2);
    const bool roth = plan_selected(s, 3);
    const bool roth457 = plan_selected(s, 5);

    // Plan names by 457, pre-tax 401(k), Roth 401(k), Roth 457 (a bit each, 457 highest).
    static const char *const names[16] = {
        "",                           // 0000
        "Roth 457",                   // 0001
        "Roth 401(k) Plan",           // 0010
        "Roth 401(k)/457 Plan",       // 0011
        "401(k) Plan",                // 0100
        "401(k) Plan and Roth 457",   // 0101
        "401(k) Plan",                // 0110
        "401(k) Plan and Roth 457",   // 0111
        "457 Plan",                   // 1000
        "457 Plan",                   // 1001
        "457 & Roth 401(k) Plan",     // 1010
        "457 & Roth 401(k)/457 Plan", // 1011
        "457 & 401(k) Plan",          // 1100
        "457 & 401(k) Plan",          // 1101
        "457 & 401(k) Plan",          // 1110
        "457 & 401(k) Plan",          // 1111
    };
    // One bit per plan. With 457 and Roth 401(k) selected, the code is 8|2 = 10, which reads "457
    // & Roth 401(k) Plan". Plan 4 is never consulted.
    const int code = (p457 ? 8 : 0) | (p401k ? 4 : 0) | (roth ? 2 : 0) | (roth457 ? 1 : 0);

    PlanTexts out;
    out.planName = QString::fromLatin1(names[code]);
    // Row 0 holds the current rates and row 1 the desired ones. Their columns follow the order of
    // the plan checks below.
    const double rates[2][4] = {
        {s.velrate, s.rate401k, s.rothrate, s.roth457rate},
        {s.velrate1, s.rate401k1, s.rothrate1, s.roth457rate1},
    };
    for (int r = 0; r < 2; ++r) {
        QStringList items;
        if (p457) items << QStringLiteral("457 - ") + rate(rates[r][0]);
        if (p401k) items << QStringLiteral("Pretax 401k - ") + rate(rates[r][1]);
        if (roth) items << QStringLiteral("Roth 401k - ") + rate(rates[r][2]);
        if (roth457) items << QStringLiteral("Roth 457 - ") + rate(rates[r][3]);
        // With no plan selected, the row text is empty.
        out.row[r] = items.join(QStringLiteral("; "));
    }
    return out;
}

PayChart set_paychart(SharedState &s, bool catchUp)
{
    PayChart out;

    // The four percentage plans per pay period, on the pay less pension and commuter benefit.
    const double base = s.gross - s.pension - s.commute;
    auto amount = [base](double percent) { return percent * base * 0.01; };
    // The totals are written back into the shared state, so callers reading totdefer or totdefer1
    // get the values this chart drew.
    s.totdefer =
        amount(s.rate401k) + amount(s.velrate) + amount(s.rothrate) + amount(s.roth457rate);
    s.totdefer1 =
        amount(s.velrate1) + amount(s.rate401k1) + amount(s.rothrate1) + amount(s.roth457rate1);

    out.title = get_payfreq(s) + QStringLiteral(" Paycheck Comparison Chart");
    if (catchUp) {
        out.title += QStringLiteral(" With ZOR**");
        out.mark1 = QStringLiteral("**ZOR: Zorvance");
    }
    out.gross = QStringLiteral("Gross Income: ") + num::money(gross_per_period(s));

    const PlanTexts plans = plan_texts(s);
    out.planName = plans.planName;
    out.rowText[0] = plans.row[0];
    out.rowText[1] = plans.row[1];
    out.mark = QStringLiteral("*VEL: Velmont Plan ") + QStringLiteral(" = ") + plans.planName;

    // Each grid row is its label followed by one value per series, in the same order as legend and
    // colours.
    QVariantList current{QStringLiteral("*VEL Current Deferral(%)"), s.totdefer};
    QVariantList desired{QStringLiteral("*VEL Desired Deferral(%)"), s.totdefer1};
    out.legend << QStringLiteral("VEL*");
    out.colours << QColor(255, 0, 0);
    // The catch-up series goes second. The current row charts 0 and the desired row charts
    // zorperamt.
    if (catchUp) {
        current << 0.0;
        desired << s.zorperamt;
        out.legend << QStringLiteral("ZOR**");
        out.colours << QColor(255, 128, 255);
    }
    current << s.fica_med << s.oldtax << s.oldnet;
    desired << s.newfica << s.newtax << s.newnet;
    out.legend << QStringLiteral("FICA&Medicare") << QStringLiteral("Income Tax")
               << QStringLiteral("Netpay");
    out.colours << QColor(0, 255, 0) << QColor(0, 0, 255) << QColor(255, 255, 0);
    out.grid << current << desired;
    return out;
}
