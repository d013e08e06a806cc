#include "projection/FrmFuture.h"

#include "engine/Clock.h"
#include "engine/Deductions.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/PlanLimits.h"
#include "engine/SharedState.h"
#include "entry/EntryProcs.h"
#include "projection/FrmFutureLayout.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Geometry.h"
#include "ui/Help.h"
#include "ui/PageFlows.h"
#include "ui/PageStack.h"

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

FrmFuture::FrmFuture(AppContext &ctx, QWidget *parent)
    : Page(ctx, QStringLiteral("frmfuture"), parent)
{
    Q_INIT_RESOURCE(projentry);
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, QColor(192, 255, 192));
    build_controls(this, frmfuture_controls());
    m_router = new FocusRouter(this);
    wire();
}

void FrmFuture::load()
{
    set_formsize(ctx().state);
    EntryProcs procs(ctx(), this);
    procs.init_entry();
    procs.fill_entry();
    m_router->start(need<QLineEdit>(this, QStringLiteral("txtgross")));
}

void FrmFuture::wire()
{
    AppContext &c = ctx();
    auto procs = [this] { return EntryProcs(ctx(), this); };
    auto w = [this](const QString &name, int index = -1) {
        return need<QWidget>(this, name, index);
    };

    // A gross pay typed into its box is taken when the box is left, as on the paycheck entry:
    // the pay the page shows is the pay the projection is made from.
    m_router->add(w(QStringLiteral("txtgross")), {.gotFocus = [procs] { procs().enter_gross(); },
                                                  .lostFocus = [procs] { procs().get_gross(0); }});
    m_router->add(w(QStringLiteral("picsal")), {.click = [this, procs] {
                      finish_typing();
                      procs().change_salary();
                  }});

    auto keyed = [](int *flag) {
        return [flag](QKeyEvent *e) {
            if (!e->text().isEmpty()) *flag = 1;
            return false;
        };
    };
    auto leave = [this, procs](int *flag, const QString &box) {
        return [this, procs, flag, box] {
            if (*flag == 1) {
                procs().chk_deduct(text_of(this, box));
                *flag = 0;
            }
        };
    };
    m_router->add(w(QStringLiteral("txtpension")),
                  {.gotFocus =
                       [this, procs] {
                           SharedState &s = ctx().state;
                           if (s.planfocus == 1) s.planfocus = 2;
                           procs().enter_deduct(0);
                       },
                   .lostFocus = leave(&pensionkeyed, QStringLiteral("txtpension")),
                   .keyPress = keyed(&pensionkeyed)});
    m_router->add(w(QStringLiteral("txtCommute")),
                  {.gotFocus = [procs] { procs().enter_deduct(0); },
                   .lostFocus = leave(&commutekeyed, QStringLiteral("txtCommute")),
                   .keyPress = keyed(&commutekeyed)});
    for (const char *pic : {"picpension", "picCommute"}) {
        const QString name = QLatin1String(pic);
        m_router->add(w(name), {.click = [this, procs, name] {
                          finish_typing();
                          procs().enter_deduct(1, name);
                      }});
    }
    for (const char *pic : {"pichealth", "picdovra", "pichcfsa"})
        m_router->add(w(QLatin1String(pic)), {});
    m_router->add(w(QStringLiteral("picbirth")), {.click = [this, procs] {
                      finish_typing();
                      procs().set_birth(1);
                  }});

    for (int i = 0; i < 5; ++i) {
        m_router->add(w(QStringLiteral("chkplan"), i),
                      {.gotFocus = [procs] { procs().enter_plan(); },
                       .lostFocus = [this] { ctx().state.planfocus = 1; },
                       .click = [procs] { procs().click_plan(); },
                       .keyPress =
                           [procs](QKeyEvent *) {
                               // Any key on a plan box acts as a click on it (Tab and Backtab
                               // still move on: the router keeps them).
                               procs().click_plan();
                               return true;
                           }});
    }

    for (const auto &pair : kPlanBoxes) {
        const QString box = QLatin1String(pair[0]);
        const QString pic = QLatin1String(pair[1]);
        m_router->add(w(box), {.gotFocus = [procs, box] {
                          EntryProcs p = procs();
                          p.ask_plan(0);
                          p.chk_deferral(box);
                      }});
        m_router->add(w(pic), {.click = [this, procs, box, pic] {
                          finish_typing();
                          EntryProcs p = procs();
                          p.ask_plan(1, pic);
                          p.chk_deferral(box);
                      }});
    }
    for (const char *name : kQuietBoxes)
        m_router->add(w(QLatin1String(name)), {});

    m_router->add(w(QStringLiteral("picnext")), {.click = [this] {
                      finish_typing();
                      go_now();
                  }});
    m_router->add(w(QStringLiteral("Cmdnewwork")), {.click = [this] { go_now(); }});
    m_router->add(w(QStringLiteral("cmdhelp")),
                  {.click = [this, &c] { c.help.show_help(this, 0); }});
    m_router->add(w(QStringLiteral("Cmdnewclose")), {.click = [&c] { close_future(c); }});
}

void FrmFuture::finish_typing()
{
    QWidget *at = m_router->logical();
    if (!at) return;
    const QString name = at->objectName();
    EntryProcs procs(ctx(), this);
    if (name == u"txtgross") {
        procs.get_gross(0);
    } else if (name == u"txtpension" && pensionkeyed == 1) {
        procs.chk_deduct(text_of(this, name));
        pensionkeyed = 0;
    } else if (name == u"txtCommute" && commutekeyed == 1) {
        procs.chk_deduct(text_of(this, name));
        commutekeyed = 0;
    }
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
        EntryProcs(ctx(), this).focus_to(QStringLiteral("txt403bamt"));
        return;
    }
    if (chk_overdeduct(s, ctx().messages, 0, false) != 0) return;
    ctx().pages.show(QStringLiteral("frmnow"));
}
