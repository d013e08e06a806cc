#include "engine/ZorSchedule.h"

#include "engine/Numbers.h"
#include "engine/PayDates.h"
#include "engine/PlanLimits.h"
#include "engine/ZorPayDates.h"

#include <gtest/gtest.h>
#include <random>

namespace
{

ZorScheduleInput biweekly(QDate start, double perPeriod, double total)
{
    ZorScheduleInput in;
    in.zorstartdate = start;
    in.zorperamt = perPeriod;
    in.zorcontrib = total;
    in.zorstartyr = start.year();
    in.retireyr = start.year() + 20;
    in.nperiods = 26;
    return in;
}

double sumOf(const QList<ZorSheetRow> &rows)
{
    qint64 c = 0;
    for (const ZorSheetRow &r : rows)
        c += qint64(std::llround(r.payamount * 100));
    return double(c) / 100;
}

QList<ZorSheetRow> yearRows(const QList<ZorSheetRow> &rows, int year)
{
    QList<ZorSheetRow> out;
    for (const ZorSheetRow &r : rows)
        if (r.Year == year) out << r;
    return out;
}

// What every schedule must hold: ascending dates on the cycle, payorder 1, 2, 3 … per year,
// the regular amount on every row but a year's flagged last one, no zero row, each year within
// its limit, and the rows adding up to what was placed.
void expectWellFormed(const ZorSchedule &s, const ZorScheduleInput &in)
{
    int expectedOrder = 1;
    int lastYear = 0;
    const double regular = num::round_to(in.zorperamt, 2);
    for (qsizetype i = 0; i < s.rows.size(); ++i) {
        const ZorSheetRow &r = s.rows[i];
        SCOPED_TRACE(i);
        if (r.Year != lastYear) {
            expectedOrder = 1;
            lastYear = r.Year;
        }
        EXPECT_EQ(r.payorder, expectedOrder++);
        EXPECT_EQ(r.paydate.year(), r.Year);
        if (i > 0) {
            EXPECT_LT(s.rows[i - 1].paydate, r.paydate);
        }
        EXPECT_GT(r.payamount, 0);
        const bool lastOfYear = i + 1 == s.rows.size() || s.rows[i + 1].Year != r.Year;
        if (r.Flag == 1) {
            EXPECT_TRUE(lastOfYear);
        } else {
            EXPECT_DOUBLE_EQ(r.payamount, regular);
        }
    }
    for (const ZorSheetRow &r : s.rows) {
        EXPECT_LE(sumOf(yearRows(s.rows, r.Year)), r.goal + 1e-9);
    }
    EXPECT_DOUBLE_EQ(sumOf(s.rows), s.placed);
    EXPECT_NEAR(s.placed + s.unplaced, num::round_to(in.zorcontrib, 2), 1e-9);
}

TEST(ZorScheduleBuild, TotalUsedUpWithinTheFirstYear)
{
    const ZorScheduleInput in = biweekly(QDate(2005, 1, 7), 250, 6000);
    const ZorSchedule s = add_zorsheet(in);
    ASSERT_EQ(s.rows.size(), 24);
    for (const ZorSheetRow &r : s.rows) {
        EXPECT_EQ(r.payamount, 250);
        EXPECT_EQ(r.Flag, 0);
        EXPECT_EQ(r.Year, 2005);
        EXPECT_EQ(r.yeartime, 0);
        EXPECT_EQ(r.goal, 14000);
    }
    EXPECT_EQ(s.rows.last().paydate, QDate(2005, 11, 25));
    EXPECT_EQ(s.placed, 6000);
    EXPECT_EQ(s.unplaced, 0);
    expectWellFormed(s, in);
}

TEST(ZorScheduleBuild, RemainderBelowOneDeductionEndsFlagged)
{
    const ZorScheduleInput in = biweekly(QDate(2011, 1, 7), 300, 1000);
    const ZorSchedule s = add_zorsheet(in);
    ASSERT_EQ(s.rows.size(), 4);
    const double amounts[] = {300, 300, 300, 100};
    const int flags[] = {0, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.rows[i].payamount, amounts[i]);
        EXPECT_EQ(s.rows[i].Flag, flags[i]);
        EXPECT_EQ(s.rows[i].paydate, QDate(2011, 1, 7).addDays(14 * i));
    }
    expectWellFormed(s, in);

    // A total of exactly whole deductions flags nothing; a total below one deduction gives one
    // flagged row.
    ZorSchedule t = add_zorsheet(biweekly(QDate(2011, 1, 7), 250, 1000));
    ASSERT_EQ(t.rows.size(), 4);
    EXPECT_EQ(t.rows.last().Flag, 0);
    t = add_zorsheet(biweekly(QDate(2011, 1, 7), 300, 120));
    ASSERT_EQ(t.rows.size(), 1);
    EXPECT_EQ(t.rows[0].payamount, 120);
    EXPECT_EQ(t.rows[0].Flag, 1);
}

TEST(ZorScheduleBuild, YearlyLimitCutsTheYearAndTheRestGoesOnNextYear)
{
    // 2005 limit 14,000 at 600: 23 × 600 and 200 flagged; 12,000 left for 2006.
    const ZorScheduleInput in = biweekly(QDate(2005, 1, 7), 600, 26000);
    const ZorSchedule s = add_zorsheet(in);
    const QList<ZorSheetRow> y1 = yearRows(s.rows, 2005);
    ASSERT_EQ(y1.size(), 24);
    EXPECT_EQ(y1[22].payamount, 600);
    EXPECT_EQ(y1[23].payamount, 200);
    EXPECT_EQ(y1[23].Flag, 1);
    EXPECT_EQ(y1[23].payorder, 24);
    const QList<ZorSheetRow> y2 = yearRows(s.rows, 2006);
    ASSERT_EQ(y2.size(), 20);
    EXPECT_EQ(y2[0].payorder, 1);
    EXPECT_EQ(y2[0].paydate, QDate(2006, 1, 6)); // the same 14-day rhythm
    EXPECT_EQ(y2[0].yeartime, 24);
    EXPECT_EQ(y2[0].goal, 15000);
    EXPECT_EQ(y2.last().Flag, 0);
    EXPECT_EQ(s.unplaced, 0);
    expectWellFormed(s, in);
}

TEST(ZorScheduleBuild, LimitReachedExactlyLeavesNoZeroRowAndNoFlag)
{
    // 2002 limit 11,000 at 500: 22 deductions reach it exactly.
    const ZorScheduleInput in = biweekly(QDate(2002, 1, 4), 500, 20000);
    const ZorSchedule s = add_zorsheet(in);
    const QList<ZorSheetRow> y1 = yearRows(s.rows, 2002);
    ASSERT_EQ(y1.size(), 22);
    for (const ZorSheetRow &r : y1) {
        EXPECT_EQ(r.payamount, 500);
        EXPECT_EQ(r.Flag, 0);
    }
    const QList<ZorSheetRow> y2 = yearRows(s.rows, 2003);
    ASSERT_EQ(y2.size(), 18);
    EXPECT_EQ(y2[0].payorder, 1);
    EXPECT_EQ(y2[0].paydate, QDate(2003, 1, 3));
    EXPECT_EQ(y2[0].yeartime, 22);
    expectWellFormed(s, in);
}

TEST(ZorScheduleBuild, ACutNeverPassesTheRemainingTotal)
{
    // 2002 at 600: after 18 deductions 200 of the limit is left but only 100 of the total.
    const ZorScheduleInput in = biweekly(QDate(2002, 1, 4), 600, 10900);
    const ZorSchedule s = add_zorsheet(in);
    ASSERT_EQ(s.rows.size(), 19);
    EXPECT_EQ(s.rows.last().payamount, 100);
    EXPECT_EQ(s.rows.last().Flag, 1);
    EXPECT_EQ(s.placed, 10900);
    expectWellFormed(s, in);
}

TEST(ZorScheduleBuild, AnAmountAboveTheLimitTakesTheWholeLimitEachYear)
{
    const ZorScheduleInput in = biweekly(QDate(2005, 1, 7), 20000, 30000);
    const ZorSchedule s = add_zorsheet(in);
    ASSERT_EQ(s.rows.size(), 3);
    EXPECT_EQ(s.rows[0].payamount, 14000);
    EXPECT_EQ(s.rows[1].payamount, 15000);
    EXPECT_EQ(s.rows[2].payamount, 1000);
    for (const ZorSheetRow &r : s.rows) {
        EXPECT_EQ(r.Flag, 1);
        EXPECT_EQ(r.payorder, 1);
    }
    EXPECT_EQ(s.rows[2].Year, 2007);
    expectWellFormed(s, in);
}

TEST(ZorScheduleBuild, RoundingRemainderJoinsTheLastDeduction)
{
    // 7,500 over 26: 25 × 288.46 and a last deduction of 288.50, flagged.
    const ZorScheduleInput in = biweekly(QDate(2011, 1, 7), 7500.0 / 26, 7500);
    const ZorSchedule s = add_zorsheet(in);
    ASSERT_EQ(s.rows.size(), 26);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(s.rows[i].payamount, 288.46) << i;
    EXPECT_EQ(s.rows[25].payamount, 288.5);
    EXPECT_EQ(s.rows[25].Flag, 1);
    EXPECT_EQ(s.placed, 7500);
    expectWellFormed(s, in);

    // 2,000 over 3 is 666.67 rounded up: the last deduction is the smaller remainder.
    ZorSchedule t = add_zorsheet(biweekly(QDate(2011, 1, 7), 2000.0 / 3, 2000));
    ASSERT_EQ(t.rows.size(), 3);
    EXPECT_EQ(t.rows[1].payamount, 666.67);
    EXPECT_EQ(t.rows[2].payamount, 666.66);
    EXPECT_EQ(t.rows[2].Flag, 1);
    // 10,000 over 30 runs into the next year; the ten cents left by rounding join the last.
    t = add_zorsheet(biweekly(QDate(2011, 1, 7), 10000.0 / 30, 10000));
    ASSERT_EQ(t.rows.size(), 30);
    EXPECT_EQ(yearRows(t.rows, 2012).size(), 4);
    EXPECT_EQ(t.rows[28].payamount, 333.33);
    EXPECT_EQ(t.rows.last().payamount, 333.43);
    EXPECT_EQ(t.rows.last().Flag, 1);
    EXPECT_EQ(t.placed, 10000);

    // An amount typed to the cent has no rounding remainder: the last cent gets its own row.
    t = add_zorsheet(biweekly(QDate(2011, 1, 7), 333.33, 1000));
    ASSERT_EQ(t.rows.size(), 4);
    EXPECT_EQ(t.rows.last().payamount, 0.01);
    EXPECT_EQ(t.rows.last().Flag, 1);
}

// A rounding remainder that the year's limit cannot take is not moved to another year: the
// schedule ends at the limit and says that rounding is the cause.
TEST(ZorScheduleBuild, RoundingRemainderThatWouldPassTheLimitEndsTheSchedule)
{
    // 2011 only (the window began in 2009); 16,500.01 over the three December pay dates is
    // 5,500.00 each with a cent left, and 3 × 5,500.00 is the 2011 limit itself.
    ZorScheduleInput in = biweekly(QDate(2011, 12, 2), 16500.01 / 3, 16500.01);
    in.zorstartyr = 2009;
    const ZorSchedule s = add_zorsheet(in);
    ASSERT_EQ(s.rows.size(), 3);
    for (const ZorSheetRow &r : s.rows) {
        EXPECT_EQ(r.payamount, 5500);
        EXPECT_EQ(r.Flag, 0);
    }
    EXPECT_EQ(s.placed, 16500);
    EXPECT_EQ(s.unplaced, 0.01);
    EXPECT_EQ(s.roundingYear, 2011);
    EXPECT_EQ(zor_rounding_message(s.placed, s.roundingYear),
              "Your ZOR total is limited to $16,500.00: what rounding the amount per pay period "
              "to whole cents leaves would pass the 2011 limit.");
    expectWellFormed(s, in);

    // With a window that goes on, the cents are still not carried into the next year.
    in.zorstartyr = 2011;
    const ZorSchedule t = add_zorsheet(in);
    EXPECT_EQ(t.rows.size(), 3);
    EXPECT_EQ(t.roundingYear, 2011);
    EXPECT_EQ(t.unplaced, 0.01);

    // A cent below the limit and the limit takes it: the last deduction carries the cent.
    const ZorSchedule u = add_zorsheet(biweekly(QDate(2011, 12, 2), 16499.02 / 3, 16499.02));
    ASSERT_EQ(u.rows.size(), 3);
    EXPECT_EQ(u.rows.last().payamount, 5499.68);
    EXPECT_EQ(u.rows.last().Flag, 1);
    EXPECT_EQ(u.roundingYear, 0);
    EXPECT_EQ(u.placed, 16499.02);
}

// Amounts of a few cents: rounding to cents moves each deduction by a large share of itself,
// yet deductions go on at the regular amount while something remains, and only what rounding
// down to cents left over (less than a cent for each deduction made) joins the last.
TEST(ZorScheduleBuild, CentAmountsGoOnAtTheRegularAmountToTheEnd)
{
    struct Case {
        double total;
        int count;
        int rows;       // deductions laid out
        double regular; // every deduction but the last
        double last;    // the last deduction
        int lastFlag;
    };
    const Case cases[] = {
        {1.73, 48, 43, 0.04, 0.05, 1}, // 43 × 0.04 leaves 0.01, which joins the last
        {0.90, 32, 30, 0.03, 0.03, 0}, // 30 × 0.03 is exactly 0.90
        {1.30, 32, 32, 0.04, 0.06, 1}, // rounded down: 32 × 0.04 leaves 0.02
        {0.44, 10, 10, 0.04, 0.08, 1}, // rounded down 0.4 cent a deduction: 0.04 joins the last
        {1.00, 48, 48, 0.02, 0.06, 1}, // rounded down: 47 × 0.02 and a last 0.06
        {0.10, 3, 3, 0.03, 0.04, 1},   // rounded down: the cent left joins the last
        {2.00, 3, 3, 0.67, 0.66, 1},   // rounded up: the last is the smaller remainder
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " over " << c.count);
        const ZorScheduleInput in = biweekly(QDate(2011, 1, 7), c.total / c.count, c.total);
        const ZorSchedule s = add_zorsheet(in);
        ASSERT_EQ(s.rows.size(), c.rows);
        for (int i = 0; i + 1 < c.rows; ++i) {
            EXPECT_EQ(s.rows[i].payamount, c.regular) << i;
            EXPECT_EQ(s.rows[i].Flag, 0) << i;
        }
        EXPECT_EQ(s.rows.last().payamount, c.last);
        EXPECT_EQ(s.rows.last().Flag, c.lastFlag);
        EXPECT_EQ(s.placed, c.total);
        EXPECT_EQ(s.unplaced, 0);
        expectWellFormed(s, in);
    }
}

// The rule over many elections of the schedule entry page (the total spread over a number of
// deductions, the amount kept to its fractions of a cent), all within one year's limit: the
// rows add up to the total to the cent; every row but the last is the regular amount; a last
// row above it carries only a rounding remainder below one deduction; a last row below it is
// more than rounding could leave; never more rows than pay dates.
TEST(ZorScheduleBuild, RandomSpreadTotalsKeepTheRegularAmountToTheLastDeduction)
{
    std::mt19937 rng(5721);
    for (int n = 0; n < 2000; ++n) {
        const int count = 1 + int(rng() % 78);
        // Mostly small totals, where the cents matter most; some up to 10,000.00.
        const qint64 totalCents =
            rng() % 4 == 0 ? 1 + qint64(rng() % 1000000) : 1 + qint64(rng() % (qint64(count) * 20));
        const double total = double(totalCents) / 100;
        const ZorScheduleInput in = biweekly(QDate(2011, 1, 7), total / count, total);
        SCOPED_TRACE(testing::Message() << total << " over " << count);
        const ZorSchedule s = add_zorsheet(in);
        const QList<QDate> dates = zor_paydates(in.zorstartdate, in.nperiods, in.zorstartyr + 2);
        const qint64 regular = std::llround(num::round_to(in.zorperamt, 2) * 100);
        if (regular < 1) {
            EXPECT_TRUE(s.rows.isEmpty()); // below one cent a deduction: nothing to lay out
            continue;
        }
        ASSERT_FALSE(s.rows.isEmpty());
        EXPECT_LE(s.rows.size(), dates.size());
        qint64 sum = 0;
        for (const ZorSheetRow &r : s.rows)
            sum += std::llround(r.payamount * 100);
        if (s.unplaced == 0) {
            EXPECT_EQ(sum, totalCents);
        } else {
            // Only when every pay date was used.
            EXPECT_EQ(s.rows.size(), dates.size());
            EXPECT_EQ(sum + std::llround(s.unplaced * 100), totalCents);
        }
        for (qsizetype i = 0; i + 1 < s.rows.size(); ++i)
            ASSERT_EQ(std::llround(s.rows[i].payamount * 100), regular) << "row " << i;
        const qint64 last = std::llround(s.rows.last().payamount * 100);
        const double drift = std::fabs(in.zorperamt * 100 - double(regular));
        const qsizetype rows = s.rows.size();
        if (last > regular) {
            // Less than a cent for each deduction made, and only what rounding down left.
            EXPECT_LE(last - regular, std::llround(double(rows) * drift));
            EXPECT_LT(last - regular, rows);
            EXPECT_EQ(s.rows.last().Flag, 1);
        } else if (last < regular) {
            EXPECT_GT(last, std::llround(double(rows - 1) * drift))
                << "a remainder rounding explains joins the deduction before it";
            EXPECT_EQ(s.rows.last().Flag, 1);
        } else {
            EXPECT_EQ(s.rows.last().Flag, 0);
        }
        expectWellFormed(s, in);
    }
}

TEST(ZorScheduleBuild, YearsStopAtTheWindowAndBeforeRetirement)
{
    // First election 2011, retirement far: 2011, 2012, 2013.
    ZorScheduleInput in = biweekly(QDate(2011, 1, 7), 1000, 100000);
    ZorSchedule s = add_zorsheet(in);
    EXPECT_EQ(s.rows.last().Year, 2013);
    EXPECT_EQ(s.placed, 16500 * 3);
    EXPECT_EQ(s.unplaced, 100000 - 16500 * 3);
    expectWellFormed(s, in);

    // Retirement one year after the first deduction year: that year only.
    in.retireyr = 2012;
    s = add_zorsheet(in);
    EXPECT_EQ(s.rows.last().Year, 2011);
    EXPECT_EQ(s.placed, 16500);
    // Retirement two years after: two years.
    in.retireyr = 2013;
    s = add_zorsheet(in);
    EXPECT_EQ(s.rows.last().Year, 2012);
    // Retirement in the first year: nothing.
    in.retireyr = 2011;
    s = add_zorsheet(in);
    EXPECT_TRUE(s.rows.isEmpty());
    EXPECT_EQ(s.unplaced, 100000);

    // Election two years back: only this year, even though it starts mid-year.
    in = biweekly(QDate(2011, 6, 3), 1000, 100000);
    in.zorstartyr = 2009;
    s = add_zorsheet(in);
    EXPECT_EQ(s.rows.last().Year, 2011);
    EXPECT_EQ(s.rows.size(), 16);

    // First election in December 2010 whose first deduction is in January: 2011 and 2012.
    in = biweekly(QDate(2011, 1, 21), 1000, 100000);
    in.zorstartyr = 2010;
    s = add_zorsheet(in);
    EXPECT_EQ(s.rows.first().Year, 2011);
    EXPECT_EQ(s.rows.last().Year, 2012);
}

TEST(ZorScheduleBuild, CyclesKeepTheirRhythmAcrossYears)
{
    // Biweekly from June continues in January on the same 14-day rhythm.
    ZorScheduleInput in = biweekly(QDate(2011, 6, 3), 500, 10000);
    ZorSchedule s = add_zorsheet(in);
    const QList<ZorSheetRow> y2 = yearRows(s.rows, 2012);
    ASSERT_FALSE(y2.isEmpty());
    EXPECT_EQ(y2[0].paydate, QDate(2012, 1, 13));
    expectWellFormed(s, in);

    // A weekly 2004 holds 53 pay dates.
    in = biweekly(QDate(2004, 1, 2), 100, 10000);
    in.nperiods = 53;
    s = add_zorsheet(in);
    EXPECT_EQ(yearRows(s.rows, 2004).size(), 53);
    EXPECT_EQ(yearRows(s.rows, 2004).last().paydate, QDate(2004, 12, 31));
    EXPECT_EQ(yearRows(s.rows, 2005).size(), 47);
    EXPECT_EQ(yearRows(s.rows, 2005).first().paydate, QDate(2005, 1, 7));
    expectWellFormed(s, in);

    // Biweekly 27 in 2004.
    in.nperiods = 27;
    in.zorcontrib = 2700;
    s = add_zorsheet(in);
    EXPECT_EQ(yearRows(s.rows, 2004).size(), 27);

    // Semi-monthly from February 28: March 15 next; the 30th after the 15th.
    in = biweekly(QDate(2012, 2, 28), 100, 500);
    in.nperiods = 24;
    s = add_zorsheet(in);
    ASSERT_EQ(s.rows.size(), 5);
    const QDate dates[] = {
        {2012, 2, 28}, {2012, 3, 15}, {2012, 3, 30}, {2012, 4, 15}, {2012, 4, 30}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s.rows[i].paydate, dates[i]);
    // Semi-monthly over the turn of the year.
    in = biweekly(QDate(2011, 12, 15), 100, 400);
    in.nperiods = 24;
    s = add_zorsheet(in);
    ASSERT_EQ(s.rows.size(), 4);
    EXPECT_EQ(s.rows[2].paydate, QDate(2012, 1, 15));
    EXPECT_EQ(s.rows[2].payorder, 1);
}

TEST(ZorScheduleBuild, NothingToLayOut)
{
    EXPECT_TRUE(add_zorsheet(biweekly(QDate(2011, 1, 7), 250, 0)).rows.isEmpty());
    EXPECT_TRUE(add_zorsheet(biweekly(QDate(2011, 1, 7), 0, 1000)).rows.isEmpty());
    EXPECT_TRUE(add_zorsheet(biweekly(QDate(2011, 1, 7), 0.004, 1000)).rows.isEmpty());
    ZorScheduleInput in = biweekly(QDate(2011, 1, 7), 250, 1000);
    in.nperiods = 12;
    ZorSchedule s = add_zorsheet(in);
    EXPECT_TRUE(s.rows.isEmpty());
    EXPECT_EQ(s.unplaced, 1000);
    in = biweekly(QDate(), 250, 1000);
    EXPECT_TRUE(add_zorsheet(in).rows.isEmpty());
    EXPECT_EQ(zor_placed_message(49500),
              "Your ZOR total is limited to $49,500.00 by the yearly limits and the pay dates "
              "left.");
}

TEST(ZorScheduleBuild, RandomElectionsKeepEveryRuleOfTheSchedule)
{
    std::mt19937 rng(20111);
    const int cycles[] = {24, 26, 27, 52, 53};
    for (int n = 0; n < 2000; ++n) {
        ZorScheduleInput in;
        const int thisyr = 2000 + int(rng() % 30);
        in.zorstartyr = thisyr - int(rng() % 3);
        in.retireyr = thisyr + 1 + int(rng() % 5);
        in.nperiods = cycles[rng() % 5];
        const QDate base(thisyr, 1 + int(rng() % 12), in.nperiods == 24 ? 15 : 1 + int(rng() % 28));
        in.zorstartdate =
            *zor_first_paydate(base, in.nperiods, QDate(thisyr, 1, 1).addDays(int(rng() % 365)));
        const int lastYear = zor_last_year(in.zorstartyr, in.retireyr);
        if (in.zorstartdate.year() > lastYear) continue; // refused before a schedule is built
        in.zorcontrib = double(rng() % 6000000) / 100;   // up to 60,000.00
        const int count = 1 + int(rng() % 100);
        in.zorperamt = rng() % 2 ? in.zorcontrib / count : double(1 + rng() % 2000000) / 100;
        SCOPED_TRACE(n);
        const ZorSchedule s = add_zorsheet(in);
        expectWellFormed(s, in);
        const qint64 regular = std::llround(num::round_to(in.zorperamt, 2) * 100);
        int expectYear = in.zorstartdate.year();
        for (const ZorSheetRow &r : s.rows) {
            if (r.Year != expectYear) {
                EXPECT_EQ(r.Year, expectYear + 1);
                expectYear = r.Year;
            }
            EXPECT_LE(r.Year, std::min(in.zorstartdate.year() + 2, lastYear));
            EXPECT_EQ(r.goal, get_yearlimit(r.Year));
            // Only a rounding remainder of a few cents can lift a deduction above the amount.
            EXPECT_LE(std::llround(r.payamount * 100), regular + count);
        }
        if (s.unplaced > 0) {
            // Nothing left out while a year had room and pay dates.
            QDate first = in.zorstartdate;
            for (int y = in.zorstartdate.year();
                 y <= std::min(in.zorstartdate.year() + 2, lastYear); ++y) {
                while (first.year() < y)
                    first = next_paydate(first, in.nperiods);
                const QList<ZorSheetRow> rows = yearRows(s.rows, y);
                const bool full =
                    std::llround(sumOf(rows) * 100) == std::llround(get_yearlimit(y) * 100);
                const bool allDates = rows.size() == zor_paydates(first, in.nperiods, y).size();
                EXPECT_TRUE(full || allDates) << y;
            }
        }
    }
}

TEST(ZorScheduleYears, RetirementInsideTheWindowShortensTheYearsShown)
{
    struct Case {
        int retireage, zorstartyr;
        int yrslost;
        const char *y0, *y1, *y2;
    };
    // Born 1950, first deduction in 2011.
    const Case cases[] = {
        {80, 2011, 0, "2011", "2012", "2013"},
        {63, 2011, 1, "2011", "2012", ""},
        {62, 2011, 2, "2011", "", ""},
        {61, 2011, 3, "", "", ""},
        {60, 2011, 0, "", "", ""},
        {80, 2010, 0, "2011", "2012", ""},
        {80, 2009, 0, "2011", "", ""},
        {80, 2008, 0, "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.retireage) + " / " + std::to_string(c.zorstartyr));
        const ZorYears y = get_threeyear(1950, c.retireage, QDate(2011, 3, 4), c.zorstartyr);
        EXPECT_EQ(y.retireyr, 1950 + c.retireage);
        EXPECT_EQ(y.firstYear, 2011);
        EXPECT_EQ(y.yrslost, c.yrslost);
        EXPECT_EQ(y.message.isEmpty(), c.yrslost == 0);
        EXPECT_EQ(y.lblzoryear[0], QLatin1String(c.y0));
        EXPECT_EQ(y.lblzoryear[1], QLatin1String(c.y1));
        EXPECT_EQ(y.lblzoryear[2], QLatin1String(c.y2));
    }
    EXPECT_EQ(chk_lock_message(2012),
              "Your retirement year is in 2012. You may not use ZOR in the same year in which you "
              "retire.");
}

// The worksheet's example: 23 × 600 and 200 in 2005, 20 × 600 in 2006.
ZorSchedule twoYearExample()
{
    return add_zorsheet(biweekly(QDate(2005, 1, 7), 600, 26000));
}

TEST(ZorScheduleSummary, GridByYearWithTheCutLineBelow)
{
    const ZorSchedule s = twoYearExample();
    const ZorSummary sum = get_zorlabel(s.rows, QDate(2005, 1, 7));
    EXPECT_EQ(sum.years[0].dedyear, 2005);
    EXPECT_EQ(sum.years[0].dedcount, 24);
    EXPECT_EQ(sum.years[0].dednum, 23);
    EXPECT_EQ(sum.years[0].dedamt, 600);
    EXPECT_EQ(sum.years[0].cutnum, 24);
    EXPECT_EQ(sum.years[0].cutamt, 200);
    EXPECT_EQ(sum.years[0].dedtotal, 14000);
    EXPECT_EQ(sum.years[1].dedcount, 20);
    EXPECT_EQ(sum.years[2].dedcount, 0);
    EXPECT_EQ(sum.totalCount, 44);
    EXPECT_EQ(sum.grandTotal, 26000);

    const ZorSummaryLabels l = zor_summary_labels(sum);
    EXPECT_EQ(l.lblnumber[0], "24");
    EXPECT_EQ(l.lbltimes[0], "No.1 ~ No.23");
    EXPECT_EQ(l.lblamount[0], "$600.00");
    EXPECT_EQ(l.lbltimes[3], "No.24");
    EXPECT_EQ(l.lblamount[3], "$200.00");
    EXPECT_EQ(l.lbltotal[0], "$14,000.00");
    EXPECT_EQ(l.lblnumber[1], "20");
    EXPECT_EQ(l.lbltimes[1], "No.25 ~ No.44");
    EXPECT_EQ(l.lblamount[1], "$600.00");
    EXPECT_EQ(l.lbltotal[1], "$12,000.00");
    EXPECT_TRUE(l.lbltimes[4].isEmpty());
    EXPECT_TRUE(l.lblamount[4].isEmpty());
    EXPECT_TRUE(l.lblnumber[2].isEmpty());
    EXPECT_TRUE(l.lbltimes[2].isEmpty());
    EXPECT_TRUE(l.lbltotal[2].isEmpty());
    EXPECT_EQ(l.lblnumber[3], "44");
    EXPECT_EQ(l.lbltotal[3], "$26,000.00");
}

TEST(ZorScheduleSummary, ReportRowByYear)
{
    const ZorSchedule s = twoYearExample();
    const ZorScheduleReport r = add_RptSheet(s.rows, QDate(2004, 12, 1));
    EXPECT_EQ(r.paydate, "1/7/2005");
    EXPECT_EQ(r.yr[0], "2005");
    EXPECT_EQ(r.payno[0], "24");
    EXPECT_EQ(r.numpayd[0], "No.1-No.23");
    EXPECT_EQ(r.numpaydl[0], "No.24");
    EXPECT_EQ(r.eachpay[0], "$600.00");
    EXPECT_EQ(r.eachpayl[0], "$200.00");
    EXPECT_EQ(r.yrpay[0], "14000");
    EXPECT_EQ(r.yrgoal[0], "$14,000.00");
    EXPECT_EQ(r.yr[1], "2006");
    EXPECT_EQ(r.payno[1], "20");
    EXPECT_EQ(r.numpayd[1], "No.25-No.44");
    EXPECT_TRUE(r.numpaydl[1].isEmpty());
    EXPECT_TRUE(r.eachpayl[1].isEmpty());
    EXPECT_EQ(r.yrpay[1], "12000");
    EXPECT_EQ(r.yrgoal[1], "$15,000.00");
    EXPECT_TRUE(r.yr[2].isEmpty());
    EXPECT_EQ(r.payno[2], "0");
    EXPECT_TRUE(r.numpayd[2].isEmpty());
    EXPECT_TRUE(r.eachpay[2].isEmpty());
    EXPECT_TRUE(r.yrpay[2].isEmpty());
    EXPECT_TRUE(r.yrgoal[2].isEmpty());
    EXPECT_EQ(r.paynototal, "44");
    EXPECT_EQ(r.yrpaytotal, "$26,000.00");
}

TEST(ZorScheduleSummary, SingleAndTwoDeductionYears)
{
    // 2011: 16,500 at 8,000: 8,000, 8,000, 500 flagged. 2012: 8,000 and 7,000 flagged …
    // built by hand to show the number texts.
    QList<ZorSheetRow> rows;
    auto add = [&](int order, QDate d, double amt, int flag) {
        ZorSheetRow r;
        r.payorder = order;
        r.paydate = d;
        r.payamount = amt;
        r.Flag = flag;
        r.Year = d.year();
        r.goal = 16500;
        rows << r;
    };
    add(1, {2011, 12, 2}, 300, 0);
    add(2, {2011, 12, 16}, 300, 0);
    add(3, {2011, 12, 30}, 300, 0);
    add(1, {2012, 1, 13}, 300, 0); // a later year with a single regular deduction
    add(1, {2013, 1, 11}, 300, 0); // two deductions, the last one different
    add(2, {2013, 1, 25}, 50, 1);

    const ZorSummaryLabels l = zor_summary_labels(get_zorlabel(rows, QDate(2011, 12, 2)));
    EXPECT_EQ(l.lbltimes[0], "No.1 ~ No.3");
    EXPECT_EQ(l.lbltimes[1], "No.4");
    EXPECT_EQ(l.lbltimes[2], "No.5");
    EXPECT_EQ(l.lbltimes[5], "No.6");
    EXPECT_EQ(l.lblamount[5], "$50.00");
    EXPECT_EQ(l.lbltotal[2], "$350.00");
    EXPECT_EQ(l.lblnumber[3], "6");

    const ZorScheduleReport r = add_RptSheet(rows, QDate(2011, 11, 1));
    EXPECT_EQ(r.numpayd[0], "No.1-No.3");
    EXPECT_EQ(r.numpayd[1], "No.4");
    EXPECT_EQ(r.numpayd[2], "No.5-No.5");
    EXPECT_EQ(r.numpaydl[2], "No.6");
    EXPECT_EQ(r.yrpay[2], "350");
    EXPECT_EQ(r.paynototal, "6");
    EXPECT_EQ(r.yrpaytotal, "$1,550.00");
}

TEST(ZorScheduleSummary, NoScheduleGivesTodayAndEmptyYears)
{
    const ZorScheduleReport r = add_RptSheet({}, QDate(2011, 3, 4));
    EXPECT_EQ(r.paydate, "3/4/2011");
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(r.yr[i].isEmpty());
        EXPECT_EQ(r.payno[i], "0");
        EXPECT_TRUE(r.numpayd[i].isEmpty());
        EXPECT_TRUE(r.yrgoal[i].isEmpty());
    }
    EXPECT_EQ(r.paynototal, "0");
    EXPECT_EQ(r.yrpaytotal, "$0.00");
    const ZorSummaryLabels l = zor_summary_labels(get_zorlabel({}, QDate(2011, 3, 4)));
    EXPECT_TRUE(l.lblnumber[0].isEmpty());
    EXPECT_EQ(l.lblnumber[3], "0");
    EXPECT_EQ(l.lbltotal[3], "$0.00");
}

TEST(ZorScheduleSummary, LimitsNoteAndReportRowYears)
{
    const std::array<QString, 3> shown = {"2011", "2012", ""};
    const ZorLimitNote n = zor_limit_note(shown);
    EXPECT_TRUE(n.shown[0]);
    EXPECT_FALSE(n.shown[2]);
    EXPECT_EQ(n.limit[0], "$16,500");
    EXPECT_EQ(n.year[1], "2012");
    EXPECT_EQ(zor_limit_note({"2006", "", ""}).limit[0], "$15,000");

    const QList<QPair<QString, QVariant>> f = add_zornote(shown);
    const QList<QPair<QString, QVariant>> expected = {
        {"yr1goal", "16500"}, {"yr1", "2011"},  {"yr2goal", "16500"},
        {"yr2", "2012"},      {"yr3goal", "0"}, {"yr3", "0"},
    };
    EXPECT_EQ(f, expected);
}

} // namespace
