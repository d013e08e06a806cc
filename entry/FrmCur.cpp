/*
 * Builds and drives the paycheck entry page: the constructor lays out the controls, then wire()
 * registers every box, check, picture and button with the FocusRouter, some directly and many
 * through EntryWiring. The handlers share SharedState, and planfocus links them: a valid exemption
 * count sets it to 1, and the next focus on a marital or exemption box opens the tax status dialog
 * once and moves it on. Next runs the whole-entry checks in go_worksheet before the worksheet page
 * is shown.
 */
#include "entry/FrmCur.h"

#include "engine/Deductions.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/SharedState.h"
#include "entry/EntryProcs.h"
#include "entry/EntryWiring.h"
#include "entry/FrmCurLayout.h"
#include "entry/TaxStatusDialog.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Geometry.h"
#include "ui/Help.h"
#include "ui/PageFlows.h"
#include "ui/PageNames.h"
#include "ui/PageStack.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace
{

// The plan percentage boxes (with the 403(b) amount box) and the picture beside each.
const char *const kPlanBoxes[][2] = {
    {"txtvelrate", "picvel"},         {"txtvel1rate", "picvel1"},
    {"txtRoth457rate", "picroth457"}, {"txtRoth4571rate", "picRoth4571"},
    {"txt401krate", "pic401k"},       {"txt401k1rate", "pic401k1"},
    {"txtRothrate", "picroth"},       {"txtRoth1rate", "picRoth1"},
    {"txt403bamt", "pic403b"},
};

// Deduction amount boxes, each paired with the edit picture beside it; EntryWiring gets the box
// and then its picture.
const char *const kDeductionBoxes[][2] = {
    {"txtpension", "picpension"}, {"txtCommute", "picCommute"}, {"txthealth", "pichealth"},
    {"txtdovra", "picdovra"},     {"txthcfsa", "pichcfsa"},     {"txtother", "picother"},
};

// Boxes that take the focus but run nothing of their own.
const char *const kQuietBoxes[] = {"txtvelamt",      "txtvel1amt",  "txtRoth457amt",
                                   "txtroth4571amt", "txt401kamt",  "txt401k1amt",
                                   "txtRothamt",     "txtroth1amt", "txtbirth"};

} // namespace

FrmCur::FrmCur(AppContext &ctx, QWidget *parent) : Page(ctx, pages::frmcur, parent)
{
    Q_INIT_RESOURCE(entry);
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, kPageGreen);
    // Every need<> lookup below, and in wire(), finds controls by name, so they must be built
    // first.
    build_controls(this, frmcur_controls());
    need<QCheckBox>(this, QStringLiteral("chkmarried"), 0)
        ->setChecked(true); // "Single", as designed
    // The router is made before EntryWiring, which receives it, and wire() runs last because it
    // uses both.
    m_router = new FocusRouter(this);
    m_wiring = std::make_unique<EntryWiring>(ctx, this, m_router);
    m_married = CheckGroup({need<QCheckBox>(this, QStringLiteral("chkmarried"), 0),
                            need<QCheckBox>(this, QStringLiteral("chkmarried"), 1)},
                           0);
    wire();
}

FrmCur::~FrmCur() = default;

void FrmCur::load()
{
    m_wiring->load_entry();
}

void FrmCur::wire()
{
    AppContext &c = ctx();
    auto procs = [this] { return EntryProcs(ctx(), this); };
    // The index defaults to -1 and is left there for controls that are not arrays.
    auto w = [this](const QString &name, int index = -1) {
        return need<QWidget>(this, name, index);
    };
    EntryWiring &e = *m_wiring;

    e.add_gross();

    // With planfocus at 1, entering either marital box opens the tax status dialog, sets planfocus
    // to 2 so it does not open again, and sends the focus to the pension box; leaving either one
    // recomputes the TAXSTATUS deduction.
    for (int i = 0; i < 2; ++i)
        m_router->add(w(QStringLiteral("chkmarried"), i),
                      {.gotFocus =
                           [this, procs] {
                               SharedState &s = ctx().state;
                               if (s.planfocus == 1) {
                                   marritem();
                                   s.planfocus = 2;
                                   procs().focus_to(QStringLiteral("txtpension"));
                               }
                           },
                       .lostFocus =
                           [this, procs] {
                               ctx().state.popkind = QStringLiteral("TAXSTATUS");
                               procs().get_deduct(QStringLiteral("TAXSTATUS"));
                           },
                       .click = [this, i] { chk_married(i); }});

    // A double-click on an exemption box does the same as the box gaining the focus.
    for (int i = 0; i < 3; ++i)
        m_router->add(w(QStringLiteral("txtexempt"), i),
                      {.gotFocus = [this] { exempt_got(); },
                       .lostFocus = [this, i] { exempt_lost(i); },
                       .dblClick = [this] { exempt_got(); }});

    for (const auto &pair : kDeductionBoxes) {
        e.add_deduction(QLatin1String(pair[0]));
        e.add_deduction_picture(QLatin1String(pair[1]));
    }
    e.add_plan_checks();
    for (const auto &pair : kPlanBoxes)
        e.add_plan_box(QLatin1String(pair[0]), QLatin1String(pair[1]));
    for (const char *name : kQuietBoxes)
        m_router->add(w(QLatin1String(name)), {});

    e.add_picture(QStringLiteral("picbirth"), [procs] { procs().set_birth(1); });
    // Next is reached through the picture or through the button in the same place, and both run
    // the same checks.
    e.add_picture(QStringLiteral("picnext"), [this] { go_worksheet(); });
    m_router->add(w(QStringLiteral("Cmdnewwork")), {.click = [this] { go_worksheet(); }});
    m_router->add(w(QStringLiteral("cmdhelp")),
                  {.click = [this, &c] { c.help.show_help(this, 0); }});
    m_router->add(w(QStringLiteral("cmdclose")), {.click = [&c] { close_cur(c); }});
}

void FrmCur::marritem()
{
    SharedState &s = ctx().state;
    // With no salary there is nothing to compute from, so no dialog opens and popkind is left
    // unchanged.
    if (s.annsalary == 0) return;
    s.popkind = QStringLiteral("TAXSTATUS");
    run_taxstatus_dialog(ctx(), this);
    EntryProcs(ctx(), this).show_value(QStringLiteral("TAXSTATUS"));
}

void FrmCur::chk_married(int index)
{
    m_married.clicked(index);
}

void FrmCur::exempt_got()
{
    SharedState &s = ctx().state;
    s.chkonce = 0;
    if (s.planfocus == 1) {
        marritem();
        // Unlike the marital boxes, this sets planfocus back to 0 and does not move the focus.
        s.planfocus = 0;
    }
}

void FrmCur::exempt_lost(int index)
{
    SharedState &s = ctx().state;
    const QString t = text_of(this, QStringLiteral("txtexempt"), index);
    // A value that is not a number, or a count above 99, becomes 0 (for example 120 shows as "0"),
    // and planfocus is left alone, so no tax status dialog follows.
    if (!num::is_numeric(t) || num::val(t) > 99) {
        set_text(this, QStringLiteral("txtexempt"), num::format(0, QStringLiteral("##0")), index);
        return;
    }
    set_text(this, QStringLiteral("txtexempt"), fix_negative(t), index);
    // A valid count arms the tax status dialog for the next focus on an exemption or marital box.
    s.planfocus = 1;
    s.popkind = QStringLiteral("TAXSTATUS");
    EntryProcs(ctx(), this).get_deduct(QStringLiteral("TAXSTATUS"));
}

void FrmCur::go_worksheet()
{
    SharedState &s = ctx().state;
    EntryProcs procs(ctx(), this);
    const int failed = procs.chk_selplan(1);
    // A failed plan check returns with no message of its own here; only a missing salary adds one.
    if (failed != 0 || s.annsalary == 0) {
        if (s.annsalary == 0)
            ctx().messages.show_error(QStringLiteral("please input salary information."));
        return;
    }
    const float c = chk_fica75(s.velrate, s.roth457rate, s.rate401k, s.rothrate);
    const float d = chk_fica75(s.velrate1, s.roth457rate1, s.rate401k1, s.rothrate1);
    // c and d are the results for the current and desired rates. If either equals 7.5 and no
    // pension is entered, a yes sets pensys to 1 and any other answer sets 0; in every other case
    // pensys is 1.
    if (s.pension == 0 && (c == 7.5f || d == 7.5f))
        s.pensys = SharedState::flag(ctx().messages.ask_yesno(s.pensysmsg) == 1 ? 1 : 0);
    else
        s.pensys = 1;
    // An over-deduction keeps the page up, with the focus on Close, instead of showing the
    // worksheet.
    if (chk_overdeduct(s, ctx().messages, 1, true) != 0) {
        procs.focus_to(QStringLiteral("cmdclose"));
        return;
    }
    ctx().pages.show(pages::frmcursheet);
}
