#include "testsupport/EventQueue.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QMetaEnum>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace eventqueue
{
namespace
{

// Events that come and go without carrying a step of the program: timer ticks (the cursor's
// blink, a test's answering timer), painting, layout, hover, and the socket the display
// server talks through. Everything else that is delivered counts as work. What a timer's
// handler does is not an event at all: short timers are waited for on their own.
bool isWork(QEvent::Type type)
{
    switch (type) {
    case QEvent::Timer:
    case QEvent::ZeroTimerEvent:
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::LayoutRequest:
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::StyleAnimationUpdate:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::MouseMove:
    case QEvent::SockAct:
    case QEvent::SockClose:
    case QEvent::DeferredDelete:
        return false;
    default:
        return true;
    }
}

QString describe(const QObject *object)
{
    if (!object) return QStringLiteral("(gone)");
    const QString name = object->objectName();
    return QString::fromLatin1(object->metaObject()->className()) +
           (name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name));
}

// A timer as its fires are counted over a drain: its interval and its object, or for
// QTimer::singleShot, which makes a new object of the event dispatcher for every shot, any such
// object. A timer started again gets a new id, so the id says nothing.
QString timerKey(const QObject *object, qint64 interval)
{
    const QString name = QString::number(interval) + u' ' + describe(object);
    if (object->parent() && object->parent() == QAbstractEventDispatcher::instance()) return name;
    return QString::number(quintptr(object), 16) + u' ' + name;
}

// The interval of a timer of `object` that is still registered, or -1.
qint64 intervalOf(QObject *object, int timerId)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return -1;
    for (const auto &info : dispatcher->registeredTimers(object))
        if (info.timerId == timerId) return info.interval;
    return -1;
}

// Work of one round: an event type delivered to one object, how often, and as it is named in a
// failure.
using WorkKey = std::pair<const QObject *, int>;
struct Delivered {
    int count = 0;
    QString what;
};

// A timer that fired during the drain. The object is watched, so that a timer of a new object
// that happens to get the address and the id of a deleted one is not taken for it.
struct Fired {
    QPointer<QObject> object;
    const QObject *address;
    int timerId;
};

// Watches every event the application delivers and receives the marker.
class Watch : public QObject
{
  public:
    Watch()
    {
        marker = QEvent::Type(QEvent::registerEventType());
        qApp->installEventFilter(this);
    }

    QEvent::Type marker;
    bool markerBack = false;
    long work = 0;
    QString lastWork;   // the last work delivered, for a queue that never comes to rest
    QList<Fired> fired; // timers that fired since the drain began
    // How often each timer (timerKey) fired since the drain began.
    QHash<QString, int> timerFires;
    bool watchingTimers = false;
    // The work delivered in the round that runs, by receiver and event type.
    QHash<WorkKey, Delivered> roundWork;

    bool hasFired(const QObject *object, int timerId)
    {
        fired.removeIf([](const Fired &f) { return f.object.isNull(); });
        for (const Fired &f : fired)
            if (f.address == object && f.timerId == timerId) return true;
        return false;
    }

  protected:
    // Counts the work delivered anywhere; the marker itself is taken by event().
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Timer && watchingTimers) {
            const int id = static_cast<QTimerEvent *>(event)->timerId();
            if (!hasFired(receiver, id)) fired.append({receiver, receiver, id});
            ++timerFires[timerKey(receiver, intervalOf(receiver, id))];
        } else if (type != marker && isWork(type)) {
            ++work;
            const char *key = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
            lastWork = QStringLiteral("%1 to %2")
                           .arg(key ? QString::fromLatin1(key) : QString::number(int(type)),
                                describe(receiver));
            Delivered &delivered = roundWork[{receiver, int(type)}];
            ++delivered.count;
            delivered.what = lastWork;
        }
        return false;
    }

    bool event(QEvent *event) override
    {
        if (event->type() == marker) {
            markerBack = true;
            return true;
        }
        return QObject::event(event);
    }
};

Watch &watch()
{
    static Watch *w = new Watch; // lives as long as the application object
    return *w;
}

void pump()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// How long a display server's events are waited for: 0 on the offscreen platform.
int serverQuietMs()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen") ? 0 : 50;
}

// A short timer the drain waits for.
struct Waiting {
    QString owner; // the description of the object whose timer it is
    QString key;   // its timerKey
    int interval;
    QString what() const { return QStringLiteral("a %1 ms timer of %2").arg(interval).arg(owner); }
};

// A short timer that can still set something off: one of the objects of the application (its
// windows and everything in them, the objects of the application and of the event dispatcher,
// which owns the timers of QTimer::singleShot) has a timer of at most kShortTimerMs that has not
// fired since the drain began, or a single-shot QTimer that is still running (started again by
// its own handler).
std::optional<Waiting> shortTimerWaiting(Watch &w)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return std::nullopt;
    QObjectList objects;
    QObjectList roots{qApp, dispatcher};
    for (QWidget *top : QApplication::topLevelWidgets())
        roots.append(top);
    for (QObject *root : roots) {
        objects.append(root);
        objects.append(root->findChildren<QObject *>());
    }
    for (QObject *object : objects) {
        if (object == &w) continue;
        const auto *timer = qobject_cast<const QTimer *>(object);
        const bool singleShot = timer && timer->isSingleShot();
        for (const auto &info : dispatcher->registeredTimers(object)) {
            if (info.interval > kShortTimerMs) continue;
            if (singleShot || !w.hasFired(object, info.timerId))
                return Waiting{describe(object), timerKey(object, info.interval),
                               int(info.interval)};
        }
    }
    return std::nullopt;
}

// Tells a queue that keeps itself busy from one whose work takes long but ends, by what comes
// back round after round.
class Restlessness
{
  public:
    // After a round with work: the work that has now come back kRestlessRounds times.
    std::optional<QString> afterWork(const QHash<WorkKey, Delivered> &round)
    {
        int total = 0;
        for (const Delivered &d : round)
            total += d.count;
        // Fewer deliveries than the round before: work that thins out is ending, and its rounds
        // do not count against it.
        const bool thinning = total < m_lastTotal;
        m_lastTotal = total;
        QHash<WorkKey, int> streaks;
        for (auto it = round.cbegin(); it != round.cend(); ++it) {
            const int before = m_streaks.value(it.key());
            const int now = thinning ? std::max(before, 1) : before + 1;
            streaks.insert(it.key(), now);
            if (now >= kRestlessRounds)
                return QStringLiteral("%1 came back in %2 rounds in a row").arg(it->what).arg(now);
        }
        m_streaks = std::move(streaks); // work that missed a round starts again from nothing
        return std::nullopt;
    }

    // When the drain waits for a short timer: whether it has fired kRestlessFires times since
    // the drain began and is to fire once more.
    std::optional<QString> waitingFor(const Waiting &timer, const Watch &w) const
    {
        const int fires = w.timerFires.value(timer.key);
        if (fires < kRestlessFires) return std::nullopt;
        return QStringLiteral("%1 fired %2 times and is to fire again")
            .arg(timer.what())
            .arg(fires);
    }

  private:
    QHash<WorkKey, int> m_streaks; // rounds in a row each work has come back in
    int m_lastTotal = 0;
};

// One round (see round()); the work delivered in it goes to `work`. A round may run inside
// another one (a dialog's answer waits for a round while the drain's round opened the dialog):
// what the inner one delivered was delivered in the outer one too.
bool runRound(int guardMs, QHash<WorkKey, Delivered> &work)
{
    Watch &w = watch();
    QHash<WorkKey, Delivered> outer = std::exchange(w.roundWork, {});
    const long before = w.work;
    w.markerBack = false;
    // Events posted later at the normal priority are sorted in before the marker: it comes back
    // only when nothing of higher priority is left.
    QCoreApplication::postEvent(&w, new QEvent(w.marker), INT_MIN);
    QElapsedTimer clock;
    clock.start();
    pump();
    while (!w.markerBack && clock.elapsed() < guardMs) {
        QTest::qSleep(1);
        pump();
    }
    pump(); // window system events queued by the last delivered ones
    work = std::exchange(w.roundWork, std::move(outer));
    for (auto it = work.cbegin(); it != work.cend(); ++it) {
        Delivered &d = w.roundWork[it.key()];
        d.count += it->count;
        d.what = it->what;
    }
    return w.work != before || !w.markerBack;
}

} // namespace

bool round(int guardMs)
{
    QHash<WorkKey, Delivered> work;
    return runRound(guardMs, work);
}

bool drain(int guardMs)
{
    Watch &w = watch();
    // A drain inside another one (in a dialog's answer) keeps the timers of its own; the outer
    // one sees the timers that fired meanwhile as fired.
    const bool outerWatching = std::exchange(w.watchingTimers, true);
    QList<Fired> outerFired = std::exchange(w.fired, {});
    QHash<QString, int> outerFires = std::exchange(w.timerFires, {});
    const int quietMs = serverQuietMs();
    Restlessness restlessness;
    QHash<WorkKey, Delivered> work;
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer quiet;
    quiet.start();
    bool atRest = false;
    QString waitingFor;
    std::optional<QString> restless;
    while (!restless && clock.elapsed() < guardMs) {
        if (runRound(guardMs - int(clock.elapsed()), work)) {
            quiet.restart();
            waitingFor = w.lastWork;
            restless = restlessness.afterWork(work);
            continue;
        }
        if (quiet.elapsed() >= quietMs) {
            const std::optional<Waiting> timer = shortTimerWaiting(w);
            if (!timer) {
                atRest = true;
                break;
            }
            waitingFor = timer->what();
            restless = restlessness.waitingFor(*timer, w);
            if (restless) break;
        }
        QTest::qSleep(1);
    }
    if (outerWatching) {
        for (const Fired &f : std::as_const(w.fired))
            if (!f.object.isNull()) outerFired.append(f);
        for (auto it = w.timerFires.cbegin(); it != w.timerFires.cend(); ++it)
            outerFires[it.key()] += it.value();
    }
    w.watchingTimers = outerWatching;
    w.fired = std::move(outerFired);
    w.timerFires = std::move(outerFires);
    if (atRest) return true;
    if (restless)
        ADD_FAILURE() << "The event queue did not come to rest: " << restless->toStdString() << ".";
    else
        ADD_FAILURE() << "The event queue did not come to rest within " << guardMs
                      << " ms; still busy with " << waitingFor.toStdString() << ".";
    return false;
}

} // namespace eventqueue
