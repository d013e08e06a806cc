/*
 * Wraps num::fv, pow and QDate stepping into the projection's growth and pay-date helpers; each
 * function stands alone and keeps no state.
 */
#include "engine/FutureValue.h"

#include "engine/Numbers.h"
#include "engine/PayDates.h"

#include <cmath>

namespace projection
{

double get_fv(double rate, int nper, double pmt)
{
    // num::fv returns the negated value of a payment, so passing -pmt gives a positive total for a
    // positive payment.
    return num::fv(rate, nper, -pmt, 0);
}

double day_growth(double dayrate, int days)
{
    return std::pow(1 + dayrate, days);
}

double get_accu(double curbal, double wrate, int nyear)
{
    return curbal * day_growth(wrate / 365 * 0.01, nyear * 365);
}

QDate get_paystart(const std::optional<QDate> &base, int nperiods, const QDate &today)
{
    QDate d = base.value_or(QDate(1899, 12, 30));
    if (pay_daystep(nperiods) == 0 || !d.isValid()) return d;
    while (d <= today)
        d = next_paydate(d, nperiods);
    return d;
}

QDate same_day_in_year(const QDate &md, int year)
{
    const QDate d(year, md.month(), md.day());
    if (d.isValid()) return d;
    return QDate(year, 3, 1);
}

} // namespace projection
