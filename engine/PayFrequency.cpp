/*
 * Translates between pay-period counts, the printed frequency names and the indexes of the pay
 * frequency boxes; the counts of the year with an extra pay date (27, 53) share a name and a box
 * with their usual counts.
 */
#include "engine/PayFrequency.h"

#include "engine/SharedState.h"

QString get_payfreq(int nperiods)
{
    switch (nperiods) {
    case 1:
        return QStringLiteral("Annually");
    case 12:
        return QStringLiteral("Monthly");
    case 24:
        return QStringLiteral("Semi-Monthly");
    case 26:
    case 27:
        return QStringLiteral("Biweekly");
    case 52:
    case 53:
        return QStringLiteral("Weekly");
    default:
        return QString();
    }
}

QString get_payfreq(const SharedState &state)
{
    return get_payfreq(state.nperiods);
}

int periods_of_box(int box, int year)
{
    // Only 2004 gets the extra period; any other year gives 52 and 26.
    const bool y2004 = year == 2004;
    switch (box) {
    case 0:
        return y2004 ? 53 : 52;
    case 1:
        return y2004 ? 27 : 26;
    case 2:
        return 24;
    case 3:
        return 12;
    case 4:
        return 1;
    default:
        return 0;
    }
}

int box_of_periods(int nperiods)
{
    switch (nperiods) {
    case 52:
    case 53:
        return 0;
    case 26:
    case 27:
        return 1;
    case 24:
        return 2;
    case 12:
        return 3;
    case 1:
        return 4;
    default:
        return -1;
    }
}
