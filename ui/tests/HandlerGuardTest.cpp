/*
 * Checks connect_guarded and the failure reporter. The fixture swaps in a reporter that records
 * the form and text rather than opening a message, and clears it after each test. The cases check
 * three things: a throwing handler is reported on every call and keeps firing, handlers with and
 * without the signal's arguments both run, and a connection stops once its form is deleted.
 */
#include "ui/HandlerGuard.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

// Records what the boundary would show instead of opening a message form.
class HandlerGuard : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The lambda captures this, so TearDown must clear the reporter before the fixture goes
        // away.
        set_handler_failure_reporter([this](QWidget *form, const QString &text) {
            shownFor.append(form);
            shown.append(text);
        });
    }
    void TearDown() override { set_handler_failure_reporter({}); }

    QList<QWidget *> shownFor;
    QStringList shown;
};

TEST_F(HandlerGuard, AThrowingClickIsShownOnceAndTheProgramGoesOn)
{
    QWidget form;
    QPushButton button(&form);
    int runs = 0;
    connect_guarded(&button, &QPushButton::clicked, &form, [&] {
        ++runs;
        throw std::runtime_error("The file brannix.db is gone.");
    });
    button.click();
    button.click();
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shownFor.first(), &form);
    // The expected text comes from handler_failure_text, so the check does not depend on the
    // message's exact wording.
    EXPECT_EQ(shown.first(), handler_failure_text(QStringLiteral("The file brannix.db is gone.")));
}

TEST_F(HandlerGuard, TheHandlerGetsTheSignalsArgumentsWhenItTakesThem)
{
    QWidget form;
    QComboBox list(&form);
    list.addItems({QStringLiteral("a"), QStringLiteral("b")});
    int picked = -1;
    int plain = 0;
    connect_guarded(&list, &QComboBox::currentIndexChanged, &form, [&](int i) { picked = i; });
    connect_guarded(&list, &QComboBox::currentIndexChanged, &form, [&] { ++plain; });
    list.setCurrentIndex(1);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(plain, 1);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(HandlerGuard, ATimerIsGuardedAndTheConnectionEndsWithTheForm)
{
    auto *form = new QWidget;
    QTimer timer;
    timer.setInterval(0);
    int runs = 0;
    connect_guarded(&timer, &QTimer::timeout, form, [&] {
        ++runs;
        throw 42; // not even an exception type: still caught
    });
    timer.start();
    // qWaitFor spins the event loop for up to 2000 ms, which lets the zero-interval timer fire.
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 2000));
    timer.stop();
    ASSERT_EQ(shown.size(), 1);
    // A thrown int carries no message, so only the generic opening text is checked.
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("An unexpected error occurred.")));
    delete form;
    int ticks = 0; // connected after the handler: runs after it, had it still been connected
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    // The later handler firing proves the timer ticked again, and runs staying at 1 proves that
    // deleting the form cut the guarded connection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 2000));
    EXPECT_EQ(runs, 1);
}

} // namespace
