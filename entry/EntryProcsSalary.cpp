// The salary and the gross pay of the entry pages: asking for the salary, taking a typed gross
// pay, the pension percentage that follows them, and the plans held to the maximum after a change.

#include "entry/EntryProcs.h"

#include "engine/Clock.h"
#include "engine/Deductions.h"
#include "engine/GrossPay.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/OverMax.h"
#include "engine/PageUpdate.h"
#include "engine/PayFrequency.h"
#include "engine/PlanKinds.h"
#include "engine/PlanLimits.h"
#include "engine/SharedState.h"
#include "entry/BirthDateDialog.h"
#include "entry/SalaryBound.h"
#include "entry/SalaryDialog.h"
#include "ui/AppContext.h"

#include <algorithm>
#include <array>
#include <cmath>

void EntryProcs::ask_salary()
{
    SharedState &s = m_ctx.state;
    run_salary_dialog(m_ctx, m_page);
    if (s.salbasis != 0 && s.nperiods != 0) {
        s.paygross = gross_per_period(s);
        setText(QStringLiteral("txtgross"), num::format(s.paygross, QStringLiteral("##0.00")));
        setText(QStringLiteral("lbltitle"),
                get_payfreq(s.nperiods) + QStringLiteral(" Paycheck Deduction Information"));
    }
}

void EntryProcs::get_gross(int mode)
{
    SharedState &s = m_ctx.state;
    const double asTyped = num::val(text(QStringLiteral("txtgross")));
    const QString typed = fix_negative(text(QStringLiteral("txtgross")));
    setText(QStringLiteral("txtgross"), typed);
    const double value = num::val(typed);
    // A gross pay of a few cents is no pay: it is refused as the salary dialog refuses it, and
    // the pay known before stays. An empty or zero box is refilled from the salary below.
    // So is a gross pay whose annual salary would be too large to be shown whole. A figure
    // below 0 too large to show whole is no pay either, as the salary dialog tells it: only a
    // figure that shows whole loses its sign.
    const bool tooSmall = (value > 0 && value < 1) || (asTyped < 0 && !num::shows_whole(asTyped));
    const bool tooLarge = value * s.nperiods > kMaxAnnualSalary;
    if (tooSmall || tooLarge) {
        m_ctx.messages.show_error(tooSmall ? QStringLiteral("Enter the salary information.")
                                           : salary_bound_text());
        setText(QStringLiteral("txtgross"),
                s.annsalary != 0 && s.nperiods != 0
                    ? num::format(gross_per_period(s), QStringLiteral("##0.00"))
                    : QString());
        focus(QStringLiteral("txtgross"));
        return;
    }
    s.paygross = value;
    if (s.paygross != 0 && s.annsalary == 0) {
        s.planfocus = 0;
        // No salary yet: the gross pay makes it, by the one rule that keeps the two together.
        s.annsalary = reconcile_gross(s.paygross, s.annsalary, s.nperiods).annsalary;
        focus(QStringLiteral("txtgross"));
        // Leaving the box: the focus comes back to it, and its set-up asks for the salary
        // again. The box keeps the focus, so that set-up is run from here.
        if (mode == 0) {
            enter_gross();
            return;
        }
    }
    if (s.annsalary == 0 && s.planfocus == 1) focus(QStringLiteral("Cmdnewclose"));
    // What the box shows is what is computed: once a salary is known, a changed gross pay is
    // taken whenever the box is left, wherever the entry stands.
    const bool known = s.planfocus == 1 || s.annsalary != 0;
    if (!known) return;
    // With no pay frequency nothing changes: an empty box shows the pay as it is.
    const GrossSalary r = reconcile_gross(s.paygross, s.annsalary, s.nperiods);
    if (s.paygross == 0) {
        s.paygross = r.gross;
        setText(QStringLiteral("txtgross"), num::format(s.paygross, QStringLiteral("##0.00")));
    } else if (r.change == GrossChange::SalaryFromGross) {
        s.salchange = 1;
        get_pension(num::val(text(QStringLiteral("txtpension"))), 1);
        s.annsalary = r.annsalary;
        get_pension(num::val(text(QStringLiteral("txtpension"))), 2);
        hold_plans_to_maximum();
    }
}

void EntryProcs::get_pension(double amount, int mode)
{
    SharedState &s = m_ctx.state;
    if (mode == 1) {
        s.pensionpct =
            s.annsalary != 0 ? num::round_to(s.nperiods * amount * 100 / s.annsalary, 1) : 0;
    } else if (mode == 2 && s.annsalary != 0 && s.nperiods != 0) {
        s.pension = num::round_to(s.pensionpct * s.annsalary * 0.01 / s.nperiods, 2);
        show_value(QStringLiteral("PENSION"));
        calc_planamt();
        chk_overdeduct(s, m_ctx.messages, 0, isCur());
    }
}

void EntryProcs::change_salary()
{
    SharedState &s = m_ctx.state;
    s.salchange = 1;
    if (s.annsalary != 0) get_pension(val_amt(text(QStringLiteral("txtpension"))), 1);
    const double before = s.annsalary;
    ask_salary();
    if (s.annsalary != 0) get_pension(val_amt(text(QStringLiteral("txtpension"))), 2);
    if (s.annsalary != before) hold_plans_to_maximum();
}

void EntryProcs::hold_plans_to_maximum()
{
    // The plan amounts follow the salary: each plan group is held to the annual maximum with
    // the message a plan entry shows. A group that is over loses its plans that hold money, in
    // order, until it is within the maximum; the groups are taken one at a time, each as if
    // the ones before it were within the maximum already.
    SharedState &s = m_ctx.state;
    struct Group {
        const char *name;
        std::array<const char *, 3> kinds;
        bool desired;
    };
    const Group groups[] = {{"VEL", {"VEL", "ROTH457"}, false},
                            {"VEL1", {"VEL1", "ROTH4571"}, true},
                            {"401K", {"401K", "ROTH", "403B"}, false},
                            {"401K1", {"401K1", "ROTH1", "403B"}, true}};
    QStringList before; // the plan kinds of the groups already held
    QString focusBox;
    for (const Group &g : groups) {
        if (g.desired && !isCur()) continue;
        for (const char *k : g.kinds) {
            const PlanKind *p = k ? plan_kind(QLatin1String(k)) : nullptr;
            if (!p || s.*(p->amount) == 0) continue;
            SharedState probe = s;
            for (const QString &earlier : std::as_const(before))
                if (std::find_if(g.kinds.begin(), g.kinds.end(), [&](const char *own) {
                        return own && earlier == QLatin1String(own);
                    }) == g.kinds.end()) // the 403(b) counts in both 401(k) groups
                    probe.*(plan_kind(earlier)->amount) = 0;
            const QString kind = QLatin1String(k);
            const auto overNow = [&] {
                return chk_overmax(probe, get_maxlimit(s, m_ctx.clock.today()), kind, isCur());
            };
            if (overNow().group != QLatin1String(g.name)) break;
            // The maximum depends on the age: asked for before a plan is cleared.
            if (text(QStringLiteral("txtbirth")).trimmed().isEmpty())
                apply(::ask_birth(
                    s, [this] { run_birthdate_dialog(m_ctx, m_page); }, 0));
            probe.birthdate = s.birthdate;
            s.maxlimit = get_maxlimit(s, m_ctx.clock.today());
            const OverMax over = overNow();
            if (over.group != QLatin1String(g.name)) break;
            m_ctx.messages.show_error(over.text);
            p->clear(s);
            if (p->isPercentage()) setText(QLatin1String(p->rateBox), QStringLiteral("0.0"));
            setText(QLatin1String(p->amountBox), zero_amt());
            if (focusBox.isEmpty())
                focusBox = QLatin1String(p->isPercentage() ? p->rateBox : p->amountBox);
        }
        for (const char *k : g.kinds)
            if (k) before << QLatin1String(k);
    }
    calc_planamt();
    if (!focusBox.isEmpty()) focus(focusBox);
}
