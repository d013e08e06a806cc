/*
 * Runs the balance page of the projection. load fills the deferral section, saves the amount
 * boxes' texts in m_orig and starts the focus router at the balance box. Entering the balance box
 * reruns get_everychange: the birth date is checked, then the goal, the current age and the
 * retirement list are refreshed. Typing in a plan box sets overannu, and leaving the box cleans
 * its text and recomputes overannu against m_orig; menuchange then locks or unlocks Previous.
 * show_next refuses on a stored birth or balance refusal, a refused retirement age or an all-zero
 * entry; otherwise it stores the total deferral and shows the rates page.
 */
#include "projection/FrmNow.h"
#include "ui/PageNames.h"

#include "engine/Clock.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/PlanLimits.h"
#include "engine/ProjectionDeferral.h"
#include "engine/ProjectionInputs.h"
#include "engine/SharedState.h"
#include "entry/EntryProcs.h"
#include "projection/FrmNowLayout.h"
#include "projection/GoalComment.h"
#include "projection/ProjectionFlow.h"
#include "ui/AppContext.h"
#include "ui/CheckGroup.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/Help.h"
#include "ui/PageStack.h"
#include "ui/PictureBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

FrmNow::FrmNow(AppContext &ctx, QWidget *parent) : Page(ctx, pages::frmnow, parent)
{
    Q_INIT_RESOURCE(projentry);
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, kPageGreen);
    build_controls(this, frmnow_controls());
    // The arrows sit in the middle of their buttons, as on every page of the flow.
    for (const char *pic : {"picprev", "picnext"})
        need<PictureBox>(this, QString::fromLatin1(pic))->setAlignment(Qt::AlignCenter);
    // The goal box starts ticked; chk_goal keeps it ticked.
    need<QCheckBox>(this, QStringLiteral("chkflag"), 0)->setChecked(true);
    m_router = new FocusRouter(this);
    wire();
}

void FrmNow::load()
{
    // form_me is the page stack's: it shows the page at (0, 0) in the standard size
    // set_formsize records.
    set_formsize(ctx().state);
    // These resets run on every load. toprage returns to 100, the same value get_retire uses when
    // its list is empty.
    nowage = 0;
    toprage = 100;
    retiremsg = 0;
    get_deferral();
    // m_orig must be taken after get_deferral has filled the boxes, because set_overannu compares
    // the current texts against it.
    m_orig = boxTexts();
    m_router->start(need<QLineEdit>(this, QStringLiteral("txtcuramt")));
}

std::array<QString, 4> FrmNow::boxTexts() const
{
    std::array<QString, 4> t;
    // text_of takes a non-const page, hence the const_cast.
    for (int p = 0; p < deferral::planCount; ++p)
        t[p] = text_of(const_cast<FrmNow *>(this), QLatin1String(deferral::boxName[p]));
    return t;
}

void FrmNow::get_deferral()
{
    const deferral::Section section = deferral::get_deferral(ctx().state);
    set_text(this, QStringLiteral("framdeferral"), section.caption);
    apply_update(this, section.boxes);
    // When the section gives no visibility, the frames keep whatever visibility they already have.
    if (section.frameShown)
        for (int p = 0; p < deferral::planCount; ++p)
            set_visible(this, QLatin1String(deferral::frameName[p]), (*section.frameShown)[p]);
}

void FrmNow::wire()
{
    AppContext &c = ctx();
    auto w = [this](const QString &name, int index = -1) {
        return need<QWidget>(this, name, index);
    };
    // Clears retiremsg, which re-arms Next after a refused retirement age.
    auto resetRetire = [this] { retiremsg = 0; };

    m_router->add(w(QStringLiteral("txtcuramt")), {.gotFocus =
                                                       [this] {
                                                           retiremsg = 0;
                                                           get_everychange();
                                                       },
                                                   .lostFocus = [this] { txtcuramt_LostFocus(); }});
    m_router->add(w(QStringLiteral("picbirth")), {.click = [this] {
                      // ask_birth(1) is followed by a full refresh, so the goal, age and list
                      // follow the new date.
                      EntryProcs(ctx(), this).ask_birth(1);
                      get_everychange();
                  }});
    // Registered with no handlers: txtbirth can take the focus but runs nothing.
    m_router->add(w(QStringLiteral("txtbirth")), {});
    m_router->add(w(QStringLiteral("chkflag"), 0),
                  {.gotFocus = resetRetire, .click = [this] { chk_goal(0); }});
    m_router->add(w(QStringLiteral("cmbretire")),
                  {.gotFocus = resetRetire, .lostFocus = [this] { cmbretire_LostFocus(); }});
    // A choice in the list re-arms Next even when the list kept the focus since the refusal:
    // the Next picture takes no focus, so no GotFocus of the list would ever reset the flag.
    connect_guarded(need<QComboBox>(this, QStringLiteral("cmbretire")), &QComboBox::activated, this,
                    [this] { cmbretire_Click(); });

    for (int p = 0; p < deferral::planCount; ++p) {
        const QString box = QLatin1String(deferral::boxName[p]);
        FocusRouter::Handlers h{.lostFocus =
                                    [this, box] {
                                        // The cleaned text is written back before set_overannu
                                        // reads all four boxes.
                                        set_text(this, box,
                                                 deferral::clean_amount_box(text_of(this, box)));
                                        set_overannu();
                                    },
                                .keyPress =
                                    [this](QKeyEvent *e) {
                                        // Any key that produces text sets overannu at once. The
                                        // Previous lock itself only appears at the next
                                        // menuchange.
                                        if (!e->text().isEmpty()) ctx().state.overannu = 1;
                                        return false;
                                    }};
        // Only the Pretax 457 box clears retiremsg when it gains the focus.
        if (p == deferral::Vel) h.gotFocus = resetRetire;
        m_router->add(w(box), h);
    }

    auto previous = [this] {
        // A locked Previous takes no click (its picture neither).
        if (!need<QWidget>(this, QStringLiteral("Cmdnewprev"))->isEnabled()) return;
        ctx().pages.unload(pages::frmnow);
    };
    // Each Next widget passes itself as `by`, so show_next can commit whatever the focus was
    // leaving for that widget.
    for (QWidget *by : {w(QStringLiteral("Cmdnewnext")), w(QStringLiteral("picnext"))})
        m_router->add(by, {.click = [this, by] { show_next(by); }});
    m_router->add(w(QStringLiteral("Cmdnewprev")), {.click = previous});
    m_router->add(w(QStringLiteral("picprev")), {.click = previous});
    // piccover takes clicks but runs nothing, so a click on the covered Previous does nothing.
    m_router->add(w(QStringLiteral("piccover")), {});
    m_router->add(w(QStringLiteral("cmdhelp")),
                  {.click = [this, &c] { c.help.show_help(this, 0); }});
    m_router->add(w(QStringLiteral("Cmdnewclose")), {.click = [&c] { close_future(c); }});
}

void FrmNow::get_everychange()
{
    SharedState &s = ctx().state;
    EntryProcs(ctx(), this).get_birth();
    // A date of birth the projection cannot use is refused: it is not kept, so the next entry
    // into the balance box asks for it again, and Next stays refused until then.
    m_birthRefusal.clear();
    // The refusal is worked out before get_goal runs, so the goal is computed while the refused
    // date is still in the state.
    if (!s.hasBirthdate())
        m_birthRefusal = QStringLiteral("Please enter your date of birth.");
    else if (const auto why = projection::birth_refusal(s.birthdate, ctx().clock.today()))
        m_birthRefusal = *why;
    get_goal();
    if (!m_birthRefusal.isEmpty()) {
        // The refused date is dropped from the state, the box and the list. get_styr and
        // get_retire are skipped, so nowage keeps its last value.
        s.birthdate = QDate();
        set_text(this, QStringLiteral("txtbirth"), QString());
        need<QComboBox>(this, QStringLiteral("cmbretire"))->clear();
        ctx().messages.show_error(m_birthRefusal);
        return;
    }
    get_styr();
    get_retire();
}

void FrmNow::get_goal()
{
    maxgoal = get_maxlimit(ctx().state, ctx().clock.today());
    set_text(this, QStringLiteral("chkflag"),
             projection::goal_caption(goal_comment(ctx().db), maxgoal), 0);
    // The goal amount always equals the maximum; chk_goal resets it the same way.
    goalamt = maxgoal;
}

void FrmNow::chk_goal(int nind)
{
    auto *box = need<QCheckBox>(this, QStringLiteral("chkflag"), nind);
    // The goal cannot be cleared: ticking it again runs this once more, inside this run.
    if (!box->isChecked()) set_check(box, true);
    goalamt = maxgoal;
    chk_amt();
}

void FrmNow::get_styr()
{
    SharedState &s = ctx().state;
    nowage = projection::current_age(s.birthdate, ctx().clock.today());
    // The age is clamped to the 16-bit signed range before it is stored; an age of 40 passes
    // through unchanged.
    s.curage = SharedState::count(std::clamp(nowage, -32768, 32767));
}

void FrmNow::get_retire()
{
    SharedState &s = ctx().state;
    auto *list = need<QComboBox>(this, QStringLiteral("cmbretire"));
    list->clear();
    const projection::RetireList r = projection::get_retire(nowage, ctx().clock.today().year());
    // The top age is the number in the list's last entry, or 100 when the list is empty.
    toprage = r.entries.isEmpty() ? 100 : int(num::val(r.entries.last()));
    list->addItems(r.entries);
    // With no selection the list is shown with nothing chosen, and the stored retirement age is
    // left as it was.
    if (r.selected < 0) return;
    list->setCurrentIndex(r.selected);
    // The list and the stored age never disagree, from age 65 on too.
    s.retireage = SharedState::count(r.retireage);
}

void FrmNow::txtcuramt_LostFocus()
{
    const projection::Balance b =
        projection::balance_box(text_of(this, QStringLiteral("txtcuramt")));
    // Both fields are kept, so show_next can refuse later with the same message.
    m_balanceRefused = b.refusal.has_value();
    m_balanceRefusal = b.refusal.value_or(QString());
    if (m_balanceRefused) {
        // Next says it itself when the box is left for Next: one message for one click.
        if (!left_for_next()) ctx().messages.show_error(*b.refusal);
        // The refused text stays in the box, and the focus returns there so the user can correct
        // it.
        m_router->requestFocus(need<QWidget>(this, QStringLiteral("txtcuramt")));
        return;
    }
    set_text(this, QStringLiteral("txtcuramt"), b.text);
    ctx().state.curbal = b.curbal;
}

void FrmNow::cmbretire_Click()
{
    retiremsg = 0;
    cmbretire_LostFocus();
}

void FrmNow::cmbretire_LostFocus()
{
    auto *list = need<QComboBox>(this, QStringLiteral("cmbretire"));
    // A text of "62.9" would store 62, and anything negative is clamped to 0.
    const QString t = fix_negative(list->currentText());
    // Ages are whole years of a lifetime; the list offers nothing else.
    const double age = std::clamp(std::trunc(num::val(t)), 0.0, 32767.0);
    ctx().state.retireage = SharedState::count(age);
}

void FrmNow::chk_retire()
{
    const SharedState &s = ctx().state;
    if (const auto why = projection::chk_retire(s.retireage, s.curage)) {
        ctx().messages.show_error(*why);
        // While retiremsg is 1, show_next returns silently, until resetRetire or cmbretire_Click
        // clears it.
        retiremsg = 1;
    }
}

void FrmNow::chk_amt()
{
    const PageUpdate u = deferral::chk_amt(ctx().state, ctx().messages, boxTexts(), goalamt);
    apply_update(this, u);
    // The update can name a box to receive the focus, for example the box whose amount it changed.
    if (!u.focus.isEmpty()) m_router->requestFocus(need<QWidget>(this, u.focus));
    menuchange();
}

void FrmNow::set_overannu()
{
    // overannu follows whether the boxes now differ from their texts at load, so restoring the
    // loaded texts unlocks Previous again.
    ctx().state.overannu = SharedState::flag(deferral::set_overannu(boxTexts(), m_orig));
    menuchange();
}

void FrmNow::menuchange()
{
    auto *prev = need<QWidget>(this, QStringLiteral("Cmdnewprev"));
    auto *cover = need<QWidget>(this, QStringLiteral("piccover"));
    const bool locked = ctx().state.overannu == 1;
    prev->setEnabled(!locked);
    need<QWidget>(this, QStringLiteral("picprev"))->setEnabled(!locked);
    if (locked) {
        // When locked, the cover takes the Previous button's rectangle and is raised above it.
        // When unlocked, it shrinks to a strip one unit wide at x 0.
        cover->setGeometry(prev->geometry());
        cover->raise();
    } else {
        cover->setGeometry(0, cover->y(), 1, cover->height());
    }
}

bool FrmNow::left_for_next()
{
    return m_router->leavingForOneOf({QStringLiteral("Cmdnewnext"), QStringLiteral("picnext")});
}

void FrmNow::show_next(QWidget *by)
{
    SharedState &s = ctx().state;
    // The birth refusal is checked first, before anything is committed.
    if (!m_birthRefusal.isEmpty()) {
        ctx().messages.show_error(m_birthRefusal);
        return;
    }
    // The Next picture takes no focus: a balance typed or an age picked just before it is
    // taken here, as leaving its box would take it.
    m_router->commitLogical(by);
    if (m_balanceRefused) {
        ctx().messages.show_error(m_balanceRefusal);
        return;
    }
    chk_retire();
    // chk_amt runs even after a refused retirement age, so the caps are always applied.
    chk_amt();
    // Returns silently when every plan amount and the balance are zero.
    const bool something = s.nowvelamt != 0 || s.now401kamt != 0 || s.nowrothamt != 0 ||
                           s.nowroth457amt != 0 || s.curbal != 0;
    if (retiremsg != 0 || !something) return;
    s.nowtotamt = projection::total_deferral(s);
    ctx().pages.show(pages::frmrate);
}
