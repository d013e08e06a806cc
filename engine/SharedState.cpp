/*
 * Resets the pay inputs and results kept in SharedState for a new comparison, and sets the FICA
 * note text.
 */
#include "engine/SharedState.h"

void SharedState::clear_input()
{
    // Only these fields are zeroed; the pay cycle, filing status, exemptions, birth date and plan
    // selections carry over.
    annsalary = 0;
    gross = 0;
    paygross = 0;
    newgross = 0;
    fica_med = 0;
    newfica = 0;
    ficarate = 0;
    pension = 0;
    pensionpct = 0;
    pensys = 0;
    velrate = 0;
    velamt = 0;
    velamt1 = 0;
    velrate1 = 0;
    health = 0;
    dovra = 0;
    hcfsa = 0;
    flexamt = 0;
    other = 0;
    setupdone = 0;
}

void SharedState::set_ficanote()
{
    ficamsg = QStringLiteral(
        "If you contribute at least 7.5% of your annual salary to either the 401(k) or 457 Plan, "
        "and you are not a member in the Pension System, you will not have a deduction for "
        "Social Security(FICA) tax.");
}
