#include "engine/ZorPayDates.h"

#include <gtest/gtest.h>

namespace
{

TEST(ZorRetirement, ListAndDefaultYearFollowTheBirthYear)
{
    ZorRetireList r = fill_retire(1970, 2026);
    EXPECT_EQ(r.ageShown, 65);
    EXPECT_EQ(r.defaultYear, 2035);
    EXPECT_EQ(r.years.first(), "2026");
    EXPECT_EQ(r.years.last(), "2070");
    EXPECT_EQ(r.years.size(), 45);

    r = fill_retire(1960, 2026); // 66 years back
    EXPECT_EQ(r.ageShown, 69);
    EXPECT_EQ(r.defaultYear, 2029);

    r = fill_retire(1965, 2026); // 61: still 65
    EXPECT_EQ(r.ageShown, 65);
    EXPECT_EQ(r.defaultYear, 2030);
    r = fill_retire(1964, 2026); // 62: three years from now
    EXPECT_EQ(r.ageShown, 65);
    EXPECT_EQ(r.defaultYear, 2029);

    // A birth year too far back to hold the default in the list selects nothing.
    r = fill_retire(1927, 2026);
    EXPECT_EQ(r.years, (QStringList{"2026", "2027"}));
    EXPECT_EQ(r.defaultYear, 0);
}

TEST(ZorRetirement, RetirementYearMustComeAfterThisYear)
{
    EXPECT_FALSE(zor_retireage(2011, 1950, 2011).has_value());
    EXPECT_FALSE(zor_retireage(2010, 1950, 2011).has_value());
    EXPECT_EQ(zor_retireage(2012, 1950, 2011), 62);
    EXPECT_EQ(kZorRetireMessage, "As per IRS regulations, you may not contribute to ZOR in the "
                                 "same year that you retire.");
}

TEST(ZorRetirement, LastYearIsTheWindowsThirdOrTheYearBeforeRetirement)
{
    EXPECT_EQ(zor_last_year(2011, 2030), 2013);
    EXPECT_EQ(zor_last_year(2011, 2013), 2012);
    EXPECT_EQ(zor_last_year(2011, 2012), 2011);
    EXPECT_EQ(zor_last_year(2009, 2030), 2011);
    EXPECT_EQ(zor_last_year(2010, 2030), 2012);
}

TEST(ZorFirstPayDate, FirstCycleDateAtLeast21DaysAhead)
{
    const QDate base(2009, 1, 2); // a Friday of the biweekly grid
    // 25 March 2011 is on the grid.
    EXPECT_EQ(zor_first_paydate(base, 26, QDate(2011, 3, 4)), QDate(2011, 3, 25));
    // Exactly 20 days ahead is too soon: the next grid date.
    EXPECT_EQ(zor_first_paydate(base, 26, QDate(2011, 3, 5)), QDate(2011, 4, 8));
    EXPECT_EQ(zor_first_paydate(base, 27, QDate(2011, 3, 10)), QDate(2011, 4, 8));
    // A stored date far enough ahead is itself the first.
    EXPECT_EQ(zor_first_paydate(QDate(2011, 6, 3), 26, QDate(2011, 3, 10)), QDate(2011, 6, 3));
    EXPECT_EQ(zor_first_paydate(base, 52, QDate(2011, 3, 10)), QDate(2011, 4, 1));
    // Semi-monthly from a 15th.
    EXPECT_EQ(zor_first_paydate(QDate(2011, 1, 15), 24, QDate(2011, 1, 1)), QDate(2011, 1, 30));
    EXPECT_EQ(zor_first_paydate(QDate(2011, 1, 15), 24, QDate(2011, 2, 5)), QDate(2011, 2, 28));
    // Late December: the first date offered is in January.
    EXPECT_EQ(zor_first_paydate(QDate(2010, 1, 8), 26, QDate(2010, 12, 20)), QDate(2011, 1, 21));
}

TEST(ZorFirstPayDate, MissingStoredDateOrCycleGivesNoDate)
{
    EXPECT_FALSE(zor_first_paydate(std::nullopt, 26, QDate(2011, 3, 10)).has_value());
    EXPECT_FALSE(zor_first_paydate(QDate(), 26, QDate(2011, 3, 10)).has_value());
    EXPECT_FALSE(zor_first_paydate(QDate(2009, 1, 2), 12, QDate(2011, 3, 10)).has_value());
    EXPECT_EQ(zor_missing_paydate_message(26), "No pay date is stored for the Biweekly pay cycle.");
    EXPECT_EQ(zor_missing_paydate_message(24),
              "No pay date is stored for the Semi-Monthly pay cycle.");
}

TEST(ZorPayDateList, SemiMonthlyRunsThroughFebruary28)
{
    for (int year : {2011, 2012}) {
        const QList<QDate> d = zor_paydates(QDate(year, 1, 30), 24, year);
        ASSERT_EQ(d.size(), 23) << year;
        EXPECT_EQ(d[0], QDate(year, 1, 30));
        EXPECT_EQ(d[1], QDate(year, 2, 15));
        EXPECT_EQ(d[2], QDate(year, 2, 28));
        EXPECT_EQ(d[3], QDate(year, 3, 15));
        EXPECT_EQ(d.last(), QDate(year, 12, 30));
    }
    // Across the turn of a year.
    const QList<QDate> d = zor_paydates(QDate(2011, 12, 15), 24, 2012);
    EXPECT_EQ(d.size(), 26);
    EXPECT_EQ(d[2], QDate(2012, 1, 15));
}

TEST(ZorMaxPeriod, CountsTheRealPayDatesToTheEndOfTheLastYear)
{
    struct Case {
        QDate start;
        int nperiods, lastYear, count;
    };
    const Case cases[] = {
        // Election a year ago, retirement far: 1, 15, 29 December, then 26 dates.
        {{2010, 12, 1}, 26, 2011, 29},
        // Retirement next year or the window's last year: this year's dates only.
        {{2010, 12, 1}, 26, 2010, 3},
        // A year of 27 biweekly or 53 weekly dates counts in full.
        {{2004, 1, 2}, 27, 2004, 27},
        {{2004, 1, 2}, 53, 2004, 53},
        {{2004, 1, 2}, 26, 2006, 27 + 26 + 26},
        // Semi-monthly: 24 a full year.
        {{2011, 1, 15}, 24, 2013, 72},
        {{2011, 12, 30}, 24, 2011, 1},
        // A first date after the last year leaves nothing.
        {{2012, 1, 6}, 26, 2011, 0},
        // A cycle without a step has no dates.
        {{2011, 1, 15}, 12, 2013, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString() + " / " +
                     std::to_string(c.nperiods));
        EXPECT_EQ(zor_maxperiod(c.start, c.nperiods, c.lastYear), c.count);
    }
}

TEST(ZorStartDate, RefusedDatesSayWhy)
{
    // First election in 2010, retirement far off: the window runs to 2012.
    const QList<QDate> offered = zor_paydates(QDate(2011, 1, 21), 26, 2012);
    EXPECT_TRUE(zor_check_startdate(QDate(2011, 1, 21), offered, 2010, 2012).isEmpty());
    EXPECT_TRUE(zor_check_startdate(QDate(2011, 12, 23), offered, 2010, 2012).isEmpty());
    EXPECT_EQ(zor_check_startdate(QDate(2012, 1, 13), offered, 2010, 2012),
              "Select a ZOR deduction commencement date no later than 1 year into the future.");
    // Election two years back: this year only.
    EXPECT_EQ(zor_check_startdate(QDate(2011, 1, 21), offered, 2010, 2010),
              "Select a ZOR deduction commencement date in or before 2010.");
    // Typed dates off the cycle, or before the first date offered.
    EXPECT_EQ(zor_check_startdate(QDate(2011, 1, 22), offered, 2010, 2012),
              "Please select a paydate from the pull down menu.");
    EXPECT_EQ(zor_check_startdate(QDate(2011, 1, 7), offered, 2010, 2012), kZorPickDateMessage);
    EXPECT_EQ(zor_check_startdate(QDate(), offered, 2010, 2012), kZorPickDateMessage);
    EXPECT_EQ(zor_no_dates_message(2010),
              "There is no pay date left for ZOR deductions before the end of 2010.");
}

TEST(ZorPeriodCount, WholeNumberFromOneToTheMaximum)
{
    struct Case {
        const char *text;
        bool accepted;
        int count;
        const char *textAfter;
    };
    const Case cases[] = {
        {"29", true, 29, "29"},   {"1", true, 1, "1"},     {" 12 ", true, 12, " 12 "},
        {"30", false, 0, "30"},   {"0", false, 0, "0"},    {"-3", false, 0, "-3"},
        {"2.5", false, 0, "2.5"}, {"abc", true, 29, "29"}, {"", true, 29, "29"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const ZorPeriods r = zor_check_periods(QString::fromLatin1(c.text), 29);
        EXPECT_EQ(r.accepted, c.accepted);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.text, QLatin1String(c.textAfter));
        EXPECT_EQ(r.message, c.accepted ? QString() : QStringLiteral("Invalid pay periods."));
    }
    // No date left: nothing to put back.
    EXPECT_FALSE(zor_check_periods("x", 0).accepted);
    EXPECT_EQ(get_payperiod(3), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(get_payperiod(0).isEmpty());
}

} // namespace
