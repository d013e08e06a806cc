/*
 * Builds the table of controls for the catch-up page, in twips. It holds a title, the two choice
 * rows, and a ruled frame with three caption rows and their values. Below come the chart's axis
 * captions, one legend, and a panel with Previous, Next, Print, Help and Close. The chart's
 * rectangle comes from zorfuture_chart_place, which the page and axisCaptions both use.
 */
#include "projection/ZorFutureLayout.h"

#include "projection/ResultLayout.h"

using namespace result_layout;

QRect zorfuture_chart_place()
{
    // The chart starts higher and is 900 taller than on the total page, because this page has no
    // row of framed boxes.
    return QRect(120, 3480, 7800, 3900);
}

QList<ControlSpec> zorfuture_controls()
{
    QList<ControlSpec> t;
    t << label_row(QStringLiteral("lbltitle"), 240, 120, 9360, 360,
                   QStringLiteral("How Will My Zorvance (ZOR) Contributions Look In The Future?"))
             .look(kTitleLook);
    t << choices(QStringLiteral("Retirement Age:"),
                 QStringLiteral("Years until separation from City service:"), 240, 4200);

    // The three value rows in their frame.
    t << shape_row(QStringLiteral("Shape1"), 120, 2040, 6360, 1020).fore(kRuleGrey);
    // Captions are elements 0 to 2 of lblzor, 300 apart from top 2100.
    for (int i = 0; i < 3; ++i)
        t << label_row(QStringLiteral("lblzor"), 240, 2100 + i * 300, 4020, kLineHeight)
                 .element(i)
                 .look(kCaptionLook);
    t << label_row(QStringLiteral("zorval"), 4320, 2100, 2040, kLineHeight).look(kValueLook);
    // Element 3 of the caption array is the growth value on the middle row, so ZorFuturePage
    // writes four lblzor texts.
    t << label_row(QStringLiteral("lblzor"), 4320, 2400, 2040, kLineHeight)
             .element(3)
             .look(kValueLook);
    // The value after the chosen years has the pink of the chart's only series.
    t << label_row(QStringLiteral("zorfvalue"), 4320, 2700, 2040, kLineHeight)
             .look(kWorthLook)
             .back(kPink);

    t << axisCaptions(zorfuture_chart_place());
    // The legend uses elements 2 and 3; ZorFuturePage rewrites the caption, element 3, on each
    // computation.
    t << legend(QStringLiteral("lblzorcontr"), 2, 3, 8100, 4080, kPink,
                QStringLiteral("Account value of ZOR contributions"));

    // The panel is taller than the total page's (2380 against 1435) to hold five buttons, at tops
    // 0, 480, 940, 1400 and 1840.
    t << picture_row(kPanel, 9840, 720, 1200, 2380).back(kPanelGrey);
    t << navButton(QStringLiteral("Cmdnewprev"), 0, QStringLiteral("picprev"),
                   QStringLiteral("prev"));
    t << navButton(QStringLiteral("Cmdnewnext"), 480, QStringLiteral("picnext"),
                   QStringLiteral("next"));
    t << button_row(QStringLiteral("Cmdnewprn"), 60, 940, 1080, 400, QStringLiteral("Print"))
             .in(kPanel)
             .font(kButtonFont);
    t << button_row(QStringLiteral("cmdhelp"), 60, 1400, 1080, 400, QStringLiteral("Help"))
             .in(kPanel)
             .font(kButtonFont);
    t << button_row(QStringLiteral("Cmdnewclose"), 60, 1840, 1080, 400, QStringLiteral("Close"))
             .in(kPanel)
             .font(kButtonFont);
    return t;
}
