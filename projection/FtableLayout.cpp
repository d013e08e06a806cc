#include "projection/FtableLayout.h"

#include "projection/ResultLayout.h"

#include <QRect>

using namespace result_layout;

QRect ftable_chart_place()
{
    return QRect(120, 4440, 7800, 3300);
}

QList<ControlSpec> ftable_controls()
{
    QList<ControlSpec> t;
    t << label_row(
             QStringLiteral("lbltitle"), 240, 120, 9360, 360,
             QStringLiteral("How Will My 457 And/Or 401(k) Velmont Account Look In The Future?"))
             .look(kTitleLook);
    t << line_row(QStringLiteral("Line1"), 240, 540, 9360, 0).fore(kRuleGrey);

    // Deferral per pay period of each selected plan.
    t << shape_row(QStringLiteral("Shape4"), 120, 660, 3000, 1860).fore(kRuleGrey);
    t << label_row(QStringLiteral("lblneachpay"), 240, 720, 2760, kLineHeight,
                   QStringLiteral("Deferral Amount"))
             .look(kBoldCaptionLook);
    t << label_row(QStringLiteral("paycycle"), 240, 975, 2760, kLineHeight).look(kCaptionLook);
    for (int r = 0; r < 4; ++r) {
        t << label_row(QStringLiteral("lblplan"), 240, 1290 + r * 300, 1440, kLineHeight)
                 .element(r)
                 .look(kBoldCaptionLook)
                 .fore(QColor(0, 64, 0))
                 .back(kPageGrey);
        t << label_row(QStringLiteral("lblavgamt"), 1740, 1290 + r * 300, 1260, kLineHeight)
                 .element(r)
                 .look(kValueLook);
    }

    // The choice of years and rate, and the age at separation.
    t << choices(QStringLiteral("Retirement Age:"),
                 QStringLiteral("Years until separation from City service:"), 3300, 7200);

    // Contributions (left) and existing savings (right), each ending in its worth, coloured as
    // its line of the chart; then the total. A century at the highest rate grows the largest
    // balance to tens of trillions: the values are wide enough for "$33,293,704,153,677.80" and
    // the captions beside them for "Value of existing savings after 100 year(s):", which side
    // by side across the page only fit a point smaller than the page's other texts.
    t << shape_row(QStringLiteral("Shape1"), 120, 2580, 4620, 1020).fore(kRuleGrey);
    t << shape_row(QStringLiteral("Shape2"), 4800, 2580, 4860, 1020).fore(kRuleGrey);
    const QStringList contr{QStringLiteral("Contributions over next"),
                            QStringLiteral("Contributions over next"),
                            QStringLiteral("Contributions over next")};
    const QStringList exist{QStringLiteral("Existing savings"), QStringLiteral("Current Balance"),
                            QStringLiteral("Years with Earnings")};
    const QStringList contrValues{QStringLiteral("payval"), QStringLiteral("lblcontrdif"),
                                  QStringLiteral("fcont")};
    const QStringList existValues{QStringLiteral("lblcuramt"), QStringLiteral("lblsavedif"),
                                  QStringLiteral("fsave")};
    for (int i = 0; i < 3; ++i) {
        const int top = 2640 + i * 300;
        const bool worth = i == 2;
        const RowLook &valueLook = worth ? kSmallWorthLook : kSmallValueLook;
        t << label_row(QStringLiteral("lblcontr"), 180, top, 2700, kLineHeight, contr[i])
                 .element(i)
                 .look(kSmallCaptionLook);
        t << label_row(contrValues[i], 2940, top, kFigureWidth, kLineHeight)
                 .look(valueLook)
                 .fore(worth ? QColor(Qt::white) : QColor())
                 .back(worth ? kBlue : QColor(Qt::white));
        t << label_row(QStringLiteral("lblexist"), 4860, top, 2880, kLineHeight, exist[i])
                 .element(i)
                 .look(kSmallCaptionLook);
        t << label_row(existValues[i], 7800, top, kFigureWidth, kLineHeight)
                 .look(valueLook)
                 .fore(worth ? QColor(Qt::black) : QColor())
                 .back(worth ? kCyan : QColor(Qt::white));
    }
    // The total keeps the page's text size: its row has room to the left of the worth above it.
    t << shape_row(QStringLiteral("Shape3"), 120, 3660, 9540, 420).fore(kRuleGrey);
    t << summary(3720, 180, 4860, 2640, 7560, 1980);

    // The chart's captions and legend; the chart itself is the page's.
    t << axisCaptions(ftable_chart_place());
    t << legend(QStringLiteral("lblcontr"), 3, 6, 8100, 5040, kBlue,
                QStringLiteral("Account value of contributions"));
    t << legend(QStringLiteral("lblexist"), 3, 6, 8100, 5700, kCyan,
                QStringLiteral("Account value of existing savings"));

    // The buttons, in their panel at the right.
    t << picture_row(kPanel, 9840, 720, 1200, 1935).back(kPanelGrey);
    t << navButton(QStringLiteral("Cmdnewprev"), 0, QStringLiteral("picprev"),
                   QStringLiteral("prev"));
    t << navButton(QStringLiteral("cmdnext"), 480, QStringLiteral("picnext"),
                   QStringLiteral("next"), false);
    t << button_row(QStringLiteral("Cmdprinter"), 60, 500, 1080, 400, QStringLiteral("Print "))
             .in(kPanel)
             .font(kButtonFont);
    t << button_row(QStringLiteral("cmdhelp"), 60, 940, 1080, 400, QStringLiteral("Help"))
             .in(kPanel)
             .font(kButtonFont);
    t << button_row(QStringLiteral("CmdClose"), 60, 1400, 1080, 400, QStringLiteral("Close"))
             .in(kPanel)
             .font(kButtonFont);

    // tblcover, the chart's cover, places no control: nothing moves picover1 over the chart, so
    // it stays parked here, small.
    t << picture_row(QStringLiteral("picover1"), 0, 3360, 30, 30).back(Qt::white);
    return t;
}
