/*
 * Checks that a widget is both Qt's active window and the window system's focus window, and waits
 * for a chosen test of that after asking for activation.
 */
#include "testsupport/Activation.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace activation
{

bool isActive(const QWidget *window)
{
    if (!window || !window->isVisible() || QApplication::activeWindow() != window) return false;
    const QWindow *handle = window->windowHandle();
    return handle && handle->isActive();
}

bool waitActive(QWidget *window, int timeoutMs, const std::function<bool(const QWidget *)> &active)
{
    if (!window) return false;
    if (active(window)) return true;
    QPointer<QWidget> watched = window;
    if (!isActive(window)) window->activateWindow();
    // Stops early if the window is deleted or hidden; the result is checked again, so only a
    // window that still exists and passes active() counts.
    return QTest::qWaitFor([&] { return !watched || !watched->isVisible() || active(watched); },
                           timeoutMs) &&
           watched && active(watched);
}

} // namespace activation
