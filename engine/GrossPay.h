#pragma once

struct SharedState;

// The gross pay of one pay period: the annual salary over the pay periods of the year, as it
// is (callers round or format it as their box or check needs). No pay periods known (0) means
// no gross pay per period: 0.
double gross_per_period(double annsalary, int nperiods);
double gross_per_period(const SharedState &state);

// What a gross pay per pay period, typed beside a known annual salary, does to the two.
enum class GrossChange {
    None,            // they agree in whole dollars, or no pay periods are known
    GrossFromSalary, // an empty (0) gross pay is the salary's gross pay per period
    SalaryFromGross, // a gross pay of other whole dollars makes the salary gross × periods
};

struct GrossSalary {
    GrossChange change = GrossChange::None;
    double gross = 0;     // the gross pay per period after the change
    double annsalary = 0; // the annual salary after the change
};

// The entry pages and the catch-up eligibility page keep the typed gross pay and the annual
// salary together this way. Cents alone do not change a known salary: the box shows the gross
// pay rounded to cents, and leaving it as shown must not move the salary. With no salary yet,
// any gross pay makes it.
GrossSalary reconcile_gross(double gross, double annsalary, int nperiods);
