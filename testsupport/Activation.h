#pragma once

#include <functional>

class QWidget;

// Waiting for a window to take the keyboard before a test's input goes to it.
//
// A user types into the window that is active. On the offscreen platform a window is active as
// soon as it is shown or asked to be; on a display server the window manager decides, and its
// answer comes back as an event some time later. Input sent before then reaches a window that
// has no focus yet: the focus handlers run later and in another order than a user's, and what
// was typed is read before it was entered, or lands in another box.
namespace activation
{

// Whether `window` is the application's active window and the window system's focus window
// (the one the keyboard goes to) both.
bool isActive(const QWidget *window);

// Asks for `window` to be activated unless it is active, and waits until it is (`active` holds
// for it), at most timeoutMs. False when it did not become active, or was hidden or deleted on
// the way.
bool waitActive(QWidget *window, int timeoutMs = 5000,
                const std::function<bool(const QWidget *)> &active = isActive);

} // namespace activation
