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
    t << title(QStringLiteral("How Will My 457 And/Or 401(k) Velmont Account Look In The Future?"));
    t << line(QStringLiteral("Line1"), 240, 540, 9360);

    // Deferral per pay period of each selected plan.
    t << shape(QStringLiteral("Shape4"), 120, 660, 3000, 1860);
    t << label(QStringLiteral("lblneachpay"), -1, 240, 720, 2760, QStringLiteral("Deferral Amount"),
               bold());
    t << label(QStringLiteral("paycycle"), -1, 240, 975, 2760);
    for (int r = 0; r < 4; ++r) {
        ControlSpec plan =
            label(QStringLiteral("lblplan"), r, 240, 1290 + r * 300, 1440, {}, bold());
        plan.back = kPageGrey;
        plan.fore = QColor(0, 64, 0);
        t << plan;
        t << value(QStringLiteral("lblavgamt"), r, 1740, 1290 + r * 300, 1260);
    }

    // The choice of years and rate, and the age at separation.
    t << choices(QStringLiteral("Retirement Age:"),
                 QStringLiteral("Years until separation from City service:"), 3300, 7200);

    // Contributions (left) and existing savings (right), then the total.
    t << shape(QStringLiteral("Shape1"), 120, 2580, 4740, 1020);
    t << shape(QStringLiteral("Shape2"), 4920, 2580, 4740, 1020);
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
        t << label(QStringLiteral("lblcontr"), i, 180, top, 3300, contr[i]);
        ControlSpec c = value(contrValues[i], -1, 3540, top, 1260);
        if (i == 2) {
            c.fore = Qt::white;
            c.back = kBlue;
            c.font = bold();
        }
        t << c;
        t << label(QStringLiteral("lblexist"), i, 4980, top, 3300, exist[i]);
        ControlSpec e = value(existValues[i], -1, 8340, top, 1260);
        if (i == 2) {
            e.fore = Qt::black;
            e.back = kCyan;
            e.font = bold();
        }
        t << e;
    }
    t << shape(QStringLiteral("Shape3"), 120, 3660, 9540, 420);
    t << summary(3720, 180, 4980, 3300, 8340, 1260);

    // The chart's captions and legend; the chart itself is the page's.
    t << axisCaptions(ftable_chart_place());
    t << legend(QStringLiteral("lblcontr"), 3, 6, 8100, 5040, kBlue,
                QStringLiteral("Account value of contributions"));
    t << legend(QStringLiteral("lblexist"), 3, 6, 8100, 5700, kCyan,
                QStringLiteral("Account value of existing savings"));

    // The buttons, in their panel at the right.
    t << panel(1935);
    t << navButton(QStringLiteral("Cmdnewprev"), 0, QStringLiteral("picprev"),
                   QStringLiteral("prev"));
    t << navButton(QStringLiteral("cmdnext"), 480, QStringLiteral("picnext"),
                   QStringLiteral("next"), false);
    t << button(QStringLiteral("Cmdprinter"), 500, QStringLiteral("Print "));
    t << button(QStringLiteral("cmdhelp"), 940, QStringLiteral("Help"));
    t << button(QStringLiteral("CmdClose"), 1400, QStringLiteral("Close"));

    ControlSpec cover =
        control_row(ControlKind::Picture, QStringLiteral("picover1"), -1, 0, 3360, 30, 30);
    cover.back = Qt::white;
    t << cover;
    return t;
}
