/*
 * Maps rates of return between their ids and values through the reference data's rate rows, and
 * steps pay dates along a pay cycle: next_paydate takes its day count from pay_daystep and snaps
 * semi-monthly dates with get_semidate.
 */
#include "engine/PayDates.h"

#include "engine/Numbers.h"
#include "engine/RefData.h"

QDate get_semidate(const QDate &d)
{
    if (!d.isValid()) return d;
    const int year = d.year();
    // Tested before the day-15 rule so stepping from February 15 works: plus 15 days lands on
    // March 2 (March 1 in a leap year), which maps back to February 28, not March 15.
    if (d.month() == 3 && d.day() <= 3) return QDate(year, 2, 28);
    if (d.day() <= 15) return QDate(year, d.month(), 15);
    // The second pay date of February is its 28th, leap year or not.
    if (d.month() == 2) return QDate(year, 2, 28);
    return QDate(year, d.month(), 30);
}

QString get_rateid(RefData &ref, const QString &rate)
{
    const double wanted = num::val(rate);
    const QList<RateRow> rows = ref.rates();
    for (const RateRow &row : rows)
        if (num::val(row.rate) == wanted) return QString::number(row.rateid).trimmed();
    return QStringLiteral("1");
}

QString get_rateval(RefData &ref, const QString &rateid)
{
    const double wanted = num::val(rateid);
    double value = 0;
    const QList<RateRow> rows = ref.rates();
    for (const RateRow &row : rows) {
        if (row.rateid == wanted) {
            value = num::val(row.rate);
            break;
        }
    }
    return num::general(value);
}

int pay_daystep(int nperiods)
{
    switch (nperiods) {
    case 24:
        return 15;
    case 26:
    case 27:
        return 14;
    case 52:
    case 53:
        return 7;
    default:
        return 0;
    }
}

QDate next_paydate(const QDate &d, int nperiods)
{
    const int step = pay_daystep(nperiods);
    if (!d.isValid() || step == 0) return QDate();
    if (step == 15) return get_semidate(d.addDays(15));
    return d.addDays(step);
}
