/*
 * Builds the table of controls for the total account value page, in twips. It holds a title, the
 * two choice rows, three framed boxes that each pair two captions with two values, a summary, the
 * chart's axis captions, three legends and a button panel. Rows placed with .in(frame) or
 * .in(kPanel) are positioned inside that frame or panel. total_chart_place gives the chart's
 * rectangle separately: the page creates the chart there, and axisCaptions takes the same
 * rectangle, so the captions follow the chart.
 */
#include "projection/TotalLayout.h"

#include "projection/ResultLayout.h"

using namespace result_layout;

namespace
{

// One of the three boxes: a caption over each of its two values.
QList<ControlSpec> box(int index, int left, const QString &caption, const QString &array,
                       int captionIndex0, const QString &value0, const QString &value1,
                       const QColor &back1, const QColor &fore1, const QString &caption0 = {})
{
    // The caption and value rows below are put inside the frame by this name, which is built from
    // the array Frame1 and the index the frame row takes with .element(index).
    const QString frame = control_name(QStringLiteral("Frame1"), index);
    QList<ControlSpec> t;
    // Every frame is 3480 wide and 1440 high at top 2280. Callers only change the left edge (120,
    // 3720, 7320), so the boxes sit 3600 apart with 120 between them.
    t << frame_row(QStringLiteral("Frame1"), left, 2280, 3480, 1440, caption)
             .element(index)
             .font(kBold);
    // The first caption is element captionIndex0 of the box's caption array. Its text caption0 is
    // empty except in the existing savings box, which passes "Current:".
    t << label_row(array, 120, 270, 3240, kLineHeight, caption0)
             .element(captionIndex0)
             .in(frame)
             .look(kCaptionLook);
    // The values stand under their captions, wide enough for the largest figure a century at
    // the highest rate reaches ("$33,293,704,153,677.80").
    t << label_row(value0, 1260, 540, 2100, kLineHeight).in(frame).look(kValueLook);
    // The second caption is the next element of the same array. Each value sits 270 below its
    // caption: caption at 270, value at 540, caption at 840, value at 1110.
    t << label_row(array, 120, 840, 3240, kLineHeight)
             .element(captionIndex0 + 1)
             .in(frame)
             .look(kCaptionLook);
    // Only the second value uses the worth look and the box's own colours. These match the box's
    // series colour in the chart (blue, cyan, pink).
    t << label_row(value1, 1260, 1110, 2100, kLineHeight)
             .in(frame)
             .look(kWorthLook)
             .fore(fore1)
             .back(back1);
    return t;
}

} // namespace

QRect total_chart_place()
{
    // Left, top, width and height in twips; the chart ends at 7920, left of the legends at 8100.
    return QRect(120, 4560, 7800, 3000);
}

QList<ControlSpec> total_controls()
{
    QList<ControlSpec> t;
    t << label_row(QStringLiteral("lbltitle"), 240, 120, 9360, 360,
                   QStringLiteral("How Will My Velmont Account Total Look In The Future?"))
             .look(kTitleLook);
    t << choices(QStringLiteral("Retirement age:"),
                 QStringLiteral("Years until separation from City Service:"), 240, 4200);

    // Frame indices run 1, 0, 2 while left edges run 120, 3720, 7320. So Frame1(1) is the regular
    // contributions box on the left and Frame1(0) the existing savings box in the middle.
    t << box(1, 120, QStringLiteral("Regular Contributions "), QStringLiteral("lblcontr"), 0,
             QStringLiteral("payval"), QStringLiteral("fcont"), kBlue, Qt::white);
    t << box(0, 3720, QStringLiteral("Existing Savings"), QStringLiteral("lblexist"), 0,
             QStringLiteral("lblcuramt"), QStringLiteral("fsave"), kCyan, Qt::black,
             QStringLiteral("Current:"));
    t << box(2, 7320, QStringLiteral("ZOR Contributions to 457 Plan "),
             QStringLiteral("lblzorcontr"), 0, QStringLiteral("zorval"),
             QStringLiteral("zorfvalue"), kPink, Qt::black);

    t << summary(3840, 240, 4920, 2400, 8520, 2160);

    t << axisCaptions(total_chart_place());
    // Legends stand 600 apart (4860, 5460, 6060). lblcontr and lblexist use elements 5 and 6,
    // which TotalPage::blankLegend clears. lblzorcontr uses 4 and 5 and is never blanked.
    t << legend(QStringLiteral("lblcontr"), 5, 6, 8100, 4860, kBlue,
                QStringLiteral("Account value of contributions"));
    t << legend(QStringLiteral("lblexist"), 5, 6, 8100, 5460, kCyan,
                QStringLiteral("Account value of existing savings"));
    t << legend(QStringLiteral("lblzorcontr"), 4, 5, 8100, 6060, kPink,
                QStringLiteral("Account value of ZOR contributions"));

    // The panel has no Help or Next button, so wireButtons finds nothing by those names on this
    // page. Print and Close stand 460 apart inside it.
    t << picture_row(kPanel, 9840, 720, 1200, 1435).back(kPanelGrey);
    t << navButton(QStringLiteral("Cmdnewprev"), 0, QStringLiteral("picprev"),
                   QStringLiteral("prev"));
    t << button_row(QStringLiteral("Cmdnewprn"), 60, 480, 1080, 400, QStringLiteral("Print "))
             .in(kPanel)
             .font(kButtonFont);
    t << button_row(QStringLiteral("Cmdnewclose"), 60, 940, 1080, 400, QStringLiteral("Close"))
             .in(kPanel)
             .font(kButtonFont);
    return t;
}
