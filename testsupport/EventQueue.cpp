#include "testsupport/EventQueue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTest>
#include <climits>

namespace eventqueue
{
namespace
{

// Events that come and go without carrying a step of the program: timer ticks (the cursor's
// blink, a test's answering timer), painting, layout, hover, and the socket the display
// server talks through. Everything else that is delivered counts as work.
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

  protected:
    // Counts the work delivered anywhere; the marker itself is taken by event().
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != marker && isWork(event->type())) ++work;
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
    const int quietMs = serverQuietMs();
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer quiet;
    quiet.start();
    while (clock.elapsed() < timeoutMs) {
        if (round(timeoutMs - int(clock.elapsed())))
            quiet.restart();
        else if (quiet.elapsed() >= quietMs)
            return true;
        else
            QTest::qSleep(1);
    }
    return false;
}

} // namespace eventqueue
