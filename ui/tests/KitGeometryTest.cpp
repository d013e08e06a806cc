/*
 * Tests the geometry helpers, which work in twips: the standard form size, centring a size on the
 * page area from its mdileft and mditop origin, placing the frame a third of the free screen space
 * in, and moving a dialog to that centre, converted to pixels by px.
 */
#include "engine/SharedState.h"
#include "ui/Geometry.h"
#include "ui/Twips.h"

#include <QDialog>
#include <gtest/gtest.h>

TEST(KitGeometry, FormSizeIsTheStandardPage)
{
    SharedState state;
    set_formsize(state);
    EXPECT_EQ(state.frmwidth, 11200);
    EXPECT_EQ(state.frmheight, 8400);
}

// get_center gives the origin plus half the standard width or height, less half the size,
// unrounded; the last case is -150 + 4200 - 0 = 4050.
TEST(KitGeometry, CenterOnThePageAreaAsTheFrameLayAtStart)
{
    struct Case {
        double mdileft, mditop, size;
        bool horizontal;
        double expected;
    };
    const Case cases[] = {
        {1000, 0, 5430, true, 3885},    // 1,000 + 5,600 - 2,715
        {1000, 0, 5431, true, 3884.5},  // half twips are kept
        {0, 700, 3000, false, 3400},    // 700 + 4,200 - 1,500
        {1000, 700, 3000, false, 3400}, // Top ignores the Left
        {0, 0, 12000, true, -400},      // wider than the page: left of the frame
        {-300, -150, 0, false, 4050},
    };
    for (const Case &c : cases) {
        SharedState state;
        set_formsize(state);
        state.mdileft = c.mdileft;
        state.mditop = c.mditop;
        EXPECT_DOUBLE_EQ(get_center(state, c.size, c.horizontal), c.expected)
            << c.mdileft << "," << c.mditop << " size " << c.size;
    }
}

// Each coordinate is (screen - frame) / 3, kept fractional: (15360 - 11205) / 3 = 1385 and (11520
// - 8010) / 3 = 1170.
TEST(KitGeometry, FramePlacedAThirdOfTheFreeSpace)
{
    struct Case {
        QSizeF screen, frame;
        QPointF expected;
    };
    const Case cases[] = {
        {{15360, 11520}, {11205, 8010}, {1385, 1170}}, // 1024 x 768 screen
        {{19200, 14400}, {11205, 8010}, {2665, 2130}}, // 1280 x 960
        {{11205, 8010}, {11205, 8010}, {0, 0}},
        {{9600, 7200}, {11205, 8010}, {-535, -270}}, // smaller screen: negative, as computed
        {{15361, 11521}, {11205, 8010}, {4156.0 / 3, 3511.0 / 3}},
    };
    for (const Case &c : cases) {
        const QPointF p = frame_position(c.screen, c.frame);
        EXPECT_DOUBLE_EQ(p.x(), c.expected.x()) << c.screen.width();
        EXPECT_DOUBLE_EQ(p.y(), c.expected.y()) << c.screen.height();
    }
}

TEST(KitGeometry, DialogIsMovedToTheCentreOnScreen)
{
    SharedState state;
    set_formsize(state);
    state.mdileft = 1000;
    state.mditop = 600;
    QDialog dialog;
    dialog.resize(362, 200);
    // The designed 5430 x 3000 is centred: 1000 + 5600 - 2715 = 3885 and 600 + 4200 - 1500 = 3300
    // twips, then px converts each to pixels.
    place_dialog(&dialog, state, QSizeF(5430, 3000));
    EXPECT_EQ(dialog.pos(), QPoint(px(3885), px(3300)));

    // Without a designed size the dialog's own size counts.
    place_dialog(&dialog, state);
    EXPECT_EQ(dialog.pos(),
              QPoint(px(1000 + 5600 - 362 * 15 / 2.0), px(600 + 4200 - 200 * 15 / 2.0)));
    // A null dialog is ignored.
    place_dialog(nullptr, state);
}
