/*
 * Checks set_paychart, which turns the results in a SharedState into the chart's title, legend,
 * colours, plan name, row captions and grid. The grid has one row per column (current, desired),
 * whose first cell is the row label and whose other cells are the bar values. Each test builds the
 * state by hand from engineResults, so no pay engine runs. set_paychart also writes the deferral
 * totals totdefer and totdefer1 back into the state, which is why the tests pass a live state and
 * read it afterwards. The catchUp flag adds the catch-up column to the grid, the legend and the
 * title.
 */
#include "comparison/PayChart.h"

#include "engine/SharedState.h"
#include "testsupport/CaseNames.h"

#include <gtest/gtest.h>

namespace
{

// The worked paycheck's results as the engine leaves them (biweekly, 52,000 a year).
SharedState engineResults()
{
    // gross is 52,000 / 26 = 2,000. With the commuter 100 taken off, the 457 base is 1,900, so 5 %
    // gives the 95 and 10 % gives the 190 that the grid must show.
    SharedState s;
    s.annsalary = 52000;
    s.nperiods = 26;
    s.gross = 2000;
    s.commute = 100;
    s.velrate = 5;
    s.velrate1 = 10;
    s.selplan = QStringLiteral("10000");
    s.fica_med = 104.525;
    s.newfica = 26.825;
    s.oldtax = 317.65;
    s.newtax = 295.80;
    s.oldnet = 1312.825;
    s.newnet = 1317.375;
    return s;
}

// The two codes of a case differ only in the fourth character. Sharing one expectation shows that
// the 403(b) character changes neither the plan name nor the row texts.
struct PlanCodeCase {
    const char *codes[2]; // with the 403(b) character 1 and 0
    const char *planName;
    const char *current; // row text under the current bars
    const char *desired;
};

// Percentages: 457 5 -> 10, pre-tax 401(k) 3 -> 4, Roth 401(k) 2 -> 2.5, Roth 457 1 -> 0.
const PlanCodeCase kPlanCodes[] = {
    {{"11110", "11100"},
     "457 & 401(k) Plan",
     "457 - 5.0%; Pretax 401k - 3.0%; Roth 401k - 2.0%",
     "457 - 10.0%; Pretax 401k - 4.0%; Roth 401k - 2.5%"},
    {{"11010", "11000"},
     "457 & 401(k) Plan",
     "457 - 5.0%; Pretax 401k - 3.0%",
     "457 - 10.0%; Pretax 401k - 4.0%"},
    {{"10110", "10100"},
     "457 & Roth 401(k) Plan",
     "457 - 5.0%; Roth 401k - 2.0%",
     "457 - 10.0%; Roth 401k - 2.5%"},
    {{"01110", "01100"},
     "401(k) Plan",
     "Pretax 401k - 3.0%; Roth 401k - 2.0%",
     "Pretax 401k - 4.0%; Roth 401k - 2.5%"},
    {{"10010", "10000"}, "457 Plan", "457 - 5.0%", "457 - 10.0%"},
    {{"01010", "01000"}, "401(k) Plan", "Pretax 401k - 3.0%", "Pretax 401k - 4.0%"},
    {{"00110", "00100"}, "Roth 401(k) Plan", "Roth 401k - 2.0%", "Roth 401k - 2.5%"},
    {{"00010", "00000"}, "", "", ""},
    {{"11111", "11101"},
     "457 & 401(k) Plan",
     "457 - 5.0%; Pretax 401k - 3.0%; Roth 401k - 2.0%; Roth 457 - 1.0%",
     "457 - 10.0%; Pretax 401k - 4.0%; Roth 401k - 2.5%; Roth 457 - 0.0%"},
    {{"11011", "11001"},
     "457 & 401(k) Plan",
     "457 - 5.0%; Pretax 401k - 3.0%; Roth 457 - 1.0%",
     "457 - 10.0%; Pretax 401k - 4.0%; Roth 457 - 0.0%"},
    {{"10111", "10101"},
     "457 & Roth 401(k)/457 Plan",
     "457 - 5.0%; Roth 401k - 2.0%; Roth 457 - 1.0%",
     "457 - 10.0%; Roth 401k - 2.5%; Roth 457 - 0.0%"},
    {{"01111", "01101"},
     "401(k) Plan and Roth 457",
     "Pretax 401k - 3.0%; Roth 401k - 2.0%; Roth 457 - 1.0%",
     "Pretax 401k - 4.0%; Roth 401k - 2.5%; Roth 457 - 0.0%"},
    {{"10011", "10001"}, "457 Plan", "457 - 5.0%; Roth 457 - 1.0%", "457 - 10.0%; Roth 457 - 0.0%"},
    {{"01011", "01001"},
     "401(k) Plan and Roth 457",
     "Pretax 401k - 3.0%; Roth 457 - 1.0%",
     "Pretax 401k - 4.0%; Roth 457 - 0.0%"},
    {{"00111", "00101"},
     "Roth 401(k)/457 Plan",
     "Roth 401k - 2.0%; Roth 457 - 1.0%",
     "Roth 401k - 2.5%; Roth 457 - 0.0%"},
    {{"00011", "00001"}, "Roth 457", "Roth 457 - 1.0%", "Roth 457 - 0.0%"},
};

TEST(PayChart, EveryPlanCodeNamesItsPlansAndRowTexts)
{
    int seen = 0;
    // The sixteen cases cover all sixteen settings of the other four characters, so the two codes
    // per case reach all 32 five-character codes.
    for (const PlanCodeCase &p : kPlanCodes) {
        for (const char *code : p.codes) {
            SCOPED_TRACE(code);
            SharedState s = engineResults();
            s.selplan = QString::fromLatin1(code);
            s.rate401k = 3;
            s.rate401k1 = 4;
            s.rothrate = 2;
            s.rothrate1 = 2.5;
            s.roth457rate = 1;
            s.roth457rate1 = 0;
            const PayChart chart = set_paychart(s, false);
            EXPECT_EQ(chart.planName, p.planName);
            EXPECT_EQ(chart.rowText[0], p.current);
            EXPECT_EQ(chart.rowText[1], p.desired);
            // The marker line is its fixed prefix followed by the plan name, so an empty plan name
            // leaves the prefix alone.
            EXPECT_EQ(chart.mark, QStringLiteral("*VEL: Velmont Plan  = ") + p.planName);
            ++seen;
        }
    }
    // Counting the runs confirms that the loops reached every code rather than stopping early.
    EXPECT_EQ(seen, 32);
}

TEST(PayChart, PlainChartGridTitleAndGross)
{
    SharedState s = engineResults();
    const PayChart chart = set_paychart(s, false);
    // Twenty-six periods read as Biweekly, and the gross shows with a thousands separator and two
    // decimals.
    EXPECT_EQ(chart.title, "Biweekly Paycheck Comparison Chart");
    EXPECT_EQ(chart.gross, "Gross Income: $2,000.00");
    EXPECT_EQ(chart.mark1, "");
    EXPECT_EQ(chart.legend, QStringList({"VEL*", "FICA&Medicare", "Income Tax", "Netpay"}));
    ASSERT_EQ(chart.grid.size(), 2);
    // Each grid row holds label, deferral, FICA and Medicare, income tax and net pay, in legend
    // order. The deferrals are 5 % and 10 % of 1,900.
    const QVariantList current{QStringLiteral("*VEL Current Deferral(%)"), 95.0, 104.525, 317.65,
                               1312.825};
    const QVariantList desired{QStringLiteral("*VEL Desired Deferral(%)"), 190.0, 26.825, 295.80,
                               1317.375};
    ASSERT_EQ(chart.grid[0].size(), 5);
    ASSERT_EQ(chart.grid[1].size(), 5);
    EXPECT_EQ(chart.grid[0][0].toString(), current[0].toString());
    EXPECT_EQ(chart.grid[1][0].toString(), desired[0].toString());
    for (int c = 1; c < 5; ++c) {
        EXPECT_DOUBLE_EQ(chart.grid[0][c].toDouble(), current[c].toDouble()) << c;
        EXPECT_DOUBLE_EQ(chart.grid[1][c].toDouble(), desired[c].toDouble()) << c;
    }
    // The totals are read from s after the call, because set_paychart stores them in the state.
    EXPECT_DOUBLE_EQ(s.totdefer, 95.0);
    EXPECT_DOUBLE_EQ(s.totdefer1, 190.0);
    // Colours run in legend order, so index 3 is the Netpay bar in the plain chart.
    EXPECT_EQ(chart.colours[0], QColor(255, 0, 0));
    EXPECT_EQ(chart.colours[3], QColor(255, 255, 0));
}

TEST(PayChart, CatchUpChartAddsTheCatchUpColumn)
{
    SharedState s = engineResults();
    s.zorperamt = 100;
    s.newtax = 272.80;
    s.newnet = 1240.375;
    const PayChart chart = set_paychart(s, true);
    EXPECT_EQ(chart.title, "Biweekly Paycheck Comparison Chart With ZOR**");
    EXPECT_EQ(chart.mark1, "**ZOR: Zorvance");
    EXPECT_EQ(chart.legend,
              QStringList({"VEL*", "ZOR**", "FICA&Medicare", "Income Tax", "Netpay"}));
    EXPECT_EQ(chart.colours[1], QColor(255, 128, 255));
    ASSERT_EQ(chart.grid[0].size(), 6);
    // The catch-up column sits at index 2, after the deferral, and pushes tax and net pay to 4 and
    // 5. The current row has no catch-up (0), and the desired row carries zorperamt (100).
    EXPECT_DOUBLE_EQ(chart.grid[0][2].toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(chart.grid[1][2].toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(chart.grid[1][4].toDouble(), 272.80);
    EXPECT_DOUBLE_EQ(chart.grid[1][5].toDouble(), 1240.375);
}

TEST(PayChart, TotalsAddTheFourPercentagePlansButNot403b)
{
    SharedState s = engineResults();
    s.selplan = QStringLiteral("11111");
    // The base is gross less pension less commuter: 2,000 − 100 − 100 = 1,800. Current is 90 + 36
    // + 18 + 9 = 153; desired is 180 + 0 + 0 + 54 = 234.
    s.pension = 100;     // base = 2000 - 100 - 100 = 1800
    s.velrate = 5;       // 90
    s.rate401k = 2;      // 36
    s.rothrate = 1;      // 18
    s.roth457rate = 0.5; // 9
    s.velrate1 = 10, s.rate401k1 = 0, s.rothrate1 = 0, s.roth457rate1 = 3; // 180 + 54
    s.amt403b = 0;
    const PayChart without = set_paychart(s, false);
    EXPECT_DOUBLE_EQ(s.totdefer, 153.0);
    EXPECT_DOUBLE_EQ(s.totdefer1, 234.0);
    s.amt403b = 500;
    const PayChart with = set_paychart(s, false);
    // Raising amt403b from 0 to 500 leaves every grid cell unchanged, because 403(b) is a fixed
    // amount outside the percentage totals.
    EXPECT_EQ(with.grid, without.grid);
}

TEST(PayChart, ShortPlanCodeAndNoPayPeriodsDoNotFail)
{
    SharedState s = engineResults();
    s.selplan.clear();
    s.nperiods = 0;
    const PayChart chart = set_paychart(s, false);
    EXPECT_EQ(chart.planName, "");
    EXPECT_EQ(chart.rowText[0], "");
    // The gross shows as $0.00 with no pay periods, even though s.gross stays 2,000.
    EXPECT_EQ(chart.gross, "Gross Income: $0.00");
    // With no periods the period word is empty, leaving the title's leading space.
    EXPECT_EQ(chart.title, " Paycheck Comparison Chart");
}

} // namespace
