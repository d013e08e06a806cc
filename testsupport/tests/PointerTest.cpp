// A pointer move has reached what lies under the pointer by the time the test looks, on a
// display server too, where the move comes back from the server some time after it was made.

#include "testsupport/Pointer.h"
#include "testsupport/Activation.h"

#include <QList>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

// Notes every pointer move that reaches it.
class MoveLog : public QWidget
{
  public:
    MoveLog()
    {
        setMouseTracking(true);
        resize(300, 200);
    }

    QList<QPoint> moves;

  protected:
    void mouseMoveEvent(QMouseEvent *event) override { moves.append(event->position().toPoint()); }
};

TEST(Pointer, AMoveHasArrivedWhenMoveToReturns)
{
    MoveLog log;
    log.show();
    ASSERT_TRUE(activation::waitActive(&log));
    for (const QPoint at : {QPoint(20, 30), QPoint(250, 150), QPoint(21, 31), QPoint(150, 100)}) {
        SCOPED_TRACE(::testing::Message() << at.x() << "," << at.y());
        EXPECT_TRUE(pointer::moveTo(&log, at));
        ASSERT_FALSE(log.moves.isEmpty());
        EXPECT_EQ(log.moves.last(), at);
    }
}

} // namespace
