#pragma once

#include "ui/FocusRouter.h"

#include <QApplication>
#include <QTest>
#include <functional>

// Waits until every form's focus handling is at rest (no handler running, nothing pending, no
// drain posted), no modal window is open and `condition` holds; then waits 200 ms more so that
// late focus events or a dialog that opens again would show. Returns whether all of that
// still holds at the end.
inline bool settle(const std::function<bool()> &condition = {}, int timeoutMs = 5000)
{
    auto atRest = [&] {
        return FocusRouter::allIdle() && !QApplication::activeModalWidget() &&
               (!condition || condition());
    };
    const bool reached = QTest::qWaitFor(atRest, timeoutMs);
    QTest::qWait(200);
    return reached && atRest();
}
