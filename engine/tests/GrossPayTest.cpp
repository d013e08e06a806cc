/*
 * Tests gross_per_period in both its forms, from a salary and a cycle and from a SharedState. Also
 * tests reconcile_gross, which settles a typed gross pay against the annual salary. Its result
 * carries both figures and a GrossChange telling which one it changed.
 */
#include "engine/GrossPay.h"
#include "engine/SharedState.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace
{

TEST(GrossPerPeriod, TheSalaryOverEachPayCycleUnrounded)
{
    struct Case {
        double annsalary;
        int nperiods;
        double gross;
    };
    // A zero or negative cycle gives 0 rather than a division. An uneven quotient such as 52000 /
    // 24 is kept unrounded.
    const Case cases[] = {
        {52000, 26, 2000},
        {52000, 52, 1000},
        {48000, 24, 2000},
        {54000, 27, 2000},
        {53000, 53, 1000},
        {60000, 12, 5000},
        {60000, 1, 60000},
        {52000, 24, 52000.0 / 24},
        {10000, 3, 10000.0 / 3},
        {0, 26, 0},
        {52000, 0, 0},
        {52000, -26, 0},
        {9999999.99, 52, 9999999.99 / 52},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.annsalary << " over " << c.nperiods);
        EXPECT_EQ(gross_per_period(c.annsalary, c.nperiods), c.gross);
        SharedState s;
        s.annsalary = c.annsalary;
        // count turns the int cycle into the type of SharedState::nperiods, so both forms meet the
        // same case.
        s.nperiods = SharedState::count(c.nperiods);
        EXPECT_EQ(gross_per_period(s), c.gross);
    }
}

// The figure is the plain quotient, to the last bit, on any salary and cycle: the pages and
// checks that round it (to cents, to whole dollars, in a picture) each do so themselves.
TEST(GrossPerPeriod, IsThePlainQuotientOnRandomSalaries)
{
    // A fixed seed keeps the run repeatable. Every third salary is whole dollars, and ASSERT_EQ
    // demands the exact quotient a / n.
    std::mt19937_64 rng(20110615);
    std::uniform_real_distribution<double> salary(0, 10'000'000);
    const int cycles[] = {1, 12, 24, 26, 27, 52, 53};
    for (int i = 0; i < 5000; ++i) {
        const double a = i % 3 == 0 ? std::round(salary(rng)) : salary(rng);
        for (int n : cycles)
            ASSERT_EQ(gross_per_period(a, n), a / n) << a << " over " << n;
    }
}

TEST(ReconcileGross, KeepsTheTypedGrossAndTheSalaryTogether)
{
    struct Case {
        const char *name;
        double gross, annsalary;
        int nperiods;
        GrossChange change;
        double grossAfter, salaryAfter;
    };
    // As these cases show, a gross within the same whole dollars as salary / periods keeps both
    // figures: 2000.99 against 2000, and 2166.67 against 2166.666… A gross outside them rewrites
    // the salary: 1999.99 × 26 = 51999.74. A gross of 0 is filled from the salary, and a zero
    // cycle changes nothing.
    const Case cases[] = {
        {"an empty gross pay is the salary's", 0, 52000, 26, GrossChange::GrossFromSalary, 2000,
         52000},
        {"an empty gross pay with no salary stays 0", 0, 0, 26, GrossChange::GrossFromSalary, 0, 0},
        {"a gross pay with no salary makes the salary", 1500, 0, 26, GrossChange::SalaryFromGross,
         1500, 39000},
        {"cents alone with no salary make the salary", 0.5, 0, 26, GrossChange::SalaryFromGross,
         0.5, 13},
        {"the gross pay as computed keeps the salary", 2000, 52000, 26, GrossChange::None, 2000,
         52000},
        {"the gross pay as the box shows it, rounded to cents, keeps the salary", 2166.67, 52000,
         24, GrossChange::None, 2166.67, 52000},
        {"other cents of the same dollars keep the salary", 2000.99, 52000, 26, GrossChange::None,
         2000.99, 52000},
        {"a higher gross pay makes the salary", 2100, 52000, 26, GrossChange::SalaryFromGross, 2100,
         54600},
        {"a gross pay a cent below the whole dollars makes the salary", 1999.99, 52000, 26,
         GrossChange::SalaryFromGross, 1999.99, 1999.99 * 26},
        {"weekly", 1100, 52000, 52, GrossChange::SalaryFromGross, 1100, 57200},
        {"no pay periods: nothing changes", 2100, 52000, 0, GrossChange::None, 2100, 52000},
        {"no pay periods, empty gross: nothing changes", 0, 52000, 0, GrossChange::None, 0, 52000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const GrossSalary r = reconcile_gross(c.gross, c.annsalary, c.nperiods);
        EXPECT_EQ(r.change, c.change);
        // DOUBLE_EQ allows the few units of rounding in a product such as 1999.99 × 26.
        EXPECT_DOUBLE_EQ(r.gross, c.grossAfter);
        EXPECT_DOUBLE_EQ(r.annsalary, c.salaryAfter);
    }
}

} // namespace
