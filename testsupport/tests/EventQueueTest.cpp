// The waits every GUI test relies on: a test that waits with settle() or the event queue's
// drain sees everything its action set off, also what comes one event or one short timer later,
// and a queue that never comes to rest fails the test instead of letting it pass.

#include "testsupport/EventQueue.h"
#include "testsupport/Settle.h"
#include "ui/HandlerGuard.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{

const QString kMessage = QStringLiteral("Please enter an amount.");

// When a click's message is shown again: not at all (as it should be), one queued event later,
// or a short guarded timer later (a fault that repeats a message).
enum class Again { Never, OneEventLater, OneTimerLater };

// A form whose button shows one message; the faulty variants show it a second time.
class TellForm : public QWidget
{
  public:
    explicit TellForm(Again again) : m_again(again)
    {
        resize(200, 80);
        button = new QPushButton(QStringLiteral("OK"), this);
        button->setGeometry(10, 10, 80, 30);
        connect_guarded(button, &QPushButton::clicked, this, [this] { tell(); });
    }

    QPushButton *button;
    QStringList messages;

  private:
    void tell()
    {
        messages << kMessage;
        auto again = guarded(this, [this] { messages << kMessage; });
        if (m_again == Again::OneEventLater)
            QMetaObject::invokeMethod(this, again, Qt::QueuedConnection);
        else if (m_again == Again::OneTimerLater)
            QTimer::singleShot(30, this, again);
    }

    Again m_again;
};

// The test a page's author writes: one click, one message.
void clickShowsOneMessage(TellForm &form, const std::function<void()> &wait)
{
    QTest::mouseClick(form.button, Qt::LeftButton);
    wait();
    EXPECT_EQ(form.messages, QStringList{kMessage});
}

const struct {
    const char *name;
    std::function<void()> wait;
} kWaits[] = {
    {"settle", [] { EXPECT_TRUE(settle()); }},
    {"drain", [] { EXPECT_TRUE(eventqueue::drain()); }},
};

TEST(EventQueueWait, AMessageShownOnceOnTimePassesTheTest)
{
    for (const auto &w : kWaits) {
        SCOPED_TRACE(w.name);
        TellForm form(Again::Never);
        form.show();
        clickShowsOneMessage(form, w.wait);
    }
}

TEST(EventQueueWait, AMessageShownAgainOneEventOrOneTimerLaterFailsTheTest)
{
    for (const auto &w : kWaits) {
        for (Again again : {Again::OneEventLater, Again::OneTimerLater}) {
            SCOPED_TRACE(std::string(w.name) + (again == Again::OneEventLater
                                                    ? ", one event later"
                                                    : ", one timer later"));
            TellForm form(again);
            form.show();
            EXPECT_NONFATAL_FAILURE(clickShowsOneMessage(form, w.wait), "form.messages");
            EXPECT_EQ(form.messages.size(), 2);
        }
    }
}

// A timer that repeats for as long as the test runs (a caret, an answerer's tick) is waited for
// once, not until it stops; a long timer (a tooltip's delay) not at all.
TEST(EventQueueWait, RepeatingAndLongTimersDoNotHoldTheQueue)
{
    QWidget form;
    int ticks = 0;
    QTimer repeating(&form);
    repeating.setInterval(20);
    QObject::connect(&repeating, &QTimer::timeout, &form, [&] { ++ticks; });
    repeating.start();
    bool late = false;
    QTimer::singleShot(eventqueue::kShortTimerMs + 2000, &form, [&] { late = true; });
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(eventqueue::drain());
    EXPECT_TRUE(settle());
    EXPECT_GE(ticks, 1);
    EXPECT_FALSE(late);
    EXPECT_LT(waited.elapsed(), 2000);
}

// Something that keeps the queue busy for ever: an event that posts itself again, or a short
// single-shot timer that starts itself again.
class Restless : public QObject
{
  public:
    // Among the application's objects, as a page's timer is among the page's.
    explicit Restless(bool byTimer) : QObject(qApp), m_byTimer(byTimer), m_timer(new QTimer(this))
    {
        m_timer->setSingleShot(true);
        m_timer->setInterval(20);
        connect(m_timer, &QTimer::timeout, this, [this] { m_timer->start(); });
    }

    void start()
    {
        if (m_byTimer)
            m_timer->start();
        else
            post();
    }
    void stop()
    {
        m_stopped = true;
        m_timer->stop();
    }

  protected:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User) return QObject::event(e);
        if (!m_stopped) post();
        return true;
    }

  private:
    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }

    bool m_byTimer;
    bool m_stopped = false;
    QTimer *m_timer;
};

TEST(EventQueueWait, AQueueThatNeverComesToRestFailsTheTestThatWaits)
{
    for (bool byTimer : {false, true}) {
        SCOPED_TRACE(byTimer ? "a timer that starts itself again" : "an event that posts itself");
        Restless restless(byTimer);
        restless.start();
        // The condition holds and nothing is pending in a form: only the queue is not at rest.
        bool settled = true;
        EXPECT_NONFATAL_FAILURE(settled = settle({}, 200), "did not come to rest");
        EXPECT_FALSE(settled);
        bool drained = true;
        EXPECT_NONFATAL_FAILURE(drained = eventqueue::drain(300), "did not come to rest");
        EXPECT_FALSE(drained);
        restless.stop();
        EXPECT_TRUE(settle());
    }
}

} // namespace
