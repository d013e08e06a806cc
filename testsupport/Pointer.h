#pragma once

#include <QPoint>

class QWidget;

// Moving the mouse pointer as a user does, with no button down.
//
// A move is not sent to a widget: the pointer goes to a place on the screen, and whatever lies
// there is told. On the offscreen platform that news is an event the next round of the queue
// delivers; on a display server it comes back from the server some time later. A test that
// looks at what a move set off waits until the move has arrived.
namespace pointer
{

// Moves the pointer over `widget` at `pos` (its own coordinates; the centre when null) and
// waits until the application has been told of it, at most timeoutMs: the move has been
// delivered, with every handler it reached, by the time this returns. A place where no window
// of the application lies is told nothing, and a pointer already there does not move: neither
// is waited for. A move that never arrives fails the running test and returns false.
bool moveTo(QWidget *widget, QPoint pos = QPoint(), int timeoutMs = 5000);

} // namespace pointer
