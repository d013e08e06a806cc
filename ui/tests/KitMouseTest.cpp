/*
 * Tests mouse handling on a page: ClickLabel and PictureBox report their own left clicks, double
 * clicks and hover points, and a HoverFilter reports clicks and moves only on widgets it watches,
 * passing the widget itself. The fixture builds a picture box holding a label, a frame and a text
 * box, and watches only the page. Each test then checks that an event lands on the innermost
 * widget under the pointer and is not also counted for a container. A last test covers PictureBox
 * loading or rejecting a picture file.
 */
#include "testsupport/Activation.h"
#include "testsupport/Pointer.h"
#include "ui/ClickLabel.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/HoverFilter.h"
#include "ui/PictureBox.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// A menu-like page: an option row (picture box holding a label), a description label, a frame.
class KitMouse : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        page.setObjectName("frmnewmn");
        page.resize(600, 400);
        // Places come as a QRect in twips; the label's parent picnet_2 names element 2 of picnet,
        // so the label lies inside the box at 960, 240.
        auto ctl = [](const char *name, int index, ControlKind kind, QRect twips,
                      const char *caption, const char *parent) {
            return ControlSpec(Row(kind, name, twips.x(), twips.y(), twips.width(), twips.height())
                                   .element(index)
                                   .caption(caption)
                                   .in(parent));
        };
        ControlSpec box =
            ctl("picnet", 2, ControlKind::Picture, QRect(600, 1500, 3600, 750), "", "");
        ControlSpec label = ctl("lblnet", 2, ControlKind::Label, QRect(960, 240, 2415, 300),
                                "Paycheck Comparison", "picnet_2");
        ControlSpec frame =
            ctl("framflex", -1, ControlKind::Frame, QRect(4500, 3000, 3000, 1500), "Flex", "");
        ControlSpec text =
            ctl("txtflex", -1, ControlKind::TextBox, QRect(5000, 300, 1200, 285), "", "");
        build_controls(&page, {box, label, frame, text});
        // Only the page is watched; the frame and text box stay unwatched until the second test
        // watches the frame.
        filter.watch(&page);
        page.show();
        // Placed and active: the pointer's moves are computed from where the page lies.
        ASSERT_TRUE(activation::waitActive(&page));
    }

    QWidget page;
    HoverFilter filter;
};

} // namespace

TEST_F(KitMouse, ClicksOnLabelsAndPictureBoxesAreReported)
{
    auto *box = need<PictureBox>(&page, "picnet", 2);
    auto *label = need<ClickLabel>(&page, "lblnet", 2);
    QSignalSpy boxClicks(box, &PictureBox::clicked);
    QSignalSpy labelClicks(label, &ClickLabel::clicked);
    QSignalSpy pageClicks(&filter, &HoverFilter::clicked);

    // (5, 5) hits the label itself. The box's (5, 40) lies left of and below the label, which
    // starts 64 px in and ends 36 px down, so that click is the box's.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(labelClicks.count(), 1);
    EXPECT_EQ(boxClicks.count(), 0) << "a click on the label is the label's";
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 40));
    EXPECT_EQ(boxClicks.count(), 1);
    EXPECT_EQ(pageClicks.count(), 0);

    // Pressed inside, released outside: no click.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() + 20, 5));
    EXPECT_EQ(boxClicks.count(), 1);
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(boxClicks.count(), 1) << "only the left button clicks";

    // 590, 390 on the 600 x 400 page is clear of the box, the frame and the text box, so the
    // filter reports the page.
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(590, 390));
    ASSERT_EQ(pageClicks.count(), 1);
    EXPECT_EQ(pageClicks.at(0).at(0).value<QWidget *>(), &page);

    QSignalSpy doubles(label, &ClickLabel::doubleClicked);
    QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(doubles.count(), 1);
}

TEST_F(KitMouse, PointerMovesGoToWhatLiesUnderThePointerOnly)
{
    auto *box = need<PictureBox>(&page, "picnet", 2);
    auto *label = need<ClickLabel>(&page, "lblnet", 2);
    QSignalSpy boxMoves(box, &PictureBox::hovered);
    QSignalSpy labelMoves(label, &ClickLabel::hovered);
    QSignalSpy pageMoves(&filter, &HoverFilter::moved);
    QSignalSpy pageClicks(&filter, &HoverFilter::clicked);

    // hovered carries the point in the label's own coordinates.
    pointer::moveTo(label, QPoint(10, 5));
    ASSERT_GE(labelMoves.count(), 1);
    EXPECT_EQ(labelMoves.last().at(0).toPoint(), QPoint(10, 5));
    EXPECT_EQ(boxMoves.count(), 0);
    EXPECT_EQ(pageMoves.count(), 0) << "a move over an option is not a move over the page";

    pointer::moveTo(box, QPoint(3, 40));
    EXPECT_GE(boxMoves.count(), 1);
    EXPECT_EQ(pageMoves.count(), 0);

    pointer::moveTo(&page, QPoint(580, 380));
    ASSERT_GE(pageMoves.count(), 1);
    EXPECT_EQ(pageMoves.last().at(0).value<QWidget *>(), &page);

    // A frame or a box neither reports nor passes on moves unless it is watched.
    const qsizetype before = pageMoves.count();
    auto *frame = need<QGroupBox>(&page, "framflex");
    pointer::moveTo(frame, QPoint(50, 50));
    EXPECT_EQ(pageMoves.count(), before);
    pointer::moveTo(need<QWidget>(&page, "txtflex"), QPoint(5, 5));
    EXPECT_EQ(pageMoves.count(), before);
    pointer::moveTo(&page, QPoint(570, 380));
    const qsizetype onPage = pageMoves.count();
    EXPECT_GT(onPage, before);
    QTest::mouseClick(need<QWidget>(&page, "txtflex"), Qt::LeftButton);
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(pageClicks.count(), 0) << "a click on a control is not a click on the page";
    // Once watched, the frame's own moves are reported with the frame as the widget.
    filter.watch(frame);
    pointer::moveTo(frame, QPoint(60, 60));
    ASSERT_GT(pageMoves.count(), onPage);
    EXPECT_EQ(pageMoves.last().at(0).value<QWidget *>(), frame);
}

TEST(KitPictureBox, ShowsAPictureWhenItCanBeRead)
{
    PictureBox box;
    // A readable 16 x 12 file is written to the temp directory for setPicture; an unreadable path
    // or an empty one leaves no picture.
    const QString file = QDir::temp().filePath("kit-picture-test.png");
    QPixmap image(16, 12);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(file));
    box.setPicture(file);
    EXPECT_TRUE(box.hasPicture());
    EXPECT_EQ(box.pixmap().size(), QSize(16, 12));
    EXPECT_EQ(box.picture(), file);
    box.setPicture(QDir::temp().filePath("no-such-picture.png"));
    EXPECT_FALSE(box.hasPicture());
    box.setPicture(QString());
    EXPECT_FALSE(box.hasPicture());
    QFile::remove(file);
}
