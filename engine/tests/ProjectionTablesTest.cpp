#include "engine/ProjectionTables.h"
#include "engine/FutureValue.h"
#include "engine/PayDates.h"

#include <QRandomGenerator>
#include <cmath>
#include <gtest/gtest.h>

using namespace projection;

namespace
{

ProjectionInput regular(double deferral, double balance, int years)
{
    ProjectionInput in;
    in.rates = {"4", "6", "8", "10"};
    in.chosen = {true, true, true, true};
    in.nowtotamt = deferral;
    in.curbal = balance;
    in.curage = 40;
    in.retireage = 40 + years;
    in.nperiods = 26;
    in.today = QDate(2011, 6, 10);
    return in;
}

// The standard future value of end-of-period payments, period by period, in cents.
double deferralValue(double annualPercent, int nperiods, int years, double pmt)
{
    const double r = annualPercent * 0.01 / nperiods;
    double v = 0;
    for (int i = 0; i < nperiods * years; ++i)
        v = v * (1 + r) + pmt;
    return std::round(v * 100) / 100;
}

double balanceValue(double annualPercent, int years, double balance)
{
    double v = balance;
    for (int d = 0; d < years * 365; ++d)
        v *= 1 + annualPercent * 0.01 / 365;
    return std::round(v * 100) / 100;
}

// ---- future ---------------------------------------------------------------------------------

// The rates in id order whatever order the rows are stored in; an id outside 1 to 4 is not
// projected, a missing id leaves its place empty, the first row of a repeated id counts.
TEST(RatesById, PlacesEachRateByItsId)
{
    const QList<RateRow> stored = {{"8", 4, " d"}, {"3", 1, " a"}, {"99", 7, ""},
                                   {"5", 2, " b"}, {"4", 1, " x"}, {"1", 0, ""}};
    const std::array<RateRow, RateRow::kCount> byId = projection::rates_by_id(stored);
    const char *rates[] = {"3", "5", "", "8"};
    const char *marks[] = {" a", " b", "", " d"};
    for (int k = 0; k < RateRow::kCount; ++k) {
        EXPECT_EQ(byId[k].rate, QLatin1String(rates[k])) << k;
        EXPECT_EQ(byId[k].ratemark, QLatin1String(marks[k])) << k;
    }
    EXPECT_EQ(byId[0].rateid, 1);
    EXPECT_EQ(byId[3].rateid, 4);
}

TEST(FutureTable, WorkedExampleColumnByColumn)
{
    const Projection p = new_table(regular(100, 10000, 2));
    ASSERT_EQ(p.future.size(), 2);
    EXPECT_EQ(p.future[0].years, 1);
    EXPECT_EQ(p.future[1].years, 2);
    EXPECT_DOUBLE_EQ(*p.future[0].rt[1], 2676.40);
    EXPECT_DOUBLE_EQ(*p.future[1].rt[1], 5518.11);
    EXPECT_DOUBLE_EQ(*p.future[0].rt_c[1], 10618.31);
    EXPECT_DOUBLE_EQ(*p.future[1].rt_c[1], 11274.86);
    for (int k = 0; k < 4; ++k) {
        const double pct = QList<double>{4, 6, 8, 10}[k];
        for (int y = 1; y <= 2; ++y) {
            EXPECT_NEAR(*p.future[y - 1].rt[k], deferralValue(pct, 26, y, 100), 0.0100001);
            EXPECT_NEAR(*p.future[y - 1].rt_c[k], balanceValue(pct, y, 10000), 0.0100001);
            // Rounded to cents.
            EXPECT_DOUBLE_EQ(*p.future[y - 1].rt[k],
                             std::round(*p.future[y - 1].rt[k] * 100) / 100);
        }
    }
    EXPECT_FALSE(p.catchup);
    EXPECT_TRUE(p.zorfuture.isEmpty());
    EXPECT_FALSE(p.ratelist) << "the rate list is left alone when there are years";
    EXPECT_FALSE(p.basepaydate);
}

TEST(FutureTable, AgainstTheStandardFormulaOnRandomCases)
{
    QRandomGenerator rng(4120);
    for (int i = 0; i < 300; ++i) {
        ProjectionInput in = regular(rng.bounded(100000) / 100.0, rng.bounded(50000000) / 100.0,
                                     1 + rng.bounded(45));
        in.nperiods = QList<int>{24, 26, 27, 52, 53}[rng.bounded(5)];
        for (QString &r : in.rates)
            r = QString::number(rng.bounded(1200) / 100.0);
        const Projection p = new_table(in);
        ASSERT_EQ(p.future.size(), in.retireage - in.curage);
        const int y = 1 + rng.bounded(int(p.future.size()));
        const int k = rng.bounded(4);
        const double pct = in.rates[k].toDouble();
        const double want = deferralValue(pct, in.nperiods, y, in.nowtotamt);
        EXPECT_NEAR(*p.future[y - 1].rt[k], want, 0.0100001 + 1e-10 * want);
        const double bal = balanceValue(pct, y, in.curbal);
        EXPECT_NEAR(*p.future[y - 1].rt_c[k], bal, 0.0100001 + 1e-9 * bal);
    }
}

TEST(FutureTable, EdgeCases)
{
    // A rate of 0: what was put in, and the balance unchanged.
    ProjectionInput in = regular(100, 10000, 3);
    in.rates = {"0", "6", "8", "10"};
    Projection p = new_table(in);
    for (int y = 1; y <= 3; ++y) {
        EXPECT_DOUBLE_EQ(*p.future[y - 1].rt[0], 100 * 26 * y);
        EXPECT_DOUBLE_EQ(*p.future[y - 1].rt_c[0], 10000);
    }

    // Only rate 3 chosen: the six other value columns stay empty.
    in.chosen = {false, false, true, false};
    p = new_table(in);
    for (const FutureRow &row : p.future) {
        for (int k : {0, 1, 3}) {
            EXPECT_FALSE(row.rt[k]);
            EXPECT_FALSE(row.rt_c[k]);
        }
        EXPECT_TRUE(row.rt[2] && row.rt_c[2]);
    }

    // No balance: the balance columns hold 0; no deferral: the deferral columns hold 0.
    p = new_table(regular(100, 0, 2));
    EXPECT_EQ(*p.future[1].rt_c[3], 0);
    p = new_table(regular(0, 500, 2));
    EXPECT_EQ(*p.future[1].rt[3], 0);

    // One year.
    p = new_table(regular(100, 0, 1));
    ASSERT_EQ(p.future.size(), 1);
    EXPECT_DOUBLE_EQ(*p.future[0].rt[1], 2676.40);

    // 27 pay periods (a year with one more biweekly payday).
    in = regular(100, 0, 1);
    in.nperiods = 27;
    p = new_table(in);
    EXPECT_NEAR(*p.future[0].rt[1], deferralValue(6, 27, 1, 100), 0.0100001);
    EXPECT_GT(*p.future[0].rt[1], 2700);

    // A rate text that does not begin with a number counts as 0; a leading number is taken.
    in = regular(100, 1000, 1);
    in.rates = {"abc", "6.5 %", " 7", ""};
    p = new_table(in);
    EXPECT_DOUBLE_EQ(*p.future[0].rt[0], 2600);
    EXPECT_NEAR(*p.future[0].rt_c[1], balanceValue(6.5, 1, 1000), 0.0100001);
    EXPECT_NEAR(*p.future[0].rt_c[2], balanceValue(7, 1, 1000), 0.0100001);
}

TEST(FutureTable, RetirementThisYearWritesNoRowsAndListsTheRates)
{
    ProjectionInput in = regular(100, 1000, 0);
    in.rates = {" 4", "6 ", "7.5", "10"};
    const Projection p = new_table(in);
    EXPECT_TRUE(p.future.isEmpty());
    ASSERT_TRUE(p.ratelist);
    EXPECT_EQ(*p.ratelist, "4%,6%,7.5%,10%,");
}

// ---- zorfuture ------------------------------------------------------------------------------

ZorSheetRow deduction(QDate paydate, double amount, int flag = 0)
{
    ZorSheetRow r;
    r.paydate = paydate;
    r.payamount = amount;
    r.Flag = flag;
    r.Year = paydate.year();
    return r;
}

QList<ZorSheetRow> schedule(QDate first, int nperiods, int count, double amount)
{
    QList<ZorSheetRow> out;
    QDate d = first;
    for (int i = 0; i < count; ++i) {
        out.append(deduction(d, amount));
        d = next_paydate(d, nperiods);
    }
    return out;
}

ProjectionInput withCatchup(QList<ZorSheetRow> rows, int years)
{
    ProjectionInput in = regular(100, 0, years);
    in.zorcontrib = 1; // any total: the schedule holds the amounts
    in.zorstartdate = rows.isEmpty() ? QDate() : rows.first().paydate;
    in.zorsheet = rows;
    in.cyclePaydate = QDate(2011, 1, 14);
    return in;
}

TEST(ZorFutureTable, ASmallScheduleValuedByHand)
{
    // Today 10 June 2011, biweekly from 14 January: the first pay date is 17 June.
    QList<ZorSheetRow> rows = schedule({2011, 7, 1}, 26, 3, 100);
    rows.append(deduction(QDate(2011, 8, 12), 50, 1));
    ProjectionInput in = withCatchup(rows, 3);
    in.rates = {"6", "0", "8", "10"};
    in.chosen = {true, true, false, false};
    const Projection p = new_table(in);
    ASSERT_TRUE(p.catchup);
    ASSERT_EQ(p.zorfuture.size(), 3);
    EXPECT_EQ(p.basepaydate, QDate(2011, 1, 14));

    const double zr = 0.06 / 26, dr = 0.06 / 365;
    const double grow = 1 + dr;
    // Window 1 runs from 17 June 2011 to 16 June 2012: three deductions ending 29 July grown
    // to 31 December (155 days), the cut one from 12 August (141 days), then 1 January to
    // 16 June 2012 (167 days).
    const double pass1 =
        100 * (1 + (1 + zr) + (1 + zr) * (1 + zr)) * std::pow(grow, 155) + 50 * std::pow(grow, 141);
    const double year1 = pass1 * std::pow(grow, 167);
    EXPECT_NEAR(*p.zorfuture[0].rt[0], year1, 1e-9);
    EXPECT_NEAR(*p.zorfuture[1].rt[0], year1 * std::pow(grow, 365), 1e-9);
    EXPECT_NEAR(*p.zorfuture[2].rt[0], year1 * std::pow(grow, 730), 1e-9);
    // At 0 % the value is what was paid in.
    EXPECT_DOUBLE_EQ(*p.zorfuture[0].rt[1], 350);
    EXPECT_DOUBLE_EQ(*p.zorfuture[2].rt[1], 350);
    for (const CatchupFutureRow &r : p.zorfuture) {
        EXPECT_DOUBLE_EQ(r.yearamt, 350) << "counted once, whatever the number of rates";
        EXPECT_FALSE(r.rt[2] || r.rt[3]);
    }
    EXPECT_EQ(p.zorfuture[2].years, 3);
}

TEST(ZorFutureTable, AScheduleThatEndedGrowsAYearAtATime)
{
    // One deduction of 1000 on the first pay date; from year 2 on the schedule has ended.
    QList<ZorSheetRow> rows = {deduction(QDate(2011, 6, 17), 1000)};
    ProjectionInput in = withCatchup(rows, 4);
    in.rates = {"6", "6", "6", "6"};
    const Projection p = new_table(in);
    for (int y = 2; y <= 4; ++y) {
        EXPECT_NEAR(*p.zorfuture[y - 1].rt[0] / *p.zorfuture[y - 2].rt[0],
                    std::pow(1 + 0.06 / 365, 365), 1e-12);
        EXPECT_EQ(p.zorfuture[y - 1].yearamt, 1000);
    }
    EXPECT_NEAR(1000 * std::pow(1 + 0.06 / 365, 365), 1061.83, 0.005);
}

// A first pay date in late December and a first deduction in January: the January deductions
// lie inside the first projection year and are valued there.
TEST(ZorFutureTable, LateDecemberStartLosesNoDeduction)
{
    ProjectionInput in = withCatchup(schedule({2012, 1, 13}, 26, 5, 200), 3);
    in.today = QDate(2011, 12, 20); // first pay date: 30 December 2011
    in.rates = {"0", "5", "0", "0"};
    const Projection p = new_table(in);
    ASSERT_EQ(p.zorfuture.size(), 3);
    EXPECT_DOUBLE_EQ(*p.zorfuture[0].rt[0], 1000);
    EXPECT_DOUBLE_EQ(p.zorfuture[0].yearamt, 1000);
    EXPECT_GT(*p.zorfuture[0].rt[1], 1000);
    EXPECT_DOUBLE_EQ(*p.zorfuture[2].rt[0], 1000);
}

TEST(ZorFutureTable, DeductionsNotYetBegunLeaveTheYearAtZero)
{
    // First pay date 17 June 2011; deductions from 6 July 2012, in the second window.
    ProjectionInput in = withCatchup(schedule({2012, 7, 6}, 26, 4, 100), 3);
    in.rates = {"0", "6", "0", "0"};
    const Projection p = new_table(in);
    EXPECT_EQ(*p.zorfuture[0].rt[0], 0);
    EXPECT_EQ(*p.zorfuture[0].rt[1], 0);
    EXPECT_EQ(p.zorfuture[0].yearamt, 0);
    EXPECT_DOUBLE_EQ(*p.zorfuture[1].rt[0], 400);
    EXPECT_DOUBLE_EQ(p.zorfuture[1].yearamt, 400);
}

// A window that starts on 1 January lies in one calendar year: valued once.
TEST(ZorFutureTable, AWindowStartingOnJanuaryFirstIsValuedOnce)
{
    ProjectionInput in = withCatchup(schedule({2012, 1, 6}, 52, 4, 100), 2);
    in.nperiods = 52;
    in.cyclePaydate = QDate(2012, 1, 1);
    in.today = QDate(2011, 12, 28);
    in.rates = {"0", "6", "0", "0"};
    const Projection p = new_table(in);
    EXPECT_DOUBLE_EQ(*p.zorfuture[0].rt[0], 400);
    EXPECT_DOUBLE_EQ(p.zorfuture[0].yearamt, 400);
    const double zr = 0.06 / 52, dr = 0.06 / 365;
    const double annuity = 100 * (1 + (1 + zr) + std::pow(1 + zr, 2) + std::pow(1 + zr, 3));
    // The last deduction is on 27 January; the window ends on 31 December.
    EXPECT_NEAR(*p.zorfuture[0].rt[1], annuity * std::pow(1 + dr, 339), 1e-9);
}

TEST(ZorFutureTable, NoCatchupTotalOrNoScheduleWritesNoCatchupRows)
{
    ProjectionInput in = withCatchup(schedule({2011, 7, 1}, 26, 3, 100), 3);
    in.zorcontrib = 0;
    Projection p = new_table(in);
    EXPECT_FALSE(p.catchup);
    EXPECT_TRUE(p.zorfuture.isEmpty());
    EXPECT_FALSE(p.basepaydate);

    in = withCatchup({}, 3);
    p = new_table(in);
    EXPECT_TRUE(p.catchup) << "the old catch-up rows are still replaced";
    EXPECT_TRUE(p.zorfuture.isEmpty());
    EXPECT_EQ(p.future.size(), 3);
}

// Random schedules of every cycle: at 0 % every year's value is the running total of the
// deductions valued; every deduction inside the horizon is valued exactly once; the running
// total never decreases and does not depend on the rates chosen.
TEST(ZorFutureTable, EveryDeductionIsValuedOnceOnRandomSchedules)
{
    QRandomGenerator rng(4121);
    const int cycles[] = {24, 26, 27, 52, 53};
    for (int i = 0; i < 400; ++i) {
        const int nperiods = cycles[rng.bounded(5)];
        const QDate today = QDate(2005, 1, 1).addDays(rng.bounded(365 * 25));
        const QDate base(2011, 1, 14);
        const QDate payStart = get_paystart(base, nperiods, today);
        // The first deduction a few pay dates after the first pay date.
        QDate d = payStart;
        for (int k = rng.bounded(30); k > 0; --k)
            d = next_paydate(d, nperiods);
        QList<ZorSheetRow> rows;
        const int count = 1 + rng.bounded(70);
        double total = 0;
        for (int k = 0; k < count; ++k) {
            const QDate next = next_paydate(d, nperiods);
            const bool lastOfYear = next.year() != d.year() || k == count - 1;
            const double amount = lastOfYear && rng.bounded(2) ? 37.25 : 250;
            rows.append(deduction(d, amount, amount == 37.25 ? 1 : 0));
            total += amount;
            d = next;
        }
        ProjectionInput in = withCatchup(rows, 1 + rng.bounded(8));
        in.nperiods = nperiods;
        in.cyclePaydate = base;
        in.today = today;
        in.rates = {"0", "5", "9", "0"};
        const Projection all = new_table(in);
        in.chosen = {false, false, true, false};
        const Projection one = new_table(in);

        const int years = in.retireage - in.curage;
        ASSERT_EQ(all.zorfuture.size(), years);
        double previous = 0;
        double inHorizon = 0;
        const QDate horizonEnd = same_day_in_year(payStart, payStart.year() + years).addDays(-1);
        for (const ZorSheetRow &z : rows)
            if (z.paydate <= horizonEnd) inHorizon += z.payamount;
        for (int y = 0; y < years; ++y) {
            const CatchupFutureRow &r = all.zorfuture[y];
            EXPECT_NEAR(*r.rt[0], r.yearamt, 1e-6) << i << " year " << y + 1;
            EXPECT_NEAR(*r.rt[3], r.yearamt, 1e-6);
            EXPECT_GE(r.yearamt, previous);
            EXPECT_GE(*r.rt[1] + 1e-9, r.yearamt) << "growth never loses money";
            EXPECT_EQ(one.zorfuture[y].yearamt, r.yearamt);
            EXPECT_EQ(*one.zorfuture[y].rt[2], *r.rt[2]);
            previous = r.yearamt;
        }
        EXPECT_NEAR(all.zorfuture.last().yearamt, inHorizon, 1e-6) << i;
        EXPECT_LE(inHorizon, total + 1e-9);
    }
}

TEST(ZorFutureTable, OneWindowByItself)
{
    const QList<ZorSheetRow> rows = {deduction(QDate(2011, 3, 4), 100),
                                     deduction(QDate(2011, 3, 18), 100)};
    double paid = 0;
    // Nothing on or after the start: the value comes back as it was, nothing is counted.
    EXPECT_EQ(get_zorfv(500, {2011, 4, 1}, {2012, 3, 31}, rows, 0.01, 0.001, &paid), 500);
    EXPECT_EQ(paid, 0);
    // At 0 % the window adds what it holds.
    EXPECT_DOUBLE_EQ(get_zorfv(500, {2011, 3, 1}, {2012, 2, 29}, rows, 0, 0, &paid), 700);
    EXPECT_EQ(paid, 200);
}

} // namespace
