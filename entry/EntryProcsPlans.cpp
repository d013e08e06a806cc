// The plans of the entry pages: the plan selection, the frames it shows, the plan entries in
// their order, and the deferral percentages.

#include "entry/EntryProcs.h"

#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/PlanKinds.h"
#include "engine/SharedState.h"
#include "entry/PlanFrames.h"
#include "entry/SelPlanDialog.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"

#include <QCheckBox>

namespace
{

// The plan flag of a place in the plan code.
bool flagged(const SharedState &s, int position)
{
    // Positions 1 to 5 of the plan code pick selvel, sel401k, selroth, sel403b and selroth457, in
    // that order, so position must lie in 1 to 5 to stay inside the array.
    const SharedState::flag flags[5] = {s.selvel, s.sel401k, s.selroth, s.sel403b, s.selroth457};
    return flags[position - 1] != 0;
}

} // namespace

void EntryProcs::set_chkplan()
{
    // The boxes only mirror the flags: setting them runs no click handler, so the plan
    // selection cannot open again from its own mirror.
    const SharedState &s = m_ctx.state;
    // Entry i is shown in chkplan box i, so the order of this array is the order of the box
    // indexes 0 to 4.
    const int flags[5] = {s.selvel, s.sel401k, s.sel403b, s.selroth, s.selroth457};
    for (int i = 0; i < 5; ++i)
        if (auto *box = maybe<QCheckBox>(m_page, QStringLiteral("chkplan"), i))
            box->setChecked(flags[i] != 0);
}

// Looks selplan up among the 32 five-digit codes. An exact match fills caption and frames, either
// of which may be null, and returns true. Any other string, such as one of another length, returns
// false and leaves both outputs untouched.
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
        // The list is cleared first, so a reused list never keeps frames from an earlier code.
        // Frames come in kFrames order: each frame whose position holds '1' is added, so "10010"
        // lists the frames of positions 1 and 4.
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
    // The frame is shown whenever the last digit is not '0', and also for an empty code.
    set_visible(m_page, QStringLiteral("framroth457"), !s.selplan.endsWith(u'0'));
    QString caption;
    QStringList shown;
    if (plan_layout(s.selplan, &caption, &shown)) {
        setText(QStringLiteral("framplan"), caption);
        // slot counts shown frames only. The n-th shown frame takes the top stored for the n-th
        // entry of kFrames, so the shown frames close up from the first place with no gap for
        // hidden ones. With two frames shown, they take the tops of kFrames' first two entries.
        int slot = 0;
        for (const PlanFrame &f : kFrames) {
            const QString name = QLatin1String(f.frame);
            const bool on = shown.contains(name);
            set_visible(m_page, name, on);
            if (on) set_top(m_page, name, s.*(kFrames[slot++].top));
        }
    }
    // This runs even when the code matched no row: every plan kind whose flag in the state is off
    // has its stored values cleared.
    for (const PlanKind &p : plan_kinds())
        if (!flagged(s, p.position)) p.clear(s);
}

void EntryProcs::clean_plan()
{
    const SharedState &s = m_ctx.state;
    // A code shorter than five characters is left alone, since the loop reads every position with
    // at().
    if (s.selplan.size() < 5) return;
    // Only positions holding '0' are cleared, taken in the order 1, 2, 3, 5, 4. A kind marked
    // desired is cleared only while isCur() holds.
    for (int position : {1, 2, 3, 5, 4}) {
        if (s.selplan.at(position - 1) != u'0') continue;
        for (const PlanKind &p : plan_kinds())
            if (p.position == position && (!p.desired || isCur())) clear_plan(p);
    }
}

// Clears the state values of one plan kind, then zeroes its boxes: the rate box only for a
// percentage kind, the amount box always.
void EntryProcs::clear_plan(const PlanKind &p)
{
    p.clear(m_ctx.state);
    if (p.isPercentage()) setText(QLatin1String(p.rateBox), zero_amt());
    setText(QLatin1String(p.amountBox), zero_amt());
}

void EntryProcs::show_selplan()
{
    SharedState &s = m_ctx.state;
    // With no annual salary the dialog is not offered and the boxes are not mirrored again.
    if (s.annsalary == 0) return;
    s.popkind = QStringLiteral("SELPLAN");
    run_selplan_dialog(m_ctx, m_page);
    // The boxes re-read the flags, which the dialog may have changed.
    set_chkplan();
}

// Focus goes to the first selected plan in the plan-code order 1, 5, 2, 3, 4. The 403(b) box is
// taken only in mode 2 or while its amount is zero; with nothing selected the focus stays where it
// is.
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

// The order matters: unselected plans are cleared before the dialog, the frames and focus follow
// what it leaves, and only then is the selection checked, when isCur() holds. Mode 2 keeps the
// values of unselected plans.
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
    // A planfocus of 2 opens the selection at once. Any other value becomes 3, which lets a later
    // click open it through click_plan.
    if (s.planfocus == 2)
        proc_selplan(2);
    else
        s.planfocus = 3;
}

void EntryProcs::click_plan()
{
    set_chkplan();
    // Only planfocus 3 lets a click open the selection. The boxes are mirrored first, so a click
    // never leaves a box out of step with the flags.
    if (m_ctx.state.planfocus == 3) proc_selplan(3);
}

// Returns 1 after showing the message when the check fails, else 0. Mode 0 fails only on "00000".
// Mode 1 fails when all eight rates are zero, whatever the 403(b) amount. Any other mode never
// fails.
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
    // Mode 1 always pops up; other modes pop up only when get_popkind chose a kind other than the
    // previous one.
    if (mode == 1 || s.popkind != s.prevkind) pop_nextplan(mode);
}

void EntryProcs::pop_nextplan(int mode)
{
    const SharedState &s = m_ctx.state;
    if (s.annsalary == 0) return;
    const PlanKind *p = plan_kind(s.popkind);
    if (!p) return;
    const QString kind = s.popkind;
    // Mode 0 opens no pop-up when the kind's stored rate, or its amount for a non-percentage kind,
    // is already nonzero.
    if (mode == 0) {
        const double stored = p->isPercentage() ? s.*(p->rate) : s.*(p->amount);
        if (stored != 0) return;
    }
    pop_value(kind);
    // In mode 1 only the 403B pop-up moves the focus on; other kinds leave it where it was.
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
    // With isCur() the focus visits each plan's second box, such as txtvel1rate, before the next
    // plan; otherwise second boxes are skipped. When no later plan is selected, firstOf leaves the
    // focus unchanged.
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
    // Text that is not numeric becomes 0.0 before its sign is fixed.
    if (!num::is_numeric(t)) t = num::format(0, QStringLiteral("##0.0"));
    // The sign goes first, so that "-60" cannot pass the 50 % test as 60 afterwards.
    t = fix_negative(t);
    // 403B is exempt because its box holds an amount rather than a percentage.
    if (s.popkind != u"403B" && num::val(t) > 50) {
        m_ctx.messages.show_error(QStringLiteral("The deferral percentage can not exceed 50%."));
        t = num::format(0, QStringLiteral("##0.0"));
    }
    setText(box, t);
    // The checked text is written back before get_deduct runs for the current kind.
    get_deduct(s.popkind);
}
