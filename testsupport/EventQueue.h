#pragma once

// Waiting for the work a test started instead of for a fixed time.
//
// Everything the program does after an input arrives through the event queue or a timer:
// focus moves run in queued drains, a dialog is opened by a handler those drains call, window
// activation comes as a window system event, and a step may be put off by a short timer. So
// "everything that was set off has run" is a condition that can be checked: the queue holds
// nothing but the timers and repaints that never stop, and no short timer is still to fire.

namespace eventqueue
{

// A timer of at most this interval is a step put off a moment (a message shown once the click
// is over): the queue is not at rest before it has fired. Longer ones are the program's own
// waits (the caret's blink, a tooltip's delay), which no test action sets off.
constexpr int kShortTimerMs = 250;

// Runs the event loop in rounds until one round finds nothing to do: a marker posted behind
// every waiting event comes back without any work having run on the way (only timer ticks,
// repaints, layout and mouse hover, which carry none of the program's steps), and every short
// timer that was waiting has fired once since the drain began (a repeating one is not waited
// for again). On a display server (not the offscreen platform) events of the server come
// through a socket some time after they were caused, so the loop must also have been quiet for
// a while there.
// A queue that does not come to rest within timeoutMs fails the running test, naming what
// kept it busy, and the drain returns false.
bool drain(int timeoutMs = 5000);

// One round: posts the marker at the lowest priority and runs the loop until it is back.
// Returns whether work (anything but ticks, repaints, layout and hover) ran in the round.
// Timers are not waited for.
bool round(int timeoutMs = 5000);

} // namespace eventqueue
