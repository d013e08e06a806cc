#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <utility>

// The one boundary between the forms' handlers and Qt: whatever a handler throws is caught here
// and shown in a message that names it, and the program goes on with the form as the handler
// left it. An exception never crosses a Qt slot (Qt's event loop cannot pass one on). The focus
// router runs every handler through it; every other click, choice, hover or timer a page or
// dialog reacts to is connected with connect_guarded(), never with a bare connect.

// Runs the handler of a control of `form`; a throw is reported and swallowed. Returns false when
// the handler threw.
bool run_guarded(QWidget *form, const std::function<void()> &handler);

// The slot for a direct connection: runs `handler` through run_guarded. The handler takes the
// signal's arguments, or none.
template <class Handler> auto guarded(QWidget *form, Handler handler)
{
    return [form = QPointer<QWidget>(form), handler = std::move(handler)](auto &&...args) mutable {
        run_guarded(form, [&] {
            if constexpr (std::is_invocable_v<Handler &, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        });
    };
}

// Connects `signal` of `sender` to a handler of `form` through the boundary; the connection
// ends with the form. The one way a page or dialog reacts to a control outside its focus
// router.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection connect_guarded(Sender *sender, Signal signal, QWidget *form,
                                        Handler handler)
{
    return QObject::connect(sender, signal, form, guarded(form, std::move(handler)));
}

// The message a handler's failure shows: its own description and, when trying again can help,
// that nothing was lost and the user can try again.
QString handler_failure_text(const QString &what, bool retryCanHelp = true);

// Where the message goes: the application shows its message form; without one, a system message
// box. The form is the one whose handler threw (may be null).
using HandlerFailureReporter = std::function<void(QWidget *form, const QString &text)>;
void set_handler_failure_reporter(HandlerFailureReporter reporter);
