#pragma once

// Waiting for the work a test started instead of for a fixed time.
//
// Everything the program does after an input arrives through the event queue: focus moves
// run in queued drains, a dialog is opened by a handler those drains call, window activation
// comes as a window system event. So "everything that was set off has run" is a condition
// that can be checked: the queue holds nothing but the timers and repaints that never stop.

namespace eventqueue
{

// Runs the event loop in rounds until one round finds nothing to do: a marker posted behind
// every waiting event comes back without any work having run on the way (only timer ticks,
// repaints, layout and mouse hover, which carry none of the program's steps). On a display
// server (not the offscreen platform) events of the server come through a socket some time
// after they were caused, so the loop must also have been quiet for quietMs there.
// Returns false when the queue did not come to rest within timeoutMs.
bool drain(int timeoutMs = 5000);

// One round: posts the marker at the lowest priority and runs the loop until it is back.
// Returns whether work (anything but ticks, repaints, layout and hover) ran in the round.
bool round(int timeoutMs = 5000);

} // namespace eventqueue
