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
    // its line of the chart; then the total.
    t << shape_row(QStringLiteral("Shape1"), 120, 2580, 4740, 1020).fore(kRuleGrey);
    t << shape_row(QStringLiteral("Shape2"), 4920, 2580, 4740, 1020).fore(kRuleGrey);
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
        t << label_row(QStringLiteral("lblcontr"), 180, top, 3300, kLineHeight, contr[i])
                 .element(i)
                 .look(kCaptionLook);
        t << label_row(contrValues[i], 3540, top, 1260, kLineHeight)
                 .look(worth ? kWorthLook : kValueLook)
                 .fore(worth ? QColor(Qt::white) : QColor())
                 .back(worth ? kBlue : QColor(Qt::white));
        t << label_row(QStringLiteral("lblexist"), 4980, top, 3300, kLineHeight, exist[i])
                 .element(i)
                 .look(kCaptionLook);
        t << label_row(existValues[i], 8340, top, 1260, kLineHeight)
                 .look(worth ? kWorthLook : kValueLook)
                 .fore(worth ? QColor(Qt::black) : QColor())
                 .back(worth ? kCyan : QColor(Qt::white));
    }
    t << shape_row(QStringLiteral("Shape3"), 120, 3660, 9540, 420).fore(kRuleGrey);
    t << summary(3720, 180, 4980, 3300, 8340, 1260);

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

    t << picture_row(QStringLiteral("picover1"), 0, 3360, 30, 30).back(Qt::white);
    return t;
}
