#include "projection/ZorFutureLayout.h"

#include "projection/ResultLayout.h"

using namespace result_layout;

QRect zorfuture_chart_place()
{
    return QRect(120, 3480, 7800, 3900);
}

QList<ControlSpec> zorfuture_controls()
{
    QList<ControlSpec> t;
    t << title(QStringLiteral("How Will My Zorvance (ZOR) Contributions Look In The Future?"));
    t << choices(QStringLiteral("Retirement Age:"),
                 QStringLiteral("Years until separation from City service:"), 240, 4200);

    // The three value rows in their frame.
    t << shape(QStringLiteral("Shape1"), 120, 2040, 6360, 1020);
    for (int i = 0; i < 3; ++i)
        t << label(QStringLiteral("lblzor"), i, 240, 2100 + i * 300, 4020);
    t << value(QStringLiteral("zorval"), -1, 4320, 2100, 2040);
    t << value(QStringLiteral("lblzor"), 3, 4320, 2400, 2040);
    ControlSpec worth = value(QStringLiteral("zorfvalue"), -1, 4320, 2700, 2040);
    worth.back = kPink;
    worth.font = bold();
    t << worth;

    t << axisCaptions(zorfuture_chart_place());
    t << legend(QStringLiteral("lblzorcontr"), 2, 3, 8100, 4080, kPink,
                QStringLiteral("Account value of ZOR contributions"));

    t << panel(2380);
    t << navButton(QStringLiteral("Cmdnewprev"), 0, QStringLiteral("picprev"),
                   QStringLiteral("prev"));
    t << navButton(QStringLiteral("Cmdnewnext"), 480, QStringLiteral("picnext"),
                   QStringLiteral("next"));
    t << button(QStringLiteral("Cmdnewprn"), 940, QStringLiteral("Print"));
    t << button(QStringLiteral("cmdhelp"), 1400, QStringLiteral("Help"));
    t << button(QStringLiteral("Cmdnewclose"), 1840, QStringLiteral("Close"));
    return t;
}
