#pragma once

#include <QDate>
#include <optional>

// Growth of money for the projection: the deferrals as an ordinary annuity, the balance and
// the catch-up values by daily compounding, and the user's pay dates.
namespace projection
{

// The value after `nper` payments of `pmt` at the end of each period at `rate` per period,
// starting from nothing: pmt × ((1 + rate)^nper − 1) ÷ rate, or pmt × nper at a rate of 0.
double get_fv(double rate, int nper, double pmt);

// A balance grown for `nyear` years of 365 days at `wrate` percent a year, compounded daily.
double get_accu(double curbal, double wrate, int nyear);

// (1 + dayrate)^days: growth factor of `days` days at a daily rate.
double day_growth(double dayrate, int days);

// The first pay date of the user's cycle after today, found by stepping from the cycle's known
// pay date `base` (from the zero date of 30 December 1899 when the cycle has none). A pay date
// falling today is passed over. For a cycle without a step the start date itself comes back.
QDate get_paystart(const std::optional<QDate> &base, int nperiods, const QDate &today);

// The date with the month and day of `md` in `year`; a 29 February that the year lacks becomes
// 1 March.
QDate same_day_in_year(const QDate &md, int year);

} // namespace projection
