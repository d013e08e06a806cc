// The waits every GUI test relies on: a test that waits with settle() or the event queue's
// drain sees everything its action set off, also what comes one event or one short timer later,
// and a queue that never comes to rest fails the test instead of letting it pass. A queue is
// told to be restless by the work that keeps coming back, not by how long it takes: work that
// keeps it busy for a long time but ends passes, also in a process starved of the CPU.

#include "testsupport/EventQueue.h"
#include "testsupport/Settle.h"
#include "ui/HandlerGuard.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <ctime>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <optional>
#include <pthread.h>
#include <sched.h>
#include <string>
#include <thread>
#include <vector>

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
        setObjectName(QStringLiteral("restless"));
        m_timer->setObjectName(QStringLiteral("restless"));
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

// The wall-time limit the drain once had: a queue still busy after it was taken for one that
// never comes to rest.
constexpr qint64 kOldLimitMs = 5000;

// The CPU time the calling thread has used, in ms.
qint64 threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Work that takes `ms` of the thread's own CPU time: in a process starved of the CPU it takes
// longer on the clock, as the program's own work does on a loaded machine.
void computeFor(qint64 ms)
{
    const qint64 until = threadCpuMs() + ms;
    while (threadCpuMs() < until) {
    }
}

// Starves the test's thread: it and a thread that computes without end share one CPU, so the
// test's work gets about half of it. Undone when destroyed.
class Starved
{
  public:
    Starved()
    {
        if (pthread_getaffinity_np(pthread_self(), sizeof m_before, &m_before) != 0) return;
        int cpu = sched_getcpu();
        if (cpu < 0 || !CPU_ISSET(cpu, &m_before)) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        if (pthread_setaffinity_np(pthread_self(), sizeof one, &one) != 0) return;
        m_pinned = true;
        m_hog = std::thread([this, one] {
            pthread_setaffinity_np(pthread_self(), sizeof one, &one);
            while (!m_stop.load(std::memory_order_relaxed)) {
            }
        });
    }
    ~Starved()
    {
        m_stop = true;
        if (m_hog.joinable()) m_hog.join();
        if (m_pinned) pthread_setaffinity_np(pthread_self(), sizeof m_before, &m_before);
    }
    Starved(const Starved &) = delete;
    Starved &operator=(const Starved &) = delete;

    bool usable() const { return m_pinned; }

  private:
    cpu_set_t m_before{};
    bool m_pinned = false;
    std::atomic<bool> m_stop{false};
    std::thread m_hog;
};

// Queued work that ends: each event computes for a while (a chart laid out again, a report
// drawn) and may ask for a further event, as a step of the program queues the next.
class QueuedWork : public QObject
{
  public:
    explicit QueuedWork(qint64 msEach = 0) : QObject(qApp), m_msEach(msEach)
    {
        setObjectName(QStringLiteral("work"));
    }

    // An event that asks for `further` more after it.
    void post(int further = 0) { QCoreApplication::postEvent(this, new Step(further)); }

    int handled = 0;

  protected:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++handled;
        computeFor(m_msEach);
        if (const int further = static_cast<Step *>(e)->further; further > 0) post(further - 1);
        return true;
    }

  private:
    struct Step : QEvent {
        explicit Step(int f) : QEvent(QEvent::User), further(f) {}
        int further;
    };

    qint64 m_msEach;
};

// Seventy events of 100 ms each keep the queue busy for longer than any wall-time limit short
// enough to catch a restless queue quickly; they end, and the wait sees them end, also when the
// process is starved and they take much longer.
TEST(EventQueueWait, WorkThatEndsPassesHoweverLongItKeepsTheQueueBusy)
{
    const struct {
        const char *name;
        bool starved;
        std::function<bool()> wait;
    } cases[] = {
        {"settle, at ease", false, [] { return settle(); }},
        {"drain, in a starved process", true, [] { return eventqueue::drain(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Starved> starved;
        if (c.starved) {
            starved.emplace();
            ASSERT_TRUE(starved->usable());
        }
        QueuedWork work(100);
        for (int i = 0; i < 70; ++i)
            work.post();
        QElapsedTimer waited;
        waited.start();
        const qint64 cpuBefore = threadCpuMs();
        EXPECT_TRUE(c.wait());
        const qint64 cpu = threadCpuMs() - cpuBefore;
        EXPECT_EQ(work.handled, 70);
        EXPECT_GT(waited.elapsed(), kOldLimitMs);
        // The process was slowed indeed: its work took far longer on the clock than on the CPU.
        if (c.starved) {
            EXPECT_GT(waited.elapsed(), cpu * 3 / 2) << cpu << " ms of CPU";
        }
    }
}

// The same event to the same object keeps coming back, for far more rounds than
// kRestlessRounds (a round runs one or two of its generations), but each generation brings one
// event fewer than the one before: the work thins out and ends.
TEST(EventQueueWait, WorkThatComesBackButThinsOutEveryRoundPasses)
{
    const int first = 3 * eventqueue::kRestlessRounds; // events of the first generation
    QueuedWork work;
    // Generation g has first - g events: each event but one asks for one of the next.
    for (int i = 0; i < first; ++i)
        work.post(i);
    EXPECT_TRUE(eventqueue::drain());
    EXPECT_EQ(work.handled, first * (first + 1) / 2);
}

// What keeps a queue busy for ever is named, and it is caught by what comes back, long before
// the last guard: at ease and in a starved process alike.
TEST(EventQueueWait, ARestlessQueueIsToldByTheWorkThatComesBack)
{
    for (bool starve : {false, true}) {
        for (bool byTimer : {false, true}) {
            SCOPED_TRACE(
                std::string(starve ? "starved, " : "at ease, ") +
                (byTimer ? "a timer that starts itself again" : "an event that posts itself"));
            std::optional<Starved> starved;
            if (starve) {
                starved.emplace();
                ASSERT_TRUE(starved->usable());
            }
            Restless restless(byTimer);
            restless.start();
            testing::TestPartResultArray failures;
            bool drained = true;
            {
                testing::ScopedFakeTestPartResultReporter reporter(
                    testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                    &failures);
                drained = eventqueue::drain();
            }
            restless.stop();
            EXPECT_FALSE(drained);
            ASSERT_EQ(failures.size(), 1);
            const std::string told = failures.GetTestPartResult(0).message();
            const std::string expected =
                byTimer ? "The event queue did not come to rest: a 20 ms timer of QTimer "
                          "\"restless\" fired " +
                              std::to_string(eventqueue::kRestlessFires) +
                              " times and is to fire again."
                        : "The event queue did not come to rest: User to QObject \"restless\" "
                          "came back in " +
                              std::to_string(eventqueue::kRestlessRounds) + " rounds in a row.";
            EXPECT_THAT(told, testing::HasSubstr(expected));
            EXPECT_TRUE(settle());
        }
    }
}

// A starved process still sees a message shown twice, one event or one short timer late, and
// a message shown once passes.
TEST(EventQueueWait, AStarvedProcessStillTellsALateMessage)
{
    Starved starved;
    ASSERT_TRUE(starved.usable());
    for (const auto &w : kWaits) {
        SCOPED_TRACE(w.name);
        {
            TellForm form(Again::Never);
            form.show();
            clickShowsOneMessage(form, w.wait);
        }
        for (Again again : {Again::OneEventLater, Again::OneTimerLater}) {
            TellForm form(again);
            form.show();
            EXPECT_NONFATAL_FAILURE(clickShowsOneMessage(form, w.wait), "form.messages");
            EXPECT_EQ(form.messages.size(), 2);
        }
    }
}

} // namespace
