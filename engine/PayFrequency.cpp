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
