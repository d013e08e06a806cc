#pragma once

// Waiting for the work a test started instead of for a fixed time.
//
// Everything the program does after an input arrives through the event queue or a timer:
// focus moves run in queued drains, a dialog is opened by a handler those drains call, window
// activation comes as a window system event, and a step may be put off by a short timer. So
// "everything that was set off has run" is a condition that can be checked: the queue holds
// nothing but the timers and repaints that never stop, and no short timer is still to fire.
//
// How long that takes is no measure of anything: on a loaded machine one round of a chart's
// layout takes seconds. A queue that never comes to rest is told by what it does instead: the
// same work comes back round after round and never thins out.

namespace eventqueue
{

// A timer of at most this interval is a step put off a moment (a message shown once the click
// is over): the queue is not at rest before it has fired. Longer ones are the program's own
// waits (the caret's blink, a tooltip's delay), which no test action sets off.
constexpr int kShortTimerMs = 250;

// The same event to the same object in this many rounds in a row, each with no less work than
// the round before, is a queue that keeps itself busy (an event that posts itself again). The
// program's own steps bring the same event back in two rounds at most.
constexpr int kRestlessRounds = 100;

// A short timer that has fired this many times during one drain and is still to fire again
// starts itself again: the drain would wait for it for ever.
constexpr int kRestlessFires = 50;

// The last guard, for work that neither ends nor comes back the same (a new object every
// round): far above what a round takes in a process starved of the CPU (seconds), and below
// the 600 s ctest gives a test program's suite (cmake/Ormell.cmake), so that the test fails
// naming what kept the queue busy instead of being killed.
constexpr int kGuardMs = 120000;

// Runs the event loop in rounds until one round finds nothing to do: a marker posted behind
// every waiting event comes back without any work having run on the way (only timer ticks,
// repaints, layout and mouse hover, which carry none of the program's steps), and every short
// timer that was waiting has fired once since the drain began (a repeating one is not waited
// for again). On a display server (not the offscreen platform) events of the server come
// through a socket some time after they were caused, so the loop must also have been quiet for
// a while there.
// A queue that never comes to rest (kRestlessRounds, kRestlessFires), or is still busy after
// guardMs, fails the running test, naming what kept it busy, and the drain returns false.
bool drain(int guardMs = kGuardMs);

// One round: posts the marker at the lowest priority and runs the loop until it is back, however
// long the work before it takes (up to guardMs). Returns whether work (anything but ticks,
// repaints, layout and hover) ran in the round. Timers are not waited for.
bool round(int guardMs = kGuardMs);

} // namespace eventqueue
