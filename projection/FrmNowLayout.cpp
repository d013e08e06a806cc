/*
 * Builds the ordered list of control rows from which FrmNow creates its balance page. It lays out
 * the balance box, the birth date and retirement list, the goal checkbox, the deferral section and
 * the button panel. plan appends four rows for each plan inside framdeferral: its frame, caption,
 * "$" and amount box. Only the Roth 457 frame starts visible; get_deferral in FrmNow can change
 * that. The panel stacks a picture over each of Previous and Next, and adds piccover, which
 * FrmNow::menuchange moves over a locked Previous.
 */
#include "projection/FrmNowLayout.h"

namespace
{

const FontSpec kCaption = arial(9.75, true);
const FontSpec kBold = arial(8.25, true);
const FontSpec kButton = arial(9, true);
// The panel's name, shared by every row placed in it.
const QString kPanel = QStringLiteral("picmenu");

// One plan of the deferral section: its name, "$" and its amount per pay period.
void plan(QList<ControlSpec> &t, const QString &frameName, int left, const QString &labelName,
          int labelIndex, const QString &caption, const QString &amt, int tab, bool visible)
{
    // Each plan frame keeps the left its caller passes, whichever frames are shown.
    t << frame_row(frameName, left, 300, 1620, 840)
             .in(QStringLiteral("framdeferral"))
             .look(kGreenFrame)
             .visible(visible);
    // Pretax 457 uses its own name, lbl457, with element -1; the other three share lblplan1 with
    // elements 4, 0 and 1.
    t << label_row(labelName, 120, 180, 1400, 255, caption)
             .element(labelIndex)
             .in(frameName)
             .font(kBold);
    // The "$" name is built from the frame name, for example "lbldollar_fram457", so each plan's
    // label has its own name instead of an element index.
    t << label_row(QStringLiteral("lbldollar_") + frameName, 120, 480, 150, 255,
                   QStringLiteral("$"))
             .in(frameName)
             .font(kBold);
    t << amount_box_row(amt, 270, 440, 1230, false).in(frameName).tab(tab);
}

} // namespace

QList<ControlSpec> frmnow_controls()
{
    QList<ControlSpec> t;
    t << label_row(
             QStringLiteral("lblnowtitle"), 360, 480, 10400, 420,
             QStringLiteral("How Will My 457 And/Or 401(k) Velmont Account Look In The Future?"))
             .font(arial(13.5, true));

    // The balance area and the birth date and retirement area.
    t << shape_row(QStringLiteral("Shape2"), 360, 1080, 4200, 1440);
    t << shape_row(QStringLiteral("Shape4"), 4800, 1080, 4200, 1440);
    t << label_row(QStringLiteral("lblcur"), 480, 1245, 3960, 600,
                   QStringLiteral("Your Current 457 And/Or 401(k) Velmont Account Balance:"))
             .element(0)
             .font(kCaption);
    // The "$" beside the balance box.
    t << label_row(QStringLiteral("Label1"), 2400, 1950, 120, 255, QStringLiteral("$"))
             .element(0)
             .font(kCaption);
    // The balance box comes first in the tab order: balance 0, retirement list 1, goal 2, buttons
    // 3 to 6, birth 7 and the plan boxes 8 to 11.
    t << amount_box_row(QStringLiteral("txtcuramt"), 2520, 1920, 1215, false).tab(0);
    t << label_row(QStringLiteral("lblbirth"), 5040, 1350, 2200, 255,
                   QStringLiteral("Date of Birth:"))
             .element(0)
             .font(kCaption);
    t << amount_box_row(QStringLiteral("txtbirth"), 7320, 1320, 1065, true).tab(7);
    t << picture_row(QStringLiteral("picbirth"), 8400, 1320, 255, 255,
                     QStringLiteral(":/projentry/art/entry-edit-small.png"));
    t << label_row(QStringLiteral("lblretire"), 5040, 1800, 2400, 600,
                   QStringLiteral("Expected Retirement Age (from City service):"))
             .element(0)
             .font(kCaption);
    // List only, so the age can come only from the entries FrmNow::get_retire adds.
    t << combo_row(QStringLiteral("cmbretire"), 7560, 1875, 855, 315)
             .tab(1)
             .listOnly()
             .font(arial(9.75));

    // The annual goal.
    t << frame_row(QStringLiteral("Frame1"), 360, 2760, 7815, 1455,
                   QStringLiteral("Annual Goal Amount (check one if you are making on-going "
                                  "contributions)"))
             .look(kGreenFrame);
    // The caption is empty here; FrmNow::get_goal fills it with the goal text.
    t << check_row(QStringLiteral("chkflag"), 120, 400, 6705, 540, {})
             .element(0)
             .in(QStringLiteral("Frame1"))
             .tab(2)
             .font(kButton);

    // The deferral per pay period of each plan; the frames keep their places.
    t << frame_row(QStringLiteral("framdeferral"), 360, 4560, 7815, 1335).look(kGreenFrame);
    // The frames sit at lefts 240, 2040, 4080 and 6000 inside framdeferral.
    plan(t, QStringLiteral("fram457"), 240, QStringLiteral("lbl457"), -1,
         QStringLiteral("Pretax 457"), QStringLiteral("txtvelamt"), 8, false);
    plan(t, QStringLiteral("framroth457"), 2040, QStringLiteral("lblplan1"), 4,
         QStringLiteral("Roth 457"), QStringLiteral("txtRoth457amt"), 9, true);
    plan(t, QStringLiteral("fram401k"), 4080, QStringLiteral("lblplan1"), 0,
         QStringLiteral("Pretax 401(k)"), QStringLiteral("txt401kamt"), 10, false);
    plan(t, QStringLiteral("FramRoth"), 6000, QStringLiteral("lblplan1"), 1,
         QStringLiteral("Roth 401(k)"), QStringLiteral("txtRothamt"), 11, false);

    // The button panel: Previous and Next carry their pictures; piccover hides a locked
    // Previous.
    t << picture_row(kPanel, 8640, 3360, 1200, 2175).back(kPageGreen);
    t << button_row(QStringLiteral("Cmdnewprev"), 60, 120, 1080, 420, {})
             .in(kPanel)
             .tab(3)
             .font(kButton);
    // picprev has Cmdnewprev's rectangle, so it covers the button; FrmNow enables and disables
    // both together.
    t << picture_row(QStringLiteral("picprev"), 60, 120, 1080, 420,
                     QStringLiteral(":/projentry/art/entry-prev.png"))
             .in(kPanel);
    t << button_row(QStringLiteral("Cmdnewnext"), 60, 600, 1080, 420, {})
             .in(kPanel)
             .tab(4)
             .font(kButton);
    // The same pairing for Next: FrmNow routes a click on either to show_next.
    t << picture_row(QStringLiteral("picnext"), 60, 600, 1080, 420,
                     QStringLiteral(":/projentry/art/entry-next.png"))
             .in(kPanel);
    t << button_row(QStringLiteral("cmdhelp"), 60, 1080, 1080, 420, QStringLiteral("Help"))
             .in(kPanel)
             .tab(5)
             .font(kButton);
    t << button_row(QStringLiteral("Cmdnewclose"), 60, 1560, 1080, 420, QStringLiteral("Close"))
             .in(kPanel)
             .tab(6)
             .font(kButton);
    // A small square at the panel's origin, filled with the page colour. menuchange resizes and
    // moves it.
    t << picture_row(QStringLiteral("piccover"), 0, 0, 135, 135).in(kPanel).back(kPageGreen);
    return t;
}
