/*
 * Checks what a new SharedState starts with, which fields clear_input resets and which it keeps,
 * and the two small helpers set_ficanote and clear_zordone. Each test builds its own SharedState,
 * so nothing carries from one test to the next.
 */
#include "engine/SharedState.h"

#include <gtest/gtest.h>

namespace
{

TEST(SharedState, StartsEmpty)
{
    SharedState s;
    // The default birthdate is 30 December 1899, and hasBirthdate reports false for that value.
    EXPECT_EQ(s.birthdate, QDate(1899, 12, 30));
    EXPECT_FALSE(s.hasBirthdate());
    EXPECT_EQ(s.nperiods, 0);
    EXPECT_EQ(s.annsalary, 0);
    EXPECT_EQ(s.selplan, QString());
    EXPECT_EQ(s.zorperamt, 0);
    EXPECT_EQ(s.incword, QStringLiteral("increased"));
    EXPECT_EQ(s.decword, QStringLiteral("decreased"));
    EXPECT_EQ(s.qchar, QStringLiteral("\""));
    // amtslack is a float, and 0.2 has no exact binary form, so the check compares within float
    // precision.
    EXPECT_FLOAT_EQ(s.amtslack, 0.2f);
}

// A new comparison clears the first column of the paystub; the other plans, the commuter
// benefit, the pay frequency and the tax status stay for the user to confirm.
TEST(SharedState, ClearInputTouchesOnlyItsList)
{
    SharedState s;
    s.annsalary = 52000;
    s.gross = 2000;
    s.paygross = 2000;
    s.newgross = 1660;
    s.fica_med = 104.5;
    s.newfica = 26.8;
    s.ficarate = 5.65;
    s.pension = 10;
    s.pensionpct = 3.3;
    s.pensys = 1;
    s.velrate = 5;
    s.velamt = 94;
    s.velamt1 = 188;
    s.velrate1 = 10;
    s.health = 50;
    s.dovra = 40;
    s.hcfsa = 30;
    s.flexamt = 120;
    s.other = 20;
    // Everything set above this point belongs to the paystub's first column and is expected back
    // at 0 after clear_input.
    s.setupdone = 1;
    // kept
    s.nperiods = 26;
    s.salbasis = 1;
    s.commute = 100;
    s.filestatus = "S";
    s.nfedexempt = 1;
    s.nstexempt = 2;
    s.ncityexempt = 3;
    s.birthdate = QDate(1960, 1, 2);
    s.selvel = 1;
    s.sel401k = 1;
    s.selplan = "11000";
    s.roth457rate = 2;
    s.roth457amt = 3;
    s.rate401k = 4;
    s.amt401k = 5;
    s.rothrate = 6;
    s.rothamt = 7;
    s.amt403b = 8;
    s.oldtax = 317.65;
    s.newnet = 1317.375;
    s.zorperamt = 100;
    s.curbal = 5000;

    s.clear_input();

    // Every value field set above falls back to 0, and so do pensys and setupdone.
    for (double v : {s.annsalary, s.gross, s.paygross, s.newgross, s.fica_med, s.newfica,
                     s.ficarate, s.pension, s.pensionpct, s.velrate, s.velamt, s.velamt1,
                     s.velrate1, s.health, s.dovra, s.hcfsa, s.flexamt, s.other})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(s.pensys, 0);
    EXPECT_EQ(s.setupdone, 0);

    EXPECT_EQ(s.nperiods, 26);
    EXPECT_EQ(s.salbasis, 1);
    EXPECT_EQ(s.commute, 100);
    EXPECT_EQ(s.filestatus, QStringLiteral("S"));
    // The sum checks all three counts in one line: 1 + 2 + 3 = 6.
    EXPECT_EQ(s.nfedexempt + s.nstexempt + s.ncityexempt, 6);
    EXPECT_EQ(s.birthdate, QDate(1960, 1, 2));
    EXPECT_EQ(s.selvel + s.sel401k, 2);
    EXPECT_EQ(s.selplan, QStringLiteral("11000"));
    // The sum of the four fields is 2 + 3 + 4 + 5 = 14; the next line's sum is 6 + 7 + 8 = 21.
    EXPECT_EQ(s.roth457rate + s.roth457amt + s.rate401k + s.amt401k, 14);
    EXPECT_EQ(s.rothrate + s.rothamt + s.amt403b, 21);
    EXPECT_EQ(s.oldtax, 317.65);
    EXPECT_EQ(s.newnet, 1317.375);
    EXPECT_EQ(s.zorperamt, 100);
    EXPECT_EQ(s.curbal, 5000);
}

TEST(SharedState, FicaNoteAndCatchUpReset)
{
    SharedState s;
    s.set_ficanote();
    EXPECT_EQ(s.ficamsg,
              QStringLiteral("If you contribute at least 7.5% of your annual salary to either the "
                             "401(k) or 457 Plan, and you are not a member in the Pension System, "
                             "you will not have a deduction for Social Security(FICA) tax."));
    s.zordone = 1;
    s.zornext = 1;
    // clear_zordone resets zordone only; zornext stays at 1.
    s.clear_zordone();
    EXPECT_EQ(s.zordone, 0);
    EXPECT_EQ(s.zornext, 1);
}

} // namespace
