#include "projection/FrmFuture.h"
#include "ui/PageNames.h"

#include "engine/Clock.h"
#include "engine/Deductions.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/PlanLimits.h"
#include "engine/SharedState.h"
#include "entry/EntryProcs.h"
#include "entry/EntryWiring.h"
#include "projection/FrmFutureLayout.h"
#include "projection/ProjectionFlow.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Geometry.h"
#include "ui/Help.h"
#include "ui/PageStack.h"
#include "ui/PictureBox.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace
{

// The percentage boxes (with the 403(b) amount box) and the picture beside each.
const char *const kPlanBoxes[][2] = {
    {"txtvelrate", "picvel"},   {"txtRoth457rate", "picroth457"}, {"txt401krate", "pic401k"},
    {"txtRothrate", "picroth"}, {"txt403bamt", "pic403b"},
};

// Boxes that take the focus but run nothing of their own: the amounts follow the percentages,
// the date of birth is shown only, and the flexible spending boxes are never shown here.
const char *const kQuietBoxes[] = {"txtvelamt", "txtRoth457amt", "txt401kamt", "txtRothamt",
                                   "txtbirth",  "txthealth",     "txtdovra",   "txthcfsa"};

} // namespace

FrmFuture::FrmFuture(AppContext &ctx, QWidget *parent) : Page(ctx, pages::frmfuture, parent)
{
    Q_INIT_RESOURCE(projentry);
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, kPageGreen);
    build_controls(this, frmfuture_controls());
    // The arrow sits in the middle of its button, as on every page of the flow.
    need<PictureBox>(this, QStringLiteral("picnext"))->setAlignment(Qt::AlignCenter);
    m_router = new FocusRouter(this);
    m_wiring = std::make_unique<EntryWiring>(ctx, this, m_router);
    wire();
}

FrmFuture::~FrmFuture() = default;

void FrmFuture::load()
{
    m_wiring->load_entry();
}

void FrmFuture::wire()
{
    AppContext &c = ctx();
    auto procs = [this] { return EntryProcs(ctx(), this); };
    auto w = [this](const QString &name, int index = -1) {
        return need<QWidget>(this, name, index);
    };
    EntryWiring &e = *m_wiring;

    // A gross pay typed into its box is taken when the box is left, as on the paycheck entry:
    // the pay the page shows is the pay the projection is made from.
    e.add_gross();
    // The pension box follows the plan boxes when they were left for it.
    e.add_deduction(QStringLiteral("txtpension"), [this] {
        SharedState &s = ctx().state;
        if (s.planfocus == 1) s.planfocus = 2;
    });
    e.add_deduction(QStringLiteral("txtCommute"));
    for (const char *pic : {"picpension", "picCommute"})
        e.add_deduction_picture(QLatin1String(pic));
    for (const char *pic : {"pichealth", "picdovra", "pichcfsa"})
        m_router->add(w(QLatin1String(pic)), {});
    e.add_picture(QStringLiteral("picbirth"), [procs] { procs().set_birth(1); });

    e.add_plan_checks();
    for (const auto &pair : kPlanBoxes)
        e.add_plan_box(QLatin1String(pair[0]), QLatin1String(pair[1]));
    for (const char *name : kQuietBoxes)
        m_router->add(w(QLatin1String(name)), {});

    e.add_picture(QStringLiteral("picnext"), [this] { go_now(); });
    m_router->add(w(QStringLiteral("Cmdnewwork")), {.click = [this] { go_now(); }});
    m_router->add(w(QStringLiteral("cmdhelp")),
                  {.click = [this, &c] { c.help.show_help(this, 0); }});
    m_router->add(w(QStringLiteral("Cmdnewclose")), {.click = [&c] { close_future(c); }});
}

int FrmFuture::chk_403b()
{
    SharedState &s = ctx().state;
    const double annual = s.nperiods * s.amt403b;
    // The message names the maximum the amount was held to, for the age of the user today.
    const double maximum = get_maxlimit(s, ctx().clock.today());
    if (annual > maximum + double(s.amtslack)) {
        ctx().messages.show_error(
            QStringLiteral("Your 403(b) Plan contribution per pay period, when annualized, "
                           "exceeds the ") +
            num::format(maximum, QStringLiteral("$#,#00.00")) +
            QStringLiteral(" maximum dollar amount. Please re-enter your 403(b) contribution."));
        return 1;
    }
    return 0;
}

void FrmFuture::go_now()
{
    SharedState &s = ctx().state;
    if (s.annsalary == 0) {
        ctx().messages.show_error(QStringLiteral("please input salary information."));
        return;
    }
    if (chk_403b() == 1) {
        // The focus goes to the 403(b) box, which offers its entry again at once, as its
        // picture does: the box holds the refused amount, and an entry offered only to an
        // empty box would never come.
        EntryProcs p(ctx(), this);
        p.focus_to(QStringLiteral("txt403bamt"));
        p.ask_plan(1, QStringLiteral("pic403b"));
        p.chk_deferral(QStringLiteral("txt403bamt"));
        return;
    }
    if (chk_overdeduct(s, ctx().messages, 0, false) != 0) return;
    ctx().pages.show(pages::frmnow);
}
