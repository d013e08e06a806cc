// The answerer's watchdog tells a dialog nobody answers from one whose answer waits while the
// process is starved: the loop that would answer it did not come round in that time.

#include "testsupport/ModalAnswerer.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

TEST(ModalAnswererWatchdog, ADialogWaitingInAStarvedProcessIsNotTakenForOneLeftOpen)
{
    const struct {
        const char *name;
        bool answerable; // the dialog's answer is ready once the stall is over
        int result;
        QStringList problems;
    } cases[] = {
        {"answered after the stall", true, QDialog::Accepted, {}},
        {"never answered", false, QDialog::Rejected, {"left open dlg_wait"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("dlg_wait"));
        ModalAnswerer answers;
        answers.failOnProblems = false;
        answers.watchdogMs = 300;
        bool stalled = false;
        answers.expectWhen(
            QStringLiteral("dlg_wait"),
            [&] {
                if (!stalled) {
                    // The dialog is on top and waits; the loop gets no CPU for longer than the
                    // watchdog's time, as on a loaded machine.
                    stalled = true;
                    QMetaObject::invokeMethod(
                        &dialog, [] { QTest::qSleep(600); }, Qt::QueuedConnection);
                    return false;
                }
                return c.answerable;
            },
            ModalAnswerer::accept());
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(dialog.exec(), c.result);
        EXPECT_TRUE(stalled);
        EXPECT_GT(clock.elapsed(), 600);
        EXPECT_EQ(answers.problems, c.problems);
    }
}

} // namespace
