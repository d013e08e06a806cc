/*
 * Holds the set-up, enabling and date-of-birth procedures that EntryProcs runs on one entry page,
 * using name lookups, shared-state fields and the page's FocusRouter. Most engine calls return a
 * PageUpdate, and apply writes it to the page, shows the birth frame if asked, and requests any
 * focus it names. enter_gross clears setupdone, then setup_entry enables the fields and, on first
 * set-up only, asks for the salary and picks the first focus, and then get_gross runs.
 */
#include "entry/EntryProcs.h"

#include "engine/Clock.h"
#include "engine/Numbers.h"
#include "engine/PageUpdate.h"
#include "engine/PlanLimits.h"
#include "engine/SharedState.h"
#include "entry/BirthDateDialog.h"
#include "entry/PlanFrames.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"

namespace
{

// The controls that set-up enables and disables, on every entry page and on frmcur only.
const char *const kFieldsBoth[] = {
    "txtpension", "picpension",    "txthealth",   "pichealth", "txtdovra",   "picdovra",
    "txthcfsa",   "pichcfsa",      "txtvelrate",  "picvel",    "txtvelamt",  "txt401krate",
    "pic401k",    "txt401kamt",    "txtRothrate", "picroth",   "txtRothamt", "txtRoth457rate",
    "picroth457", "txtRoth457amt", "pic403b",     "txt403bamt"};
// These controls are enabled and disabled only on FRMCUR.
const char *const kFieldsCur[] = {"chkmarried_0",    "chkmarried_1", "txtexempt_0",   "txtexempt_1",
                                  "txtexempt_2",     "txtother",     "picother",      "txtvel1rate",
                                  "picvel1",         "txtvel1amt",   "txt401k1rate",  "pic401k1",
                                  "txt401k1amt",     "txtRoth1rate", "picRoth1",      "txtroth1amt",
                                  "txtRoth4571rate", "picRoth4571",  "txtroth4571amt"};

} // namespace

// The router may be null; focus() then returns false and no focus moves.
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

// --- set-up, enabling and the date of birth ---

void EntryProcs::init_entry()
{
    SharedState &s = m_ctx.state;
    s.planfocus = 0;
    s.chkonce = 0;
    s.salchange = 0;
    // Records the top of each plan frame into the state field named by the frame's member pointer.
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
    // setupdone makes the salary question happen once per entry, and a nonzero planfocus skips it
    // as well.
    if (s.setupdone != 0) return;
    s.setupdone = 1;
    if (s.planfocus != 0) return;
    ask_salary();
    s.planfocus = 1;
    // A zero salary leaves every field disabled. Otherwise the focus starts on the first
    // single/married box of the paycheck page, or on the pension box of the projection page.
    if (s.annsalary == 0)
        disable_fld();
    else if (isCur())
        focus(QStringLiteral("chkmarried"), 0);
    else
        focus(QStringLiteral("txtpension"));
}

void EntryProcs::setEnabledAll(bool enabled)
{
    for (const char *name : kFieldsBoth)
        set_enabled(m_page, QLatin1String(name), enabled);
    // Enabling also shows the birth frame when a date after 1900 is stored.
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
    // A stored year below 1900 opens the dialog; a year of 1900 or later is just shown.
    if (!s.birthdate.isValid() || s.birthdate.year() < 1900)
        ask_birth(1);
    else
        setText(QStringLiteral("txtbirth"),
                num::format_date(s.birthdate, QStringLiteral("mm/dd/yyyy")));
}

void EntryProcs::ask_birth(int showFrame)
{
    // The dialog is passed as a callback, so the engine code decides whether it opens.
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
    // The date of birth currently on the page is passed along so that the engine can decide
    // whether to ask for it.
    PageUpdate update = ::chk_limit(
        m_ctx.state, m_ctx.messages, m_ctx.clock.today(),
        [this] { run_birthdate_dialog(m_ctx, m_page); }, text(QStringLiteral("txtbirth")), kind,
        isCur());
    // A date of birth asked for by the check shows at once, with its frame.
    if (update.find(QStringLiteral("txtbirth")) && m_ctx.state.hasBirthdate())
        update.showBirthFrame = true;
    apply(update);
}
