#include "entry/EntryProcs.h"

#include "engine/Clock.h"
#include "engine/Deductions.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/PageUpdate.h"
#include "engine/PayFrequency.h"
#include "engine/PlanKinds.h"
#include "engine/PlanLimits.h"
#include "engine/SharedState.h"
#include "entry/AmountDialog.h"
#include "entry/BirthDateDialog.h"
#include "entry/PercentDialog.h"
#include "entry/SalaryBound.h"
#include "entry/SalaryDialog.h"
#include "entry/SelPlanDialog.h"
#include "entry/TaxStatusDialog.h"
#include "ui/AppContext.h"
#include "ui/CheckGroup.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <algorithm>
#include <array>
#include <cmath>

namespace
{

const QString kZero = QStringLiteral("0.00");

// The six deduction kinds with their boxes.
struct DeductionKind {
    const char *kind;
    const char *box;
    double SharedState::*value;
};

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

// The frames of the plan area in their stacking order, with their place in the plan code.
struct PlanFrame {
    const char *frame;
    int position;
    double SharedState::*top;
};

const PlanFrame kFrames[] = {
    {"fram457", 1, &SharedState::topvel},   {"framroth457", 5, &SharedState::toproth457},
    {"fram401k", 2, &SharedState::top401k}, {"framroth", 3, &SharedState::toproth},
    {"fram403b", 4, &SharedState::top403b},
};

// The plan flag of a place in the plan code.
bool flagged(const SharedState &s, int position)
{
    const SharedState::flag flags[5] = {s.selvel, s.sel401k, s.selroth, s.sel403b, s.selroth457};
    return flags[position - 1] != 0;
}

// The controls that set-up enables and disables, on every entry page and on frmcur only.
const char *const kFieldsBoth[] = {
    "txtpension", "picpension",    "txthealth",   "pichealth", "txtdovra",   "picdovra",
    "txthcfsa",   "pichcfsa",      "txtvelrate",  "picvel",    "txtvelamt",  "txt401krate",
    "pic401k",    "txt401kamt",    "txtRothrate", "picroth",   "txtRothamt", "txtRoth457rate",
    "picroth457", "txtRoth457amt", "pic403b",     "txt403bamt"};
const char *const kFieldsCur[] = {"chkmarried_0",    "chkmarried_1", "txtexempt_0",   "txtexempt_1",
                                  "txtexempt_2",     "txtother",     "picother",      "txtvel1rate",
                                  "picvel1",         "txtvel1amt",   "txt401k1rate",  "pic401k1",
                                  "txt401k1amt",     "txtRoth1rate", "picRoth1",      "txtroth1amt",
                                  "txtRoth4571rate", "picRoth4571",  "txtroth4571amt"};

} // namespace

EntryProcs::EntryProcs(AppContext &ctx, QWidget *page)
    : m_ctx(ctx), m_page(page), m_name(page_name(page)), m_router(FocusRouter::forForm(page))
{
}

// --- helpers ---

bool EntryProcs::focus(const QString &control, int index)
{
    QWidget *w = find_control(m_page, control, index);
    if (!w || !m_router) return false;
    return m_router->requestFocus(w);
}

QString EntryProcs::text(const QString &control, int index) const
{
    return text_of(m_page, control, index);
}

void EntryProcs::setText(const QString &control, const QString &value, int index)
{
    set_text(m_page, control, value, index);
}

void EntryProcs::apply(const PageUpdate &update)
{
    apply_update(m_page, update); // a control this page lacks belongs to the other entry page
    if (update.showBirthFrame) set_visible(m_page, QStringLiteral("frambirth"), true);
    if (!update.focus.isEmpty()) focus(update.focus);
}

// --- set-up, gross pay and pension ---

void EntryProcs::init_entry()
{
    SharedState &s = m_ctx.state;
    s.planfocus = 0;
    s.chkonce = 0;
    s.salchange = 0;
    for (const PlanFrame &f : kFrames)
        s.*(f.top) = top_of(m_page, QLatin1String(f.frame));
}

void EntryProcs::is_newentry()
{
    m_ctx.state.setupdone = 0;
}

void EntryProcs::fill_entry()
{
    is_newentry();
}

void EntryProcs::enter_gross()
{
    is_newentry();
    setup_entry();
    get_gross(1);
}

void EntryProcs::setup_entry()
{
    SharedState &s = m_ctx.state;
    s.chkonce = 0;
    enable_fld();
    if (s.setupdone != 0) return;
    s.setupdone = 1;
    if (s.planfocus != 0) return;
    ask_salary();
    s.planfocus = 1;
    if (s.annsalary == 0)
        disable_fld();
    else if (isCur())
        focus(QStringLiteral("chkmarried"), 0);
    else
        focus(QStringLiteral("txtpension"));
}

void EntryProcs::ask_salary()
{
    SharedState &s = m_ctx.state;
    run_salary_dialog(m_ctx, m_page);
    if (s.salbasis != 0 && s.nperiods != 0) {
        s.paygross = s.annsalary / s.nperiods;
        setText(QStringLiteral("txtgross"), num::format(s.paygross, QStringLiteral("##0.00")));
        setText(QStringLiteral("lbltitle"),
                get_payfreq(s.nperiods) + QStringLiteral(" Paycheck Deduction Information"));
    }
}

void EntryProcs::get_gross(int mode)
{
    SharedState &s = m_ctx.state;
    const QString typed = fix_negative(text(QStringLiteral("txtgross")));
    setText(QStringLiteral("txtgross"), typed);
    const double value = num::val(typed);
    // A gross pay of a few cents is no pay: it is refused as the salary dialog refuses it, and
    // the pay known before stays. An empty or zero box is refilled from the salary below.
    // So is a gross pay whose annual salary would be too large to be shown whole.
    const bool tooSmall = value > 0 && value < 1;
    const bool tooLarge = value * s.nperiods > kMaxAnnualSalary;
    if (tooSmall || tooLarge) {
        m_ctx.messages.show_error(tooSmall ? QStringLiteral("Enter the salary information.")
                                           : salary_bound_text());
        setText(QStringLiteral("txtgross"),
                s.annsalary != 0 && s.nperiods != 0
                    ? num::format(s.annsalary / s.nperiods, QStringLiteral("##0.00"))
                    : QString());
        focus(QStringLiteral("txtgross"));
        return;
    }
    s.paygross = value;
    if (s.paygross != 0 && s.annsalary == 0) {
        s.planfocus = 0;
        s.annsalary = s.paygross * s.nperiods;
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
    if (s.paygross == 0 && known) {
        // With no pay frequency there is nothing to divide by: the pay stays as it is.
        if (s.nperiods != 0) s.paygross = s.annsalary / s.nperiods;
        setText(QStringLiteral("txtgross"), num::format(s.paygross, QStringLiteral("##0.00")));
    } else if (known && s.nperiods != 0 &&
               std::floor(s.annsalary / s.nperiods) != std::floor(s.paygross)) {
        s.salchange = 1;
        get_pension(num::val(text(QStringLiteral("txtpension"))), 1);
        s.annsalary = s.paygross * s.nperiods;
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

void EntryProcs::setEnabledAll(bool enabled)
{
    for (const char *name : kFieldsBoth)
        set_enabled(m_page, QLatin1String(name), enabled);
    if (enabled) show_birth();
    if (isCur())
        for (const char *name : kFieldsCur)
            set_enabled(m_page, QLatin1String(name), enabled);
}

void EntryProcs::enable_fld()
{
    setEnabledAll(true);
}

void EntryProcs::disable_fld()
{
    setEnabledAll(false);
}

void EntryProcs::show_birth()
{
    const SharedState &s = m_ctx.state;
    if (s.birthdate.isValid() && s.birthdate.year() > 1900) {
        set_visible(m_page, QStringLiteral("frambirth"), true);
        setText(QStringLiteral("txtbirth"),
                num::format_date(s.birthdate, QStringLiteral("mm/dd/yyyy")));
    }
}

void EntryProcs::get_birth()
{
    const SharedState &s = m_ctx.state;
    if (!s.birthdate.isValid() || s.birthdate.year() < 1900)
        ask_birth(1);
    else
        setText(QStringLiteral("txtbirth"),
                num::format_date(s.birthdate, QStringLiteral("mm/dd/yyyy")));
}

void EntryProcs::ask_birth(int showFrame)
{
    apply(::ask_birth(
        m_ctx.state, [this] { run_birthdate_dialog(m_ctx, m_page); }, showFrame));
}

void EntryProcs::set_birth(int showFrame)
{
    apply(::set_birth(
        m_ctx.state, m_ctx.messages, m_ctx.clock.today(),
        [this] { run_birthdate_dialog(m_ctx, m_page); }, showFrame, isCur()));
}

// --- plan amounts and maximums ---

void EntryProcs::calc_planamt()
{
    apply(::calc_planamt(m_ctx.state, isCur()));
}

void EntryProcs::chk_limit(const QString &kind)
{
    PageUpdate update = ::chk_limit(
        m_ctx.state, m_ctx.messages, m_ctx.clock.today(),
        [this] { run_birthdate_dialog(m_ctx, m_page); }, text(QStringLiteral("txtbirth")), kind,
        isCur());
    // A date of birth asked for by the check shows at once, with its frame.
    if (update.find(QStringLiteral("txtbirth")) && m_ctx.state.hasBirthdate())
        update.showBirthFrame = true;
    apply(update);
}

// --- deductions ---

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
    const QString name = (from.isEmpty() && m_router ? m_router->focusedName() : from).toUpper();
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
    const bool wanted = popMode == 1 || (popMode == 0 && text(QLatin1String(d->box)).isEmpty());
    if (!wanted) return;
    const QString kind = s.popkind;
    pop_value(kind);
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
        setText(QLatin1String(d->box), num::format(s.*(d->value), QStringLiteral("0.00")));
    } else if (const PlanKind *p = plan_kind(kind)) {
        if (p->isPercentage())
            setText(QLatin1String(p->rateBox), num::format(s.*(p->rate), QStringLiteral("0.0")));
        setText(QLatin1String(p->amountBox), num::format(s.*(p->amount), QStringLiteral("0.00")));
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
    if (!num::is_numeric(t) || s.annsalary == 0) t = num::format(0, QStringLiteral("##0.00"));
    t = fix_negative(t);
    const DeductionKind *d = deduction(s.popkind);
    // A commuter amount typed into its box is held to the monthly limit as the pop-up holds
    // an amount per pay period.
    if (d && s.popkind == u"COMMUTE") {
        const float cap = float(s.commutegoal / 12);
        if (num::val(t) > cap) {
            m_ctx.messages.show_error(commute_limit_text(s));
            t = num::format(double(cap), QStringLiteral("##0.00"));
        }
    }
    if (d) setText(QLatin1String(d->box), t);
    if (d && (s.popkind == u"DOVRA" || s.popkind == u"HCFSA")) {
        const float whole = float(std::floor(num::val(text(QLatin1String(d->box)))));
        if (whole > 5000.0f + s.amtslack) {
            m_ctx.messages.show_error(QStringLiteral("The goal amount can't exceed $5,000."));
            setText(QLatin1String(d->box), num::format(0, QStringLiteral("##0.00")));
            focus(QLatin1String(d->box));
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
        SharedState::count *counts[3] = {&s.nfedexempt, &s.nstexempt, &s.ncityexempt};
        for (int i = 0; i < 3; ++i)
            if (find_control(m_page, QStringLiteral("txtexempt"), i))
                *counts[i] = SharedState::count(
                    std::lround(std::min(num::val(text(QStringLiteral("txtexempt"), i)), 32767.0)));
    }

    s.overflag = SharedState::count(chk_overdeduct(s, m_ctx.messages, 0, isCur()));
    if (s.overflag != 0) {
        bool cleared = false;
        if (const DeductionKind *d = deduction(kind)) {
            s.*(d->value) = 0;
            setText(QLatin1String(d->box), kZero);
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
    calc_planamt();
}

// --- plans ---

void EntryProcs::set_chkplan()
{
    // The boxes only mirror the flags: setting them runs no click handler, so the plan
    // selection cannot open again from its own mirror.
    const SharedState &s = m_ctx.state;
    const int flags[5] = {s.selvel, s.sel401k, s.sel403b, s.selroth, s.selroth457};
    for (int i = 0; i < 5; ++i)
        if (auto *box = maybe<QCheckBox>(m_page, QStringLiteral("chkplan"), i))
            box->setChecked(flags[i] != 0);
}

bool EntryProcs::plan_layout(const QString &selplan, QString *caption, QStringList *frames)
{
    struct Row {
        const char *code;
        const char *caption;
    };
    static const Row rows[] = {
        {"11111", "457 and 401(k) and 403(b) Plan"},
        {"11110", "457 and 401(k) and 403(b) Plan"},
        {"11101", "457 and 401(k) Plan "},
        {"11100", "457 and 401(k) Plan "},
        {"11011", "457 and 401(k) and 403(b) Plan"},
        {"11010", "457 and 401(k) and 403(b) Plan"},
        {"11001", "457 and 401(k) Plan"},
        {"11000", "457 and 401(k) Plan"},
        {"10111", "457 and 401(k) and 403(b)Plan"},
        {"10110", "457 and 401(k) and 403(b)Plan"},
        {"10101", "457 and 401(k) Plan"},
        {"10100", "457 and 401(k) Plan"},
        {"10011", "457 and 403(b) Plan"},
        {"10010", "457 and 403(b) Plan"},
        {"10001", "457 Plan only"},
        {"10000", "457 Plan only"},
        {"01111", "457 and 401(k) and 403(b) Plan "},
        {"01110", "401(k) and 403(b) Plan "},
        {"01101", "457 and 401(k) Plan"},
        {"01100", "401(k) Plan"},
        {"01011", "457 and 401(k) and 403(b) Plan "},
        {"01010", "401(k) and 403(b) Plan "},
        {"01001", "457 and 401(k) Plan"},
        {"01000", "401(k) Plan only"},
        {"00111", "457 and 401(k) and 403(b) Plan"},
        {"00110", "401(k) and 403(b) Plan"},
        {"00101", "457 and 401(k) Plan"},
        {"00100", "401(k) Plan only"},
        {"00011", "457 and 403(b) Plan"},
        {"00010", "403(b) Plan only"},
        {"00001", "457 Plan"},
        {"00000", "No Plan"},
    };
    for (const Row &r : rows) {
        if (selplan != QLatin1String(r.code)) continue;
        if (caption) *caption = QString::fromLatin1(r.caption);
        if (frames) {
            frames->clear();
            for (const PlanFrame &f : kFrames)
                if (selplan.at(f.position - 1) == u'1') *frames << QString::fromLatin1(f.frame);
        }
        return true;
    }
    return false;
}

void EntryProcs::set_planframe()
{
    SharedState &s = m_ctx.state;
    set_visible(m_page, QStringLiteral("framroth457"), !s.selplan.endsWith(u'0'));
    QString caption;
    QStringList shown;
    if (plan_layout(s.selplan, &caption, &shown)) {
        setText(QStringLiteral("framplan"), caption);
        int slot = 0;
        for (const PlanFrame &f : kFrames) {
            const QString name = QLatin1String(f.frame);
            const bool on = shown.contains(name);
            set_visible(m_page, name, on);
            if (on) set_top(m_page, name, s.*(kFrames[slot++].top));
        }
    }
    for (const PlanKind &p : plan_kinds())
        if (!flagged(s, p.position)) p.clear(s);
}

void EntryProcs::clean_plan()
{
    const SharedState &s = m_ctx.state;
    if (s.selplan.size() < 5) return;
    for (int position : {1, 2, 3, 5, 4}) {
        if (s.selplan.at(position - 1) != u'0') continue;
        for (const PlanKind &p : plan_kinds())
            if (p.position == position && (!p.desired || isCur())) clear_plan(p);
    }
}

void EntryProcs::clear_plan(const PlanKind &p)
{
    p.clear(m_ctx.state);
    if (p.isPercentage()) setText(QLatin1String(p.rateBox), kZero);
    setText(QLatin1String(p.amountBox), kZero);
}

void EntryProcs::show_selplan()
{
    SharedState &s = m_ctx.state;
    if (s.annsalary == 0) return;
    s.popkind = QStringLiteral("SELPLAN");
    run_selplan_dialog(m_ctx, m_page);
    set_chkplan();
}

void EntryProcs::set_planfocus(int mode)
{
    const SharedState &s = m_ctx.state;
    if (plan_selected(s, 1))
        focus(QStringLiteral("txtvelrate"));
    else if (plan_selected(s, 5))
        focus(QStringLiteral("txtRoth457rate"));
    else if (plan_selected(s, 2))
        focus(QStringLiteral("txt401krate"));
    else if (plan_selected(s, 3))
        focus(QStringLiteral("txtRothrate"));
    else if (plan_selected(s, 4) && (mode == 2 || s.amt403b == 0))
        focus(QStringLiteral("txt403bamt"));
}

void EntryProcs::proc_selplan(int mode)
{
    m_ctx.state.prevkind.clear();
    if (mode != 2) clean_plan();
    show_selplan();
    set_planframe();
    set_planfocus(mode);
    if (isCur()) chk_selplan(0);
}

void EntryProcs::enter_plan()
{
    SharedState &s = m_ctx.state;
    s.chkonce = 0;
    if (s.planfocus == 2)
        proc_selplan(2);
    else
        s.planfocus = 3;
}

void EntryProcs::click_plan()
{
    set_chkplan();
    if (m_ctx.state.planfocus == 3) proc_selplan(3);
}

int EntryProcs::chk_selplan(int mode)
{
    const SharedState &s = m_ctx.state;
    bool failed = false;
    if (mode == 0)
        failed = s.selplan == u"00000";
    else if (mode == 1)
        failed = s.velrate == 0 && s.velrate1 == 0 && s.rate401k == 0 && s.rate401k1 == 0 &&
                 s.rothrate == 0 && s.rothrate1 == 0 && s.roth457rate == 0 && s.roth457rate1 == 0;
    if (!failed) return 0;
    m_ctx.messages.show_error(QStringLiteral("You must select either the 457 and/or 401(k) plan "
                                             "option; otherwise you cannot advance to the next "
                                             "screen."));
    return 1;
}

void EntryProcs::ask_plan(int mode, const QString &from)
{
    SharedState &s = m_ctx.state;
    s.prevkind = s.popkind;
    get_popkind(1, from);
    if (mode == 1 || s.popkind != s.prevkind) pop_nextplan(mode);
}

void EntryProcs::pop_nextplan(int mode)
{
    const SharedState &s = m_ctx.state;
    if (s.annsalary == 0) return;
    const PlanKind *p = plan_kind(s.popkind);
    if (!p) return;
    const QString kind = s.popkind;
    if (mode == 0) {
        const double stored = p->isPercentage() ? s.*(p->rate) : s.*(p->amount);
        if (stored != 0) return;
    }
    pop_value(kind);
    if (mode == 1 && kind != u"403B") return;

    // The first selected of a list of boxes, by their plan's place in the plan code.
    auto firstOf = [&](std::initializer_list<std::pair<const char *, int>> boxes) {
        for (const auto &[box, position] : boxes)
            if (plan_selected(s, position)) {
                focus(QLatin1String(box));
                return;
            }
    };
    const std::pair<const char *, int> roth457{"txtRoth457rate", 5}, k401{"txt401krate", 2},
        roth{"txtRothrate", 3}, b403{"txt403bamt", 4};
    if (isCur()) {
        if (kind == u"VEL")
            focus(QStringLiteral("txtvel1rate"));
        else if (kind == u"VEL1")
            firstOf({roth457, k401, roth, b403});
        else if (kind == u"ROTH457")
            plan_selected(s, 5) ? (void)focus(QStringLiteral("txtRoth4571rate"))
                                : firstOf({k401, roth, b403});
        else if (kind == u"ROTH4571")
            firstOf({k401, roth, b403});
        else if (kind == u"401K")
            focus(QStringLiteral("txt401k1rate"));
        else if (kind == u"401K1")
            firstOf({roth, b403});
        else if (kind == u"ROTH")
            focus(QStringLiteral("txtRoth1rate"));
        else if (kind == u"ROTH1")
            firstOf({b403});
        else if (kind == u"403B")
            focus(QStringLiteral("Cmdnewwork"));
    } else {
        if (kind == u"VEL")
            firstOf({roth457, k401, roth, b403});
        else if (kind == u"ROTH457")
            firstOf({k401, roth, b403});
        else if (kind == u"401K")
            firstOf({roth, b403});
        else if (kind == u"ROTH")
            firstOf({b403});
        else if (kind == u"403B")
            focus(QStringLiteral("Cmdnewwork"));
    }
}

void EntryProcs::chk_deferral(const QString &box)
{
    SharedState &s = m_ctx.state;
    QString t = text(box);
    if (!num::is_numeric(t)) t = num::format(0, QStringLiteral("##0.0"));
    // The sign goes first, so that "-60" cannot pass the 50 % test as 60 afterwards.
    t = fix_negative(t);
    if (s.popkind != u"403B" && num::val(t) > 50) {
        m_ctx.messages.show_error(QStringLiteral("The deferral percentage can not exceed 50%."));
        t = num::format(0, QStringLiteral("##0.0"));
    }
    setText(box, t);
    get_deduct(s.popkind);
}
