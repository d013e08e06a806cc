#pragma once

#include "testsupport/EventQueue.h"
#include "ui/FocusRouter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <functional>

// Waits until every form's focus handling is at rest (no handler running, nothing pending, no
// drain posted), no modal window is open and `condition` holds, and then until the event queue
// is empty and no short timer is still to fire (eventqueue::drain): a late focus move, a
// message put off by a timer or a dialog that opens again is set off by something still
// waiting there, so it has shown by then. Returns whether all of that still holds at the end.
// A queue that never comes to rest fails the running test (the drain reports it), whatever
// the caller does with the result. timeoutMs bounds only the wait for the condition: the
// drain after it runs until the queue is at rest (or keeps coming back to the same work),
// however slowly a loaded machine gets through it, and the condition is judged after that.
//
// A broken focus chain fails fast: when everything has been at rest for stallMs and the
// condition still does not hold, nothing is left that could make it hold (no handler, no
// pending move, no dialog), and the wait ends there instead of running to timeoutMs.
inline bool settle(const std::function<bool()> &condition = {}, int timeoutMs = 5000,
                   int stallMs = 2000)
{
    auto quiet = [] { return FocusRouter::allIdle() && !QApplication::activeModalWidget(); };
    auto atRest = [&] { return quiet() && (!condition || condition()); };
    QElapsedTimer total;
    total.start();
    QElapsedTimer still; // how long everything has been quiet without the condition
    while (total.elapsed() < timeoutMs) {
        if (atRest()) {
            // At rest now; it counts once the queue has nothing left that could undo it.
            if (!eventqueue::drain()) return false;
            if (atRest()) return true;
            continue;
        }
        if (!quiet())
            still.invalidate();
        else if (!still.isValid())
            still.start();
        else if (still.elapsed() >= stallMs)
            break;
        QTest::qWait(1);
    }
    return eventqueue::drain() && atRest();
}
