#include "engine/FutureValue.h"
#include "engine/PayDates.h"

#include <QRandomGenerator>
#include <cmath>
#include <gtest/gtest.h>

using namespace projection;

namespace
{

// The value of `n` end-of-period payments, added up one period at a time.
double iterated(double rate, int n, double pmt)
{
    double v = 0;
    for (int i = 0; i < n; ++i)
        v = v * (1 + rate) + pmt;
    return v;
}

TEST(FutureValue, MatchesThePaymentsAddedUpPeriodByPeriod)
{
    QRandomGenerator rng(20261214);
    for (int i = 0; i < 2000; ++i) {
        const double annual = rng.bounded(1500) / 100.0; // 0 to 15 %
        const int periods = QList<int>{24, 26, 27, 52, 53}[rng.bounded(5)];
        const double rate = annual * 0.01 / periods;
        const int n = periods * (1 + rng.bounded(60));
        const double pmt = rng.bounded(200000) / 100.0;
        const double want = iterated(rate, n, pmt);
        EXPECT_NEAR(get_fv(rate, n, pmt), want, 1e-9 * std::max(1.0, want))
            << annual << "% " << periods << " x " << n << " of " << pmt;
    }
}

TEST(FutureValue, WorkedExamples)
{
    // 100 a pay period, biweekly, 6 %.
    EXPECT_NEAR(get_fv(0.06 / 26, 26, 100), 2676.40, 0.005);
    EXPECT_NEAR(get_fv(0.06 / 26, 52, 100), 5518.11, 0.005);
    // A rate of 0 pays back what was put in; no payment or no period gives nothing.
    EXPECT_DOUBLE_EQ(get_fv(0, 26, 100), 2600);
    EXPECT_DOUBLE_EQ(get_fv(0.01, 0, 100), 0);
    EXPECT_DOUBLE_EQ(get_fv(0.01, 26, 0), 0);
    EXPECT_NEAR(get_fv(0.05, 1, 100), 100, 1e-9) << "one payment at the end earns nothing";
}

TEST(BalanceGrowth, DailyCompoundingOverYearsOf365Days)
{
    EXPECT_NEAR(get_accu(10000, 6, 1), 10618.31, 0.005);
    EXPECT_NEAR(get_accu(10000, 6, 2), 11274.86, 0.005);
    EXPECT_DOUBLE_EQ(get_accu(10000, 0, 30), 10000);
    EXPECT_DOUBLE_EQ(get_accu(0, 6, 30), 0);
    EXPECT_NEAR(get_accu(1000, 6, 1), 1061.83, 0.005);
    // Against growing day by day.
    double v = 2500;
    for (int d = 0; d < 3 * 365; ++d)
        v *= 1 + 7.5 / 365 * 0.01;
    EXPECT_NEAR(get_accu(2500, 7.5, 3), v, 1e-8);
}

TEST(PayDates, TheFirstPayDateAfterToday)
{
    const QDate today(2011, 6, 10);
    // A pay date falling today is passed over.
    EXPECT_EQ(get_paystart(QDate(2011, 1, 14), 26, QDate(2011, 6, 3)), QDate(2011, 6, 17));
    EXPECT_EQ(get_paystart(QDate(2011, 1, 14), 26, today), QDate(2011, 6, 17));
    EXPECT_EQ(get_paystart(QDate(2011, 1, 14), 26, QDate(2011, 6, 2)), QDate(2011, 6, 3));
    EXPECT_EQ(get_paystart(QDate(2011, 1, 15), 24, today), QDate(2011, 6, 15));
    EXPECT_EQ(get_paystart(QDate(2011, 1, 15), 24, QDate(2011, 6, 15)), QDate(2011, 6, 30));
    EXPECT_EQ(get_paystart(QDate(2011, 1, 7), 52, today), QDate(2011, 6, 17));
    // A known pay date later than today is itself the first.
    EXPECT_EQ(get_paystart(QDate(2027, 1, 1), 27, today), QDate(2027, 1, 1));
    // Without a known pay date the search starts at the zero date; a cycle without a step
    // does not move at all.
    EXPECT_EQ(get_paystart(std::nullopt, 52, today),
              QDate(2011, 6, 10).addDays(7 - QDate(1899, 12, 30).daysTo(today) % 7));
    EXPECT_EQ(get_paystart(QDate(2011, 1, 1), 12, today), QDate(2011, 1, 1));
}

TEST(PayDates, SameDayInAnotherYear)
{
    EXPECT_EQ(same_day_in_year({2011, 6, 17}, 2015), QDate(2015, 6, 17));
    EXPECT_EQ(same_day_in_year({2012, 2, 29}, 2013), QDate(2013, 3, 1));
    EXPECT_EQ(same_day_in_year({2012, 2, 29}, 2016), QDate(2016, 2, 29));
}

} // namespace
