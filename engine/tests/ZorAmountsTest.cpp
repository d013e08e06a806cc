/*
 * Tests the functions that turn typed ZOR text into amounts: the amount already contributed, the
 * total to contribute, the per-period amount and its count, and the cap at net pay. Each returns a
 * struct holding the new values, the text to show back, any message and whether focus returns to
 * the field, so the tests need no window.
 */
#include "engine/ZorAmounts.h"

#include <gtest/gtest.h>

namespace
{

TEST(ZorAlreadyContributed, LowersTheTotalOrIsRefused)
{
    // 10,000 allowed, 2,500 already contributed: 7,500 left, whatever total was typed before.
    ZorAlready r = zor_already("2500", 1, 10000, 0);
    // zor_already takes the text, a flag that asks for the amount when it is left at 0, the
    // allowance and a guard; the total left is the allowance less the amount, 10000 − 2500 = 7500.
    EXPECT_EQ(r.text, "2500.00");
    EXPECT_EQ(r.amount, 2500);
    EXPECT_EQ(r.zorcontrib, 7500);
    EXPECT_EQ(r.totalText, "7500.00");
    EXPECT_TRUE(r.askMessage.isEmpty());
    EXPECT_TRUE(r.invalidMessage.isEmpty());
    EXPECT_FALSE(r.focusBack);

    // The allowance or more is refused and the amount goes back to 0.
    for (const char *t : {"10000", "10000.00", "12000"}) {
        // An amount equal to the allowance is refused as well, and the total falls back to the
        // whole 10000.
        r = zor_already(t, 1, 10000, 0);
        EXPECT_EQ(r.invalidMessage, "The data is invalid.") << t;
        EXPECT_EQ(r.text, "0.00");
        EXPECT_EQ(r.zorcontrib, 10000);
        EXPECT_TRUE(r.focusBack);
    }

    // A negative amount loses its sign.
    r = zor_already("-2500", 1, 10000, 0);
    EXPECT_EQ(r.text, "2500.00");
    EXPECT_EQ(r.zorcontrib, 7500);
}

TEST(ZorAlreadyContributed, AnEarlierElectionIsAskedForTheAmountEachTimeItIsLeftAtZero)
{
    // With the flag set, 0 asks for the amount and sends focus back, yet the total 10000 − 0 is
    // still given.
    ZorAlready r = zor_already("0.00", 1, 10000, 0);
    EXPECT_EQ(r.askMessage, "Please input the amount previously contributed to ZOR.");
    EXPECT_TRUE(r.focusBack);
    EXPECT_EQ(r.zorcontrib, 10000); // the total is still worked out
    r = zor_already("0.00", 0, 10000, 0);
    EXPECT_TRUE(r.askMessage.isEmpty());
    EXPECT_FALSE(r.focusBack);
}

TEST(ZorAlreadyContributed, TextThatIsNoNumberBecomesZeroUnderTheGuard)
{
    ZorAlready r = zor_already("abc", 0, 10000, 0);
    EXPECT_TRUE(r.setErrshown);
    EXPECT_EQ(r.text, "0.00");
    EXPECT_TRUE(r.focusBack);
    // With the guard at 1, setErrshown stays false, but the text still falls to 0.00.
    r = zor_already("abc", 0, 10000, 1);
    EXPECT_FALSE(r.setErrshown);
    EXPECT_EQ(r.text, "0.00");
    EXPECT_EQ(r.zorcontrib, 10000);
}

TEST(ZorTotalToContribute, CappedSilentlyAndZeroRefused)
{
    struct Case {
        const char *text;
        const char *after;
        double zorcontrib;
        bool refused;
    };
    // The cap here is 7500. Text above the cap, negative, non-numeric or empty ends at the cap
    // shown with two decimals. Text under a cent such as 0.001 is refused, and its text is left as
    // typed. 1234.567 keeps its text while the total is held to the cent, 1234.57.
    const Case cases[] = {
        {"5000", "5000", 5000, false},
        {"9000", "7500.00", 7500, false},
        {"-9000", "7500.00", 7500, false},
        {"abc", "7500.00", 7500, false},
        {"", "7500.00", 7500, false},
        {"7500.00", "7500.00", 7500, false},
        {"0", "0", 0, true},
        {"0.001", "0.001", 0, true},
        {"1234.567", "1234.567", 1234.57, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const ZorTotal r = zor_total(QString::fromLatin1(c.text), 7500);
        EXPECT_EQ(r.text, QLatin1String(c.after));
        EXPECT_DOUBLE_EQ(r.zorcontrib, c.zorcontrib);
        EXPECT_EQ(r.message, c.refused ? QStringLiteral("The data is invalid.") : QString());
        EXPECT_EQ(r.focusBack, c.refused);
    }
}

TEST(ZorPerPeriodAmount, ExactShareShownToTheCent)
{
    // zorperamt keeps the exact share 7500 / 26 = 288.4615…, and only the text is rounded to
    // 288.46. A count of 0 gives 0 rather than dividing.
    ZorPerPeriod r = get_threeamount(7500, 26);
    EXPECT_EQ(r.text, "288.46");
    EXPECT_DOUBLE_EQ(r.zorperamt, 7500.0 / 26);
    r = get_threeamount(7500, 0);
    EXPECT_EQ(r.zorperamt, 0);
    EXPECT_EQ(r.text, "0.00");
    EXPECT_EQ(get_threeamount(1000, 3).text, "333.33");
}

TEST(ZorPerPeriodAmount, CountCoveringTheTotalIsTheCeilingInCents)
{
    // The count is total over amount in cents, rounded up. 7500 / 288.46 = 26.0002 needs 27, 1000
    // / 333.33 needs 4, and 10.05 / 0.35 = 28.7 needs 29. An amount above the total needs 1. An
    // amount under a cent or a total of 0 gives 0, and 7500 at 0.01 stops at 32767.
    const std::tuple<double, double, int> cases[] = {
        {7500, 500, 15},     {7500, 100, 75},    {1000, 300, 4},  {1000, 333.33, 4},
        {1000, 333.34, 3},   {7500, 288.46, 27}, {7500, 7500, 1}, {7500, 9000, 1},
        {7500, 0.01, 32767}, {7500, 0.004, 0},   {0, 100, 0},     {0.01, 0.01, 1},
        {10.05, 0.35, 29},
    };
    for (const auto &[total, amount, n] : cases)
        EXPECT_EQ(zor_count_for_amount(total, amount), n) << total << " / " << amount;
}

TEST(ZorPerPeriodAmount, TypedAmountSetsTheCountOrShrinksTheTotal)
{
    // 500 a period pays 7,500 in 15 deductions: fewer deductions, the total stays.
    ZorAmountTyped r = zor_amount_typed("500", 288.46, 7500.0 / 26, 7500, 26);
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(r.countChanged);
    EXPECT_FALSE(r.totalChanged);
    EXPECT_EQ(r.zorcount, 15);
    EXPECT_EQ(r.zorperamt, 500);
    EXPECT_EQ(r.zorcontrib, 7500);
    EXPECT_EQ(r.text, "500.00");

    // 100 a period needs 75 deductions, more than the 26 chosen: the total becomes 2,600.
    r = zor_amount_typed("100", 288.46, 7500.0 / 26, 7500, 26);
    EXPECT_TRUE(r.totalChanged);
    EXPECT_FALSE(r.countChanged);
    EXPECT_EQ(r.zorcount, 26);
    EXPECT_EQ(r.zorcontrib, 2600);

    // A remainder needs one more deduction: 1,000 at 300 is 4 deductions.
    r = zor_amount_typed("300", 0, 250, 1000, 4);
    EXPECT_EQ(r.zorcount, 4);
    EXPECT_EQ(r.zorcontrib, 1000);

    // Amounts are taken to the cent.
    r = zor_amount_typed("333.333", 0, 250, 1000, 4);
    EXPECT_EQ(r.zorperamt, 333.33);
    EXPECT_EQ(r.text, "333.33");
    EXPECT_EQ(r.zorcount, 4);
    r = zor_amount_typed("-500", 288.46, 7500.0 / 26, 7500, 26);
    EXPECT_EQ(r.zorperamt, 500);
    EXPECT_EQ(r.zorcount, 15);
}

TEST(ZorPerPeriodAmount, UnchangedOrBelowOneCentChangesNothing)
{
    // Text equal to the amount last shown counts as no change, so the exact 7500 / 26 is not
    // replaced by 288.46.
    ZorAmountTyped r = zor_amount_typed("288.46", 288.46, 7500.0 / 26, 7500, 26);
    EXPECT_FALSE(r.changed);
    EXPECT_DOUBLE_EQ(r.zorperamt, 7500.0 / 26); // the exact share stays
    EXPECT_EQ(r.zorcount, 26);

    // Zero, non-numeric, sub-cent or empty text is refused: the last text comes back and every
    // value stays as it was.
    for (const char *t : {"0", "abc", "0.004", ""}) {
        r = zor_amount_typed(QString::fromLatin1(t), 288.46, 7500.0 / 26, 7500, 26);
        EXPECT_EQ(r.message, "The data is invalid.") << t;
        EXPECT_EQ(r.text, "288.46");
        EXPECT_DOUBLE_EQ(r.zorperamt, 7500.0 / 26);
        EXPECT_EQ(r.zorcount, 26);
        EXPECT_EQ(r.zorcontrib, 7500);
        EXPECT_TRUE(r.focusBack);
    }
}

TEST(ZorPaycheckCap, OnlyFromThePaycheckComparisonAndOnlyAboveTheNetPay)
{
    // The arguments are the source, the typed amount, the net pay, the total, the count and what
    // is left. 400 exceeds the net pay of 300, so the amount is cut to 300 and the total becomes
    // 300 × 26 = 7800.
    ZorOverNet r = over_net(2, 400, 300, 10400, 26, 10400);
    EXPECT_EQ(r.applied, 1);
    EXPECT_EQ(r.message, "The ZOR dollar amount can't exceed your paycheck.");
    EXPECT_EQ(r.zorperamt, 300);
    EXPECT_EQ(r.amountText, "300.00");
    EXPECT_EQ(r.zorcontrib, 7800);
    EXPECT_EQ(r.totalText, "7800.00");
    EXPECT_EQ(over_net(1, 400, 300, 10400, 26, 10400).applied, 1);

    // The menu road has no cap.
    r = over_net(0, 400, 300, 10400, 26, 10400);
    EXPECT_EQ(r.applied, 0);
    EXPECT_EQ(r.zorperamt, 400);
    EXPECT_EQ(r.zorcontrib, 10400);
    EXPECT_TRUE(r.message.isEmpty());

    // Equal to the cent is within the paycheck.
    EXPECT_EQ(over_net(2, 7500.0 / 26, 288.46, 7500, 26, 7500).applied, 0);
    EXPECT_EQ(over_net(2, 288.47, 288.46, 7500, 26, 7500).applied, 1);
    // The net pay is taken to the cent as 123.46, and the total becomes 123.46 × 5 = 617.3.
    r = over_net(2, 1000, 123.456, 5000, 5, 5000);
    EXPECT_EQ(r.zorperamt, 123.46);
    EXPECT_EQ(r.zorcontrib, 617.3);
}

TEST(ZorPaycheckCap, NeverRaisesTheTotalAboveWhatIsLeftOfTheAllowance)
{
    // 47.12 left; 2 deductions at the net pay of 28.37 would be 56.74.
    ZorOverNet r = over_net(1, 37, 28.37, 47.12, 2, 47.12);
    EXPECT_EQ(r.applied, 1);
    EXPECT_EQ(r.message, "The ZOR dollar amount can't exceed your paycheck.");
    EXPECT_DOUBLE_EQ(r.zorcontrib, 47.12);
    EXPECT_DOUBLE_EQ(r.zorperamt, 23.56);
    EXPECT_EQ(r.totalText, "47.12");
    EXPECT_EQ(r.amountText, "23.56");

    // Held to what is left, the exact share stays: 100 over 3 is shown 33.33.
    r = over_net(2, 50, 40, 100, 3, 100);
    EXPECT_DOUBLE_EQ(r.zorcontrib, 100);
    EXPECT_DOUBLE_EQ(r.zorperamt, 100.0 / 3);
    EXPECT_EQ(r.amountText, "33.33");

    // Exactly what is left at the net pay each: the net pay stands.
    r = over_net(2, 50, 40, 120, 3, 120);
    EXPECT_DOUBLE_EQ(r.zorcontrib, 120);
    EXPECT_DOUBLE_EQ(r.zorperamt, 40);
}

} // namespace
