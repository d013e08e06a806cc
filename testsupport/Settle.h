#pragma once

#include "ui/FocusRouter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <functional>

// Waits until every form's focus handling is at rest (no handler running, nothing pending, no
// drain posted), no modal window is open and `condition` holds; then waits 200 ms more so that
// late focus events or a dialog that opens again would show. Returns whether all of that
// still holds at the end.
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
    while (!atRest() && total.elapsed() < timeoutMs) {
        if (!quiet())
            still.invalidate();
        else if (!still.isValid())
            still.start();
        else if (still.elapsed() >= stallMs)
            break;
        QTest::qWait(10);
    }
    QTest::qWait(200);
    return atRest();
}
