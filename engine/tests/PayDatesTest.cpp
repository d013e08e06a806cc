/*
 * Exercises the pay-date helpers: snapping any date onto the semi-monthly pay grid, stepping from
 * one pay date to the next, and looking up rate ids and values in a reference table. It also
 * covers naming pay frequencies and converting between a frequency box index and a period count.
 * Each test feeds fixed inputs and compares against hand-worked results, so the expected values
 * here define the calendar rules the engine keeps.
 */
#include "engine/PayDates.h"
#include "engine/PayFrequency.h"
#include "engine/SharedState.h"
#include "engine/tests/FakeRefData.h"

#include <gtest/gtest.h>

namespace
{

// Days up to the 15th snap to the 15th, later days to the 30th, and the 31st falls back to the
// 30th. The first days of March fall back to February 28, while April 1 moves forward to the 15th.
TEST(SemiMonthlyPayDate, PlacesEachDateOnThe15thOrThe30th)
{
    struct Case {
        QDate in, out;
    };
    const Case cases[] = {
        {{2011, 3, 1}, {2011, 2, 28}},
        {{2011, 3, 3}, {2011, 2, 28}},
        {{2012, 3, 2}, {2012, 2, 28}},
        {{2011, 3, 4}, {2011, 3, 15}},
        {{2011, 1, 31}, {2011, 1, 30}},
        {{2011, 4, 15}, {2011, 4, 15}},
        {{2011, 4, 16}, {2011, 4, 30}},
        {{2011, 4, 1}, {2011, 4, 15}},
        {{2011, 12, 31}, {2011, 12, 30}},
        // February has no 30th: its second pay date is the 28th, in leap years too.
        {{2011, 2, 16}, {2011, 2, 28}},
        {{2011, 2, 28}, {2011, 2, 28}},
        {{2012, 2, 29}, {2012, 2, 28}},
        {{2012, 2, 16}, {2012, 2, 28}},
    };
    for (const Case &c : cases) {
        // The trace names the input date in ISO form, so a failing row in the loop can be
        // identified.
        SCOPED_TRACE(c.in.toString(Qt::ISODate).toStdString());
        const QDate d = get_semidate(c.in);
        // Validity is checked on its own, so an invalid result fails plainly rather than only as
        // an unequal date.
        EXPECT_TRUE(d.isValid());
        EXPECT_EQ(d, c.out);
    }
}

// February 15 plus 15 days is March 2 in 2011, which snaps back to February 28. February 28 plus
// 15 days is March 15, so February still takes its two pay dates.
TEST(SemiMonthlyPayDate, StepsOfFifteenDaysWalkTheCycleThroughAYear)
{
    // From January 15 on, each step of 15 days lands on the next pay date: 24 in a year.
    for (int year : {2011, 2012}) {
        QDate d(year, 1, 15);
        // January 15 itself is the first of the 24 dates.
        int count = 1;
        while (true) {
            const QDate next = get_semidate(d.addDays(15));
            ASSERT_TRUE(next.isValid());
            // A step that snapped to the same or an earlier date would loop forever, so this stops
            // the test instead.
            ASSERT_GT(next, d);
            // The loop ends on the first date in the next year, leaving d on the year's last pay
            // date.
            if (next.year() != year) break;
            EXPECT_TRUE(next.day() == 15 || next.day() == 30 ||
                        (next.month() == 2 && next.day() == 28))
                << next.toString(Qt::ISODate).toStdString();
            d = next;
            ++count;
        }
        EXPECT_EQ(count, 24) << year;
        EXPECT_EQ(d, QDate(year, 12, 30));
    }
}

// Rates are stored as text and compared as numbers. Rows 2 and 4 both hold six, written as "6.0"
// and "6", so the lookup has to pick the first match.
class RateLookup : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Each row is rate text, id, then a label.
        ref.rateRows = {{QStringLiteral("4"), 1, QStringLiteral("Conservative")},
                        {QStringLiteral("6.0"), 2, QStringLiteral("Moderate")},
                        {QStringLiteral("5.5"), 3, QStringLiteral("Growth")},
                        {QStringLiteral("6"), 4, QStringLiteral("Again six")}};
    }
    FakeRefData ref;
};

TEST_F(RateLookup, IdOfARate)
{
    EXPECT_EQ(get_rateid(ref, QStringLiteral(" 6")), "2"); // first row whose number is 6
    EXPECT_EQ(get_rateid(ref, QStringLiteral("5.5")), "3");
    EXPECT_EQ(get_rateid(ref, QStringLiteral("4")), "1");
    EXPECT_EQ(get_rateid(ref, QStringLiteral("9")), "1"); // no row: the first rate's id
    // Empty text gets the same fallback as an unmatched rate.
    EXPECT_EQ(get_rateid(ref, QStringLiteral("")), "1");
}

TEST_F(RateLookup, RateOfAnId)
{
    EXPECT_EQ(get_rateval(ref, QStringLiteral("3")), "5.5");
    // The value comes back in plain number form, "6", not as the stored "6.0".
    EXPECT_EQ(get_rateval(ref, QStringLiteral("2")), "6");
    EXPECT_EQ(get_rateval(ref, QStringLiteral(" 1")), "4");
    EXPECT_EQ(get_rateval(ref, QStringLiteral("9")), "0");
}

// With no rows, both lookups fall back to their defaults, "1" and "0".
TEST(RateLookupEmpty, AnEmptyRateTableGivesTheDefaults)
{
    FakeRefData ref;
    EXPECT_EQ(get_rateid(ref, QStringLiteral("6")), "1");
    EXPECT_EQ(get_rateval(ref, QStringLiteral("1")), "0");
}

// The counts 27 and 53 share the names of 26 and 52. Every count not listed, including negatives,
// gives an empty name.
TEST(PayFrequencyName, NamesTheCountsOffered)
{
    const std::pair<int, const char *> cases[] = {
        {1, "Annually"},  {12, "Monthly"},  {24, "Semi-Monthly"},
        {26, "Biweekly"}, {27, "Biweekly"}, {52, "Weekly"},
        {53, "Weekly"},   {0, ""},          {2, ""},
        {25, ""},         {-26, ""},
    };
    for (const auto &[n, name] : cases)
        EXPECT_EQ(get_payfreq(n), QString::fromLatin1(name)) << n;
    // The overload reads the count from nperiods.
    SharedState s;
    s.nperiods = 27;
    EXPECT_EQ(get_payfreq(s), "Biweekly");
}

} // namespace

namespace
{

// Counts 26 and 27 add 14 days and 52 and 53 add 7, so 2010-12-24 plus 14 is 2011-01-07. Count 24
// moves along the 15th/30th grid across month and year ends.
TEST(PayDateStep, StepsEachSupportedCycle)
{
    struct Case {
        int nperiods;
        QDate from, next;
    };
    const Case cases[] = {
        {26, {2010, 12, 24}, {2011, 1, 7}},
        {27, {2004, 1, 2}, {2004, 1, 16}},
        {52, {2009, 12, 30}, {2010, 1, 6}},
        {53, {2004, 12, 31}, {2005, 1, 7}},
        // Semi-monthly stays on the 15th / 30th grid, with February 28 in every year.
        {24, {2011, 1, 30}, {2011, 2, 15}},
        {24, {2011, 2, 15}, {2011, 2, 28}},
        {24, {2012, 2, 15}, {2012, 2, 28}},
        {24, {2012, 2, 28}, {2012, 3, 15}},
        {24, {2011, 12, 30}, {2012, 1, 15}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nperiods);
        EXPECT_EQ(next_paydate(c.from, c.nperiods), c.next);
    }
    EXPECT_EQ(pay_daystep(24), 15);
    EXPECT_EQ(pay_daystep(26), 14);
    EXPECT_EQ(pay_daystep(27), 14);
    EXPECT_EQ(pay_daystep(52), 7);
    EXPECT_EQ(pay_daystep(53), 7);
}

// Counts 1 and 12 have names but no day step here, so they give no next date, just as counts with
// no name do. An invalid start date also gives an invalid result.
TEST(PayDateStep, CyclesWithoutAStepGiveNoDate)
{
    for (int n : {0, 1, 12, 25, 54}) {
        EXPECT_EQ(pay_daystep(n), 0) << n;
        EXPECT_FALSE(next_paydate(QDate(2011, 1, 15), n).isValid()) << n;
    }
    EXPECT_FALSE(next_paydate(QDate(), 26).isValid());
}

// Boxes 0 to 4 are weekly, biweekly, semi-monthly, monthly and annual. The year decides between 52
// and 53, or 26 and 27, and both counts map back to the same box.
TEST(PayFrequencyBoxes, EachBoxStandsForItsCountAndBack)
{
    // box, periods in an ordinary year, periods in 2004
    const int cases[][3] = {{0, 52, 53}, {1, 26, 27}, {2, 24, 24}, {3, 12, 12}, {4, 1, 1}};
    for (const auto &[box, ordinary, y2004] : cases) {
        EXPECT_EQ(periods_of_box(box, 2005), ordinary) << box;
        EXPECT_EQ(periods_of_box(box, 2004), y2004) << box;
        EXPECT_EQ(box_of_periods(ordinary), box) << ordinary;
        EXPECT_EQ(box_of_periods(y2004), box) << y2004;
    }
    // Box indexes outside 0 to 4 give 0 periods, and unknown counts give box -1.
    EXPECT_EQ(periods_of_box(-1, 2005), 0);
    EXPECT_EQ(periods_of_box(5, 2005), 0);
    for (int n : {0, 2, 25, 54, -26})
        EXPECT_EQ(box_of_periods(n), -1) << n;
}

} // namespace
