/*
 * Derives gross pay per period from the salary and reconciles a typed gross pay with it, returning
 * the new pair without touching any state.
 */
#include "engine/GrossPay.h"

#include "engine/SharedState.h"

#include <cmath>

double gross_per_period(double annsalary, int nperiods)
{
    return nperiods > 0 ? annsalary / nperiods : 0;
}

double gross_per_period(const SharedState &state)
{
    return gross_per_period(state.annsalary, state.nperiods);
}

GrossSalary reconcile_gross(double gross, double annsalary, int nperiods)
{
    GrossSalary r{GrossChange::None, gross, annsalary};
    if (nperiods <= 0) return r;
    const double fromSalary = gross_per_period(annsalary, nperiods);
    if (gross == 0) {
        r.change = GrossChange::GrossFromSalary;
        r.gross = fromSalary;
    } else if (annsalary == 0 || std::floor(fromSalary) != std::floor(gross)) {
        // With no salary yet any gross pay makes it, cents alone included.
        r.change = GrossChange::SalaryFromGross;
        // Example: salary 52000 over 26 periods gives 2000; a typed 2000.40 keeps it, while 2100
        // makes the salary 54600.
        r.annsalary = gross * nperiods;
    }
    return r;
}
