/*
 * Fills the balance page's deferral section and holds each plan's deferral per pay period to its
 * annual cap. get_deferral builds the section when the page loads, recomputing the current plan
 * amounts through calc_planamt without the desired column. chk_amt copies the state's figures into
 * a CapInput, lets cap_deferrals work out the capped texts, messages and focus without touching
 * the state, and then writes back: capped plans' percentages to 0, overannu to 1, the four
 * amounts, and the messages in their order. A plan index p selects the matching entry in boxName,
 * frameName, codePosition and opening.
 */
#include "engine/ProjectionDeferral.h"

#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/PayFrequency.h"
#include "engine/PlanLimits.h"
#include "engine/SharedState.h"

#include <algorithm>

namespace deferral
{

// Indexed by Plan; the order must match the enum and the per-plan arrays in chk_amt.
const std::array<const char *, planCount> boxName = {"txtvelamt", "txt401kamt", "txtRothamt",
                                                     "txtRoth457amt"};
const std::array<const char *, planCount> frameName = {"fram457", "fram401k", "FramRoth",
                                                       "framroth457"};

const char *const nothingEnteredMessage =
    "Please fill out the velmont deferral amount or your current velmont account balance.";

namespace
{

// Positions of the plans in the plan code (457, 401(k), Roth 401(k), 403(b), Roth 457).
constexpr std::array<int, planCount> codePosition = {0, 1, 2, 4};

// Openings of the plain cap message, indexed by Plan; cap_message completes each with the capped
// amount and the annual maximum.
const char *const opening[planCount] = {
    "Your 457 Plan contribution per pay period, when annualized, will exceed the maximum dollar "
    "amount permissible. Therefore for purposes of this future value ",
    "Your Pretax 401(k) Plan contribution per pay period, when annualized, will exceed the "
    "maximum dollar amount permissible. Therefore for purposes of this future value ",
    "Your 401(k)/Roth 401(k) Plan contribution per pay period, when annualized, will exceed the "
    "maximum dollar amount permissible. Therefore for purposes of this future value ",
    "Your 457/Roth 457 Plan contribution per pay period, when annualized, will exceed the "
    "maximum dollar amount permissible. Therefore for purposes of this future value ",
};

} // namespace

QString section_caption(int nperiods)
{
    // The pay frequency name from get_payfreq goes inside the parentheses.
    return QStringLiteral("Velmont Deduction Amount (") + get_payfreq(nperiods) + u')';
}

std::optional<std::array<bool, planCount>> frames_shown(const QString &selplan)
{
    // Example: "11001" shows 457 (digit 0), pre-tax 401(k) (digit 1) and Roth 457 (digit 4), hides
    // Roth 401(k) (digit 2), and ignores digit 3.
    if (selplan.size() != 5) return std::nullopt;
    for (QChar c : selplan)
        if (c != u'0' && c != u'1') return std::nullopt;
    std::array<bool, planCount> shown{};
    for (int p = 0; p < planCount; ++p)
        shown[p] = selplan[codePosition[p]] == u'1';
    return shown;
}

Section get_deferral(SharedState &state)
{
    Section s;
    s.caption = section_caption(state.nperiods);
    // false: the balance page has no desired boxes, so only the current amounts are recomputed.
    s.boxes = calc_planamt(state, false);
    s.frameShown = frames_shown(state.selplan);
    return s;
}

QString clean_amount_box(const QString &text)
{
    // A non-number becomes "0" before fix_negative sees it, so fix_negative only receives numeric
    // text.
    const QString t = num::is_numeric(text) ? text : QStringLiteral("0");
    return fix_negative(t);
}

int set_overannu(const std::array<QString, planCount> &boxes,
                 const std::array<QString, planCount> &atLoad)
{
    // The comparison is of exact texts: "100" and "100.00" differ, so reformatting a box counts as
    // a change.
    for (int p = 0; p < planCount; ++p)
        if (boxes[p] != atLoad[p]) return 1;
    return 0;
}

QString cap_message(Plan plan, bool with403b, double capped, double goalamt)
{
    const QString amount = num::format(capped, QStringLiteral("$#0.00"));
    // The 403(b) wording is used only for the two 401(k) plans, and only when a 403(b) amount
    // exists, since only those plans share its limit.
    if (with403b && (plan == K401 || plan == Roth)) {
        const bool pretax = plan == K401;
        return QStringLiteral("The sum of your ") +
               (pretax ? QStringLiteral("401(k)") : QStringLiteral("401(k)/roth 401(k)")) +
               QStringLiteral(" and 403(b) Plan contributions per pay period, when annualized, "
                              "will exceed the ") +
               num::format(goalamt, QStringLiteral("$#,#00.00")) +
               QStringLiteral(" maximum dollar amount permissible. Therefore, for purpose of this "
                              "future value calculation, the amount contributed per pay period "
                              "to your ") +
               (pretax ? QStringLiteral("Pretax 401(k)") : QStringLiteral("Roth 401(k)")) +
               QStringLiteral(" plan will be assumed to be ") + amount + u'.';
    }
    // In this wording goalamt is written "$#0.00", without the thousands separator used above.
    return QString::fromLatin1(opening[plan]) +
           QStringLiteral("computation, the amount contributed per pay period will be assumed to "
                          "be ") +
           amount + QStringLiteral(", which equals the annual maximum of ") +
           num::format(goalamt, QStringLiteral("$#0.00")) + u'.';
}

CapResult cap_deferrals(const CapInput &in)
{
    CapResult r;
    r.boxes = in.boxes;
    // Amounts are parsed once here; a capped plan's amount is re-read from its formatted text, so
    // later limits use the rounded figure.
    std::array<double, planCount> amt{};
    for (int p = 0; p < planCount; ++p)
        amt[p] = num::val(in.boxes[p]);

    const double periods = in.nperiods;
    const double annual403b = periods * in.amt403b;
    const bool with403b = in.amt403b != 0;

    // Each plan's limit depends on the amounts of the plans tested before it, as they stand
    // after their own test.
    auto limitOf = [&](int p) {
        switch (p) {
        case Vel:
            return in.goalamt;
        case K401:
            return in.goalamt - annual403b;
        case Roth:
            // Example: goalamt 19,500, 26 periods, 403(b) 200 per period (5,200 a year). The
            // pre-tax 401(k) limit is 14,300, so an entry of 600 (15,600 a year) is capped to
            // 550.00. The Roth 401(k) limit is then 19,500 − 5,200 − 14,300 = 0.
            return in.goalamt - annual403b - periods * amt[K401];
        default:
            // Roth 457 shares the 457 limit, after the 457 plan's own test.
            return in.goalamt - periods * amt[Vel];
        }
    };

    for (int p = 0; p < planCount; ++p) {
        if (!in.selected[p]) continue;
        // A negative limit counts as 0, so a cap writes 0.00 rather than a negative amount.
        const double limit = std::max(0.0, limitOf(p));
        if (periods * amt[p] > limit + in.amtslack) {
            // This guard avoids dividing by 0 periods.
            const double perPeriod = in.nperiods != 0 ? limit / periods : 0;
            r.boxes[p] = num::format(perPeriod, QStringLiteral("##0.00"));
            amt[p] = num::val(r.boxes[p]);
            r.capped[p] = true;
            r.messages << cap_message(Plan(p), with403b, amt[p], in.goalamt);
            // When several plans are capped, the focus ends on the last capped plan's box.
            r.focus = QString::fromLatin1(boxName[p]);
        }
    }

    bool allZero = true;
    for (int p = 0; p < planCount; ++p) {
        r.amounts[p] = num::val(r.boxes[p]);
        if (r.amounts[p] != 0) allZero = false;
    }
    // The test uses the amounts after capping, so plans capped to 0.00 with a zero balance count
    // as nothing entered.
    if (allZero && in.curbal == 0) {
        r.nothingEntered = true;
        r.messages << QString::fromLatin1(nothingEnteredMessage);
        // The focus goes to the first selected plan's box, otherwise to the balance box, and
        // replaces any focus set by a cap.
        r.focus = QStringLiteral("txtcuramt");
        for (int p = 0; p < planCount; ++p) {
            if (in.selected[p]) {
                r.focus = QString::fromLatin1(boxName[p]);
                break;
            }
        }
    }
    return r;
}

PageUpdate chk_amt(SharedState &state, Messages &messages,
                   const std::array<QString, planCount> &boxes, double goalamt)
{
    CapInput in;
    in.boxes = boxes;
    in.selected = {state.selvel == 1, state.sel401k == 1, state.selroth == 1,
                   state.selroth457 == 1};
    in.nperiods = state.nperiods;
    in.amt403b = state.amt403b;
    in.goalamt = goalamt;
    in.amtslack = state.amtslack;
    in.curbal = state.curbal;
    const CapResult r = cap_deferrals(in);

    PageUpdate u;
    // Indexed by Plan like the boxes; the percentage of each capped plan is cleared below.
    double *rates[planCount] = {&state.velrate, &state.rate401k, &state.rothrate,
                                &state.roth457rate};
    for (int p = 0; p < planCount; ++p) {
        if (!r.capped[p]) continue;
        u.set(QString::fromLatin1(boxName[p]), r.boxes[p]);
        *rates[p] = 0;
        // overannu is only ever set here, never reset.
        state.overannu = 1;
    }
    for (const QString &m : r.messages)
        messages.show_error(m);
    // All four amounts are stored, selected or not, from the box texts after capping.
    state.nowvelamt = r.amounts[Vel];
    state.now401kamt = r.amounts[K401];
    state.nowrothamt = r.amounts[Roth];
    state.nowroth457amt = r.amounts[Roth457];
    u.focus = r.focus;
    return u;
}

} // namespace deferral
