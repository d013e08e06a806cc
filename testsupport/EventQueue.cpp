#include "testsupport/EventQueue.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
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
    bool watchingTimers = false;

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
        } else if (type != marker && isWork(type)) {
            ++work;
            const char *key = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
            lastWork = QStringLiteral("%1 to %2")
                           .arg(key ? QString::fromLatin1(key) : QString::number(int(type)),
                                describe(receiver));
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

// A short timer that can still set something off: one of the objects of the application (its
// windows and everything in them, the objects of the application and of the event dispatcher,
// which owns the timers of QTimer::singleShot) has a timer of at most kShortTimerMs that has not
// fired since the drain began, or a single-shot QTimer that is still running (started again by
// its own handler).
std::optional<QString> shortTimerWaiting(Watch &w)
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
                return QStringLiteral("a %1 ms timer of %2")
                    .arg(info.interval)
                    .arg(describe(object));
        }
    }
    return std::nullopt;
}

} // namespace

bool round(int timeoutMs)
{
    Watch &w = watch();
    const long before = w.work;
    w.markerBack = false;
    // Events posted later at the normal priority are sorted in before the marker: it comes back
    // only when nothing of higher priority is left.
    QCoreApplication::postEvent(&w, new QEvent(w.marker), INT_MIN);
    QElapsedTimer clock;
    clock.start();
    pump();
    while (!w.markerBack && clock.elapsed() < timeoutMs) {
        QTest::qSleep(1);
        pump();
    }
    pump(); // window system events queued by the last delivered ones
    return w.work != before || !w.markerBack;
}

bool drain(int timeoutMs)
{
    Watch &w = watch();
    w.fired.clear();
    w.watchingTimers = true;
    const int quietMs = serverQuietMs();
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer quiet;
    quiet.start();
    bool atRest = false;
    QString waitingFor;
    while (clock.elapsed() < timeoutMs) {
        if (round(timeoutMs - int(clock.elapsed()))) {
            quiet.restart();
            waitingFor = w.lastWork;
            continue;
        }
        if (quiet.elapsed() >= quietMs) {
            const std::optional<QString> timer = shortTimerWaiting(w);
            if (!timer) {
                atRest = true;
                break;
            }
            waitingFor = *timer;
        }
        QTest::qSleep(1);
    }
    w.watchingTimers = false;
    w.fired.clear();
    if (atRest) return true;
    ADD_FAILURE() << "The event queue did not come to rest within " << timeoutMs
                  << " ms; still busy with " << waitingFor.toStdString() << ".";
    return false;
}

} // namespace eventqueue
