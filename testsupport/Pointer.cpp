#include "testsupport/Pointer.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace pointer
{
namespace
{

// Notes a pointer move that arrives anywhere in the application at one place of the screen.
class MoveWatch : public QObject
{
  public:
    explicit MoveWatch(QPoint global) : m_global(global) { qApp->installEventFilter(this); }
    ~MoveWatch() override { qApp->removeEventFilter(this); }

    bool arrived = false;

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove &&
            static_cast<QMouseEvent *>(event)->globalPosition().toPoint() == m_global)
            arrived = true;
        return false;
    }

  private:
    QPoint m_global;
};

} // namespace

bool moveTo(QWidget *widget, QPoint pos, int timeoutMs)
{
    if (!widget) return false;
    if (pos.isNull()) pos = widget->rect().center();
    const QPoint global = widget->mapToGlobal(pos);
    const bool told = QCursor::pos() != global && QApplication::topLevelAt(global);
    MoveWatch watch(global);
    QTest::mouseMove(widget, pos);
    if (!told) return true;
    // The move is delivered inside one round of the queue: once the watch has seen it, the
    // widget it went to has had it too.
    if (QTest::qWaitFor([&] { return watch.arrived; }, timeoutMs)) return true;
    ADD_FAILURE() << "The pointer's move to (" << pos.x() << ", " << pos.y() << ") of "
                  << widget->objectName().toStdString() << " did not arrive within " << timeoutMs
                  << " ms.";
    return false;
}

} // namespace pointer
