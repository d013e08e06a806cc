/*
 * Wires the focus, click and key handlers the two entry pages share onto a FocusRouter. Each
 * handler builds a fresh EntryProcs over the same context and page, so anything that must outlast
 * one event lives in the shared state or in this object's two typed-key flags. Those flags are set
 * by a key press or an edit, then read and reset when the box is left or when a picture click
 * calls finish_typing first.
 */
#include "entry/EntryWiring.h"

#include "engine/SharedState.h"
#include "entry/EntryProcs.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"

#include <QKeyEvent>
#include <QLineEdit>

EntryWiring::EntryWiring(AppContext &ctx, QWidget *page, FocusRouter *router)
    : m_ctx(ctx), m_page(page), m_router(router)
{
}

void EntryWiring::load_entry()
{
    set_formsize(m_ctx.state);
    EntryProcs p = procs();
    // The boxes are set up and filled before the router starts, so the gross box's entry handler
    // sees filled boxes.
    p.init_entry();
    p.fill_entry();
    m_router->start(widget(QStringLiteral("txtgross")));
}

EntryProcs EntryWiring::procs() const
{
    return EntryProcs(m_ctx, m_page);
}

QWidget *EntryWiring::widget(const QString &name, int index) const
{
    return need<QWidget>(m_page, name, index);
}

// Only the pension and commuter boxes have a flag; for any other box add_deduction adds no key or
// edit handler, and finish_typing does nothing.
int *EntryWiring::typedFlag(const QString &box)
{
    if (box == u"txtpension") return &m_pensionkey;
    if (box == u"txtCommute") return &m_commutekey;
    return nullptr;
}

void EntryWiring::add_gross()
{
    m_router->add(widget(QStringLiteral("txtgross")),
                  {.gotFocus = [this] { procs().enter_gross(); },
                   .lostFocus = [this] { procs().get_gross(0); }});
    add_picture(QStringLiteral("picsal"), [this] { procs().change_salary(); });
}

void EntryWiring::add_deduction(const QString &box, std::function<void()> before)
{
    FocusRouter::Handlers h{.gotFocus = [this, before] {
        if (before) before();
        procs().enter_deduct(0);
    }};
    if (int *key = typedFlag(box)) {
        // A key that yields text marks the box as typed; returning false lets the key reach the
        // box.
        h.keyPress = [key](QKeyEvent *e) {
            if (!e->text().isEmpty()) *key = 1;
            return false;
        };
        // A paste from the box's menu or the mouse changes the figure without a key.
        connect_guarded(need<QLineEdit>(m_page, box), &QLineEdit::textEdited, m_page,
                        [key] { *key = 1; });
        // The typed amount is checked only when something was typed, and the flag is reset so that
        // leaving again without typing checks nothing.
        h.lostFocus = [this, key, box] {
            if (*key == 1) procs().chk_deduct(text_of(m_page, box));
            *key = 0;
        };
    }
    m_router->add(widget(box), h);
}

void EntryWiring::add_deduction_picture(const QString &pic)
{
    add_picture(pic, [this, pic] { procs().enter_deduct(1, pic); });
}

void EntryWiring::add_plan_checks()
{
    for (int i = 0; i < 5; ++i) {
        // Leaving any plan box sets planfocus to 1, so the next entry through enter_plan sets 3.
        m_router->add(widget(QStringLiteral("chkplan"), i),
                      {.gotFocus = [this] { procs().enter_plan(); },
                       .lostFocus = [this] { m_ctx.state.planfocus = 1; },
                       .click = [this] { procs().click_plan(); },
                       .keyPress =
                           [this](QKeyEvent *e) {
                               // Any key on a plan box acts as a click on it; Tab still
                               // moves on.
                               if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
                                   return false;
                               // The key is consumed, so the box itself is not toggled. click_plan
                               // mirrors the boxes from the flags and changes nothing else.
                               procs().click_plan();
                               return true;
                           }});
    }
}

void EntryWiring::add_plan_box(const QString &box, const QString &pic)
{
    m_router->add(widget(box), {.gotFocus = [this, box] {
                      EntryProcs p = procs();
                      // The pop-up opens only for a changed kind, and the deferral is checked
                      // afterwards.
                      p.ask_plan(0);
                      p.chk_deferral(box);
                  }});
    add_picture(pic, [this, box, pic] {
        EntryProcs p = procs();
        // Mode 1 always opens the pop-up for the picture's kind.
        p.ask_plan(1, pic);
        p.chk_deferral(box);
    });
}

void EntryWiring::add_picture(const QString &pic, std::function<void()> action)
{
    m_router->add(widget(pic), {.click = [this, action] {
                      finish_typing();
                      action();
                  }});
}

void EntryWiring::finish_typing()
{
    QWidget *at = m_router->logical();
    if (!at) return;
    const QString name = at->objectName();
    // The gross box is always taken; a deduction box is checked only if its typed flag is 1, and
    // that flag is then reset.
    if (name == u"txtgross") {
        procs().get_gross(0);
    } else if (int *key = typedFlag(name); key && *key == 1) {
        procs().chk_deduct(text_of(m_page, name));
        *key = 0;
    }
}
