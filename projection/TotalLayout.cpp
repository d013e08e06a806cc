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
    const QString frame = QStringLiteral("Frame1_%1").arg(index);
    QList<ControlSpec> t;
    ControlSpec f = control_row(ControlKind::Frame, QStringLiteral("Frame1"), index, left, 2280,
                                3480, 1440, caption);
    f.font = bold();
    t << f;
    ControlSpec c0 = label(array, captionIndex0, 120, 270, 3240, caption0);
    c0.parent = frame;
    t << c0;
    ControlSpec v0 = value(value0, -1, 1860, 540, 1500);
    v0.parent = frame;
    t << v0;
    ControlSpec c1 = label(array, captionIndex0 + 1, 120, 840, 3240);
    c1.parent = frame;
    t << c1;
    ControlSpec v1 = value(value1, -1, 1860, 1110, 1500);
    v1.parent = frame;
    v1.back = back1;
    v1.fore = fore1;
    v1.font = bold();
    t << v1;
    return t;
}

} // namespace

QRect total_chart_place()
{
    return QRect(120, 4560, 7800, 3000);
}

QList<ControlSpec> total_controls()
{
    QList<ControlSpec> t;
    t << title(QStringLiteral("How Will My Velmont Account Total Look In The Future?"));
    t << choices(QStringLiteral("Retirement age:"),
                 QStringLiteral("Years until separation from City Service:"), 240, 4200);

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
    t << legend(QStringLiteral("lblcontr"), 5, 6, 8100, 4860, kBlue,
                QStringLiteral("Account value of contributions"));
    t << legend(QStringLiteral("lblexist"), 5, 6, 8100, 5460, kCyan,
                QStringLiteral("Account value of existing savings"));
    t << legend(QStringLiteral("lblzorcontr"), 4, 5, 8100, 6060, kPink,
                QStringLiteral("Account value of ZOR contributions"));

    t << panel(1435);
    t << navButton(QStringLiteral("Cmdnewprev"), 0, QStringLiteral("picprev"),
                   QStringLiteral("prev"));
    t << button(QStringLiteral("Cmdnewprn"), 480, QStringLiteral("Print "));
    t << button(QStringLiteral("Cmdnewclose"), 940, QStringLiteral("Close"));
    return t;
}
