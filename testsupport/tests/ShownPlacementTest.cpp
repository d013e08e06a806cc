// Where the program put a window it showed is what a test compares, not where a window manager
// moved it after.

#include "testsupport/ShownPlacement.h"

#include <QDialog>
#include <QShowEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// A dialog that places itself as it is shown, the way the program's dialogs centre themselves.
class PlacingDialog : public QDialog
{
  public:
    QPoint at{137, 91};

  protected:
    void showEvent(QShowEvent *event) override
    {
        move(at);
        QDialog::showEvent(event);
    }
};

TEST(ShownPlacement, RecordsWhereTheWindowPlacedItselfAsItWasShown)
{
    ShownPlacement placement;
    PlacingDialog dialog;
    dialog.resize(120, 80);
    dialog.move(10, 10); // where it was before its show event placed it
    EXPECT_FALSE(placement.of(&dialog));

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    std::optional<ShownPlacement::Placed> placed = placement.of(&dialog);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->pos, QPoint(137, 91));
    EXPECT_EQ(placed->inner, QSize(120, 80));
    EXPECT_GE(placed->outer.width(), 120);
    EXPECT_GE(placed->outer.height(), 80);

    // A move after the show is not the show's placement; the next show's placement is.
    dialog.move(300, 200);
    EXPECT_EQ(placement.of(&dialog)->pos, QPoint(137, 91));
    dialog.hide();
    dialog.at = QPoint(211, 150);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(placement.of(&dialog)->pos, QPoint(211, 150));
}

} // namespace
