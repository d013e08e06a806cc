// The deductions of the entry pages: which kind the focused box or picture stands for, its
// pop-up, the checks on a typed amount, and the deduction that puts the paycheck below zero.

#include "entry/EntryProcs.h"

#include "engine/Deductions.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/PlanKinds.h"
#include "engine/SharedState.h"
#include "entry/AmountDialog.h"
#include "entry/PercentDialog.h"
#include "ui/AppContext.h"
#include "ui/CheckGroup.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"

#include <QCheckBox>
#include <algorithm>
#include <cmath>

namespace
{

// The six deduction kinds with their boxes.
struct DeductionKind {
    const char *kind;
    const char *box;
    double SharedState::*value;
};

// Maps each deduction kind to its box and its shared-state field. Plan kinds and "TAXSTATUS" are
// absent, so deduction() returns null for them and callers go on to plan_kind.
const DeductionKind kDeductions[] = {
    {"PENSION", "txtpension", &SharedState::pension},
    {"COMMUTE", "txtCommute", &SharedState::commute},
    {"HEALTH", "txthealth", &SharedState::health},
    {"DOVRA", "txtdovra", &SharedState::dovra},
    {"HCFSA", "txthcfsa", &SharedState::hcfsa},
    {"OTHER", "txtother", &SharedState::other},
};

const DeductionKind *deduction(const QString &kind)
{
    for (const DeductionKind &d : kDeductions)
        if (kind == QLatin1String(d.kind)) return &d;
    return nullptr;
}

// The pop-up titles and notes by kind: title on the paycheck page, title on the projection
// page (empty: the kind does not occur there), note. A plan percentage's note is the FICA note.
struct Popup {
    const char *kind;
    bool amount; // FrmPopAmt; else frmPopPerc
    const char *titleCur;
    const char *titleFuture;
    const char *note; // nullptr: "* " + the FICA note
};

// These titles become poptitle, from which AmountDialog::mode_of picks the kind; "Pendrel:" gives
// Commute. PENSION goes to the percent pop-up.
const Popup kPopups[] = {
    {"PENSION", false, "Pension Deduction*:", "Pension Deduction*:", "* 414HS, 414H STD etc..."},
    {"COMMUTE", true, "Pendrel:", "Pendrel:", ""},
    {"HEALTH", true,
     "Health Insurance Premium Deduction:", "Health Insurance Premium Deduction:", " "},
    {"DOVRA", true,
     "DOVRA Deduction*:", "DOVRA Deduction*:", "* Dependent Care Assistance Program."},
    {"HCFSA", true,
     "HCFSA Deduction*:", "HCFSA Deduction*:", "* Health Care Flexible Spending Account."},
    {"OTHER", true, "Other Deductions* (All Post-Tax):", "",
     "* QRB,Union Dues, Saving Bonds, LTC, Pension/VEL Loan Repayment, Child Support, Pendrel "
     "Adminstrative Fee etc. Do not include Federal, Social Security, Medicare, State or City "
     "taxes."},
    {"VEL", false,
     "Current 457 Plan Deferral Percentage*:", "457 Plan Deferral Percentage*:", nullptr},
    {"VEL1", false, "Desired 457 Plan Deferral Percentage*:", "", nullptr},
    {"ROTH457", false,
     "Current Roth 457 Deferral Percentage*:", "Roth 457 Deferral Percentage*:", nullptr},
    {"ROTH4571", false, "Desired Roth 457 Deferral Percentage*:", "", nullptr},
    {"401K", false,
     "Current Pretax 401(k) Deferral Percentage*:", "Pretax 401(k) Deferral Percentage*:", nullptr},
    {"401K1", false, "Desired Pretax 401(k) Deferral Percentage*:", "", nullptr},
    {"ROTH", false,
     "Current Roth 401(k) Deferral Percentage*:", "Roth 401(k) Deferral Percentage*:", nullptr},
    {"ROTH1", false, "Desired Roth 401(k) Deferral Percentage*:", "", nullptr},
    {"403B", true, "403(b) Amount:", "403(b) Amount:", " "},
};

} // namespace

// An unknown kind opens nothing. A kind with an empty projection title opens with an empty title
// on frmfuture.
void EntryProcs::show_popup(const QString &kind)
{
    SharedState &s = m_ctx.state;
    for (const Popup &p : kPopups) {
        if (kind != QLatin1String(p.kind)) continue;
        s.poptitle = QString::fromUtf8(isCur() ? p.titleCur : p.titleFuture);
        s.popnote = p.note ? QString::fromUtf8(p.note) : QStringLiteral("* ") + s.ficamsg;
        if (p.amount)
            run_amount_popup(m_ctx, m_page);
        else
            run_percent_popup(m_ctx, m_page);
        return;
    }
}

void EntryProcs::get_popkind(int mode, const QString &from)
{
    // A name passed in `from` wins over the focused control's name, and the router is only
    // consulted when `from` is empty.
    const QString name = (from.isEmpty() && m_router ? m_router->focusedName() : from).toUpper();
    // Longer keys come before their prefixes. Example: "txtVel1rate" becomes "TXTVEL1RATE", and
    // "VEL1" is found from position 3, so popkind is "VEL1". With "VEL" tried first it would be
    // "VEL". Searching from 3 skips the three-letter prefix. A name that matches no key leaves
    // popkind unchanged.
    static const char *const planKeys[] = {"403B",  "VEL1",  "VEL",  "ROTH4571", "ROTH457",
                                           "ROTH1", "401K1", "ROTH", "401K"};
    static const char *const deductionKeys[] = {"PENSION", "COMMUTE", "DOVRA",
                                                "HCFSA",   "OTHER",   "HEALTH"};
    auto search = [&](auto &keys) {
        for (const char *key : keys) {
            const QString k = QLatin1String(key);
            if (name.indexOf(k, 3) >= 0) {
                m_ctx.state.popkind = name.mid(3, k.size());
                return;
            }
        }
    };
    if (mode == 1)
        search(planKeys);
    else
        search(deductionKeys);
}

void EntryProcs::ask_deduct(int mode, const QString &from)
{
    get_popkind(0, from);
    // After a salary change the mode is 2, and pop_next then opens nothing; mode 1 forces the
    // pop-up.
    int popMode = m_ctx.state.salchange != 0 ? 2 : 0;
    if (mode == 1) popMode = 1;
    pop_next(popMode);
}

void EntryProcs::pop_next(int popMode)
{
    SharedState &s = m_ctx.state;
    if (s.annsalary == 0) return;
    const DeductionKind *d = deduction(s.popkind);
    if (!d) return;
    // Mode 0 pops up only for an empty box, mode 1 always pops up, and mode 2 never does.
    const bool wanted = popMode == 1 || (popMode == 0 && text(QLatin1String(d->box)).isEmpty());
    if (!wanted) return;
    const QString kind = s.popkind;
    pop_value(kind);
    // Only mode 0, or OTHER in any mode, moves on along the chain pension, commute, health, DOVRA,
    // HCFSA, other, then the plans. The projection page jumps from commute or HCFSA to the first
    // plan box.
    if (popMode != 0 && kind != u"OTHER") return;
    if (kind == u"PENSION")
        focus(QStringLiteral("txtCommute"));
    else if (kind == u"COMMUTE")
        isCur() ? focus(QStringLiteral("txthealth")) : focus(QStringLiteral("chkplan"), 0);
    else if (kind == u"HEALTH")
        focus(QStringLiteral("txtdovra"));
    else if (kind == u"DOVRA")
        focus(QStringLiteral("txthcfsa"));
    else if (kind == u"HCFSA")
        isCur() ? focus(QStringLiteral("txtother")) : focus(QStringLiteral("chkplan"), 0);
    else if (kind == u"OTHER" && isCur())
        focus(QStringLiteral("chkplan"), 0);
}

void EntryProcs::pop_value(const QString &kind)
{
    show_popup(kind);
    show_value(kind);
}

void EntryProcs::show_value(const QString &kind)
{
    const SharedState &s = m_ctx.state;
    if (const DeductionKind *d = deduction(kind)) {
        // Shows the value the pop-up stored, so the box matches the state.
        setText(QLatin1String(d->box), num::format(s.*(d->value), QStringLiteral("0.00")));
    } else if (const PlanKind *p = plan_kind(kind)) {
        if (p->isPercentage())
            setText(QLatin1String(p->rateBox), num::format(s.*(p->rate), QStringLiteral("0.0")));
        setText(QLatin1String(p->amountBox), num::format(s.*(p->amount), QStringLiteral("0.00")));
        // A plan amount changes the plan totals, so they are recalculated and checked against the
        // limit.
        calc_planamt();
        chk_limit(kind);
    } else if (kind == u"TAXSTATUS") {
        show_taxstatus();
    }
}

void EntryProcs::show_taxstatus()
{
    const SharedState &s = m_ctx.state;
    auto *single = maybe<QCheckBox>(m_page, QStringLiteral("chkmarried"), 0);
    auto *married = maybe<QCheckBox>(m_page, QStringLiteral("chkmarried"), 1);
    // A filestatus other than "S" or "M" leaves both boxes as they were.
    if (s.filestatus == u"S") {
        set_check(single, true);
        set_check(married, false);
    } else if (s.filestatus == u"M") {
        set_check(single, false);
        set_check(married, true);
    }
    const int counts[3] = {s.nfedexempt, s.nstexempt, s.ncityexempt};
    for (int i = 0; i < 3; ++i)
        setText(QStringLiteral("txtexempt"), num::format(counts[i], QStringLiteral("##0")), i);
}

void EntryProcs::enter_deduct(int mode, const QString &from)
{
    ask_deduct(mode, from);
    const DeductionKind *d = deduction(m_ctx.state.popkind);
    chk_deduct(d ? text(QLatin1String(d->box)) : QString());
}

QString EntryProcs::chk_deduct(const QString &typed)
{
    SharedState &s = m_ctx.state;
    QString t = typed;
    // A non-numeric entry, or any entry while the salary is zero, becomes zero.
    if (!num::is_numeric(t) || s.annsalary == 0) t = num::format(0, QStringLiteral("##0.00"));
    t = fix_negative(t);
    const DeductionKind *d = deduction(s.popkind);
    // A commuter amount typed into its box is held to the monthly limit as the pop-up holds
    // an amount per pay period.
    if (d && s.popkind == u"COMMUTE") {
        // Example: commutegoal 3000 gives a cap of 250, so a typed 300 is shown as 250.00 with the
        // limit message.
        const float cap = float(s.commutegoal / 12);
        if (num::val(t) > cap) {
            m_ctx.messages.show_error(commute_limit_text(s));
            t = num::format(double(cap), QStringLiteral("##0.00"));
        }
    }
    if (d) setText(QLatin1String(d->box), t);
    if (d && (s.popkind == u"DOVRA" || s.popkind == u"HCFSA")) {
        // Only the whole dollars are compared. With amtslack 0, 5000.99 floors to 5000 and passes,
        // while 5001 is refused.
        const float whole = float(std::floor(num::val(text(QLatin1String(d->box)))));
        if (whole > 5000.0f + s.amtslack) {
            m_ctx.messages.show_error(QStringLiteral("The goal amount can't exceed $5,000."));
            setText(QLatin1String(d->box), num::format(0, QStringLiteral("##0.00")));
            focus(QLatin1String(d->box));
            // Returning early skips get_deduct, so the state keeps its previous amount while the
            // box shows zero.
            return QString();
        }
    }
    get_deduct(s.popkind);
    calc_planamt();
    return t;
}

void EntryProcs::get_deduct(const QString &kind)
{
    SharedState &s = m_ctx.state;
    if (const DeductionKind *d = deduction(kind)) {
        s.*(d->value) = val_amt(text(QLatin1String(d->box)));
    } else if (const PlanKind *p = plan_kind(kind)) {
        if (p->isPercentage()) s.*(p->rate) = val_rate(text(QLatin1String(p->rateBox)));
        s.*(p->amount) = val_amt(text(QLatin1String(p->amountBox)));
    } else if (kind == u"TAXSTATUS") {
        auto *married = maybe<QCheckBox>(m_page, QStringLiteral("chkmarried"), 1);
        s.filestatus = married && married->isChecked() ? QStringLiteral("M") : QStringLiteral("S");
        // Each count is filled only if its box exists on the page, and values are capped at 32767
        // before rounding.
        SharedState::count *counts[3] = {&s.nfedexempt, &s.nstexempt, &s.ncityexempt};
        for (int i = 0; i < 3; ++i)
            if (find_control(m_page, QStringLiteral("txtexempt"), i))
                *counts[i] = SharedState::count(
                    std::lround(std::min(num::val(text(QStringLiteral("txtexempt"), i)), 32767.0)));
    }

    // A nonzero overflag means the deductions exceed the paycheck; the entry just made is then
    // cleared below.
    s.overflag = SharedState::count(chk_overdeduct(s, m_ctx.messages, 0, isCur()));
    if (s.overflag != 0) {
        bool cleared = false;
        if (const DeductionKind *d = deduction(kind)) {
            s.*(d->value) = 0;
            setText(QLatin1String(d->box), zero_amt());
            cleared = true;
        } else if (const PlanKind *p = plan_kind(kind)) {
            if (!p->isPercentage()) {
                clear_plan(*p);
            } else {
                // The column that is over is cleared, whichever column was entered.
                const QString base = p->desired ? kind.left(kind.size() - 1) : kind;
                const bool desired = isCur() && s.overflag == 2;
                clear_plan(*plan_kind(desired ? base + u'1' : base));
            }
            cleared = true;
        }
        // The entry that was cleared is asked again where the focus stands now: a move to
        // the next box already requested stands, otherwise the focus stays on this one.
        if (cleared && m_router && m_router->logical() && !m_router->pending())
            m_router->requestFocus(m_router->logical());
    }
    // Recalculated after any clearing, so the plan totals reflect the stored values.
    calc_planamt();
}
