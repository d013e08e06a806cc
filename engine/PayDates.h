#pragma once

#include <QDate>
#include <QString>

class RefData;

// Semi-monthly pay dates and the rates of return of the projection tables.

// The semi-monthly pay date for d: the 15th for days 1 to 15, the 30th for later days, and
// February 28 for March 1 to 3 and for February 16 to 29 (there is no February 30th, in leap
// years neither). Callers step a cycle by passing the previous pay date plus 15 days.
// d must be a valid date; an invalid one comes back unchanged.
QDate get_semidate(const QDate &d);

// The id ("1" to "4") of the rate of return whose number equals the number of `rate`
// ("6", " 6", "6.0" all match a stored 6); "1" when no rate matches.
QString get_rateid(RefData &ref, const QString &rate);

// The rate of return of the id whose number is the number of `rateid`, in the general number
// form ("5.5", "7"); "0" when no rate has that id.
QString get_rateval(RefData &ref, const QString &rateid);

// Days between two pay dates of a pay cycle: 15 for semi-monthly (24), 14 for biweekly (26,
// 27), 7 for weekly (52, 53); 0 for any other cycle, which has no pay-date step.
int pay_daystep(int nperiods);

// The pay date after d on the cycle of `nperiods`: semi-monthly get_semidate(d + 15 days),
// otherwise d + pay_daystep days. An invalid date for a cycle without a step or an invalid d.
QDate next_paydate(const QDate &d, int nperiods);
