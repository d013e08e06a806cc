/*
 * Checks the annual cap on the four deferral amounts and the deferral section of the page.
 * cap_deferrals takes the box texts, the selected plans, the pay periods, the goal, a 403(b)
 * amount and the balance. It returns the amounts, the rewritten box texts, which plans were
 * capped, the messages in plan order and the box to focus. chk_amt applies that result to
 * SharedState and sends the messages. The 457 and Roth 457 share one limit, as do the Pretax and
 * Roth 401(k), and a 403(b) amount lowers the 401(k) limit.
 */
#include "engine/ProjectionDeferral.h"
#include "engine/SharedState.h"
#include "testsupport/RecordingMessages.h"

#include <gtest/gtest.h>

using namespace deferral;

namespace
{

// Shared ending of the 457 messages; their goal is written without a grouping separator, unlike
// the 401(k) messages that name a 403(b).
const QString kTail457 =
    "computation, the amount contributed per pay period will be assumed to be ";

QString m457(const char *amount, const char *goal)
{
    return QStringLiteral("Your 457 Plan contribution per pay period, when annualized, will exceed "
                          "the maximum dollar amount permissible. Therefore for purposes of this "
                          "future value ") +
           kTail457 + amount + ", which equals the annual maximum of " + goal + ".";
}

CapInput biweekly(double goal = 15500)
{
    // Plans are indexed Vel, K401, Roth, Roth457, the order of the boxes, the messages and the
    // focus; every plan starts selected with 0.00 entered.
    CapInput in;
    in.nperiods = 26;
    in.goalamt = goal;
    in.amtslack = 0.2f; // as the state holds it: a single
    in.boxes = {"0.00", "0.00", "0.00", "0.00"};
    in.selected = {true, true, true, true};
    return in;
}

// ---- the caps, worked examples to the cent ----------------------------------------------------

TEST(DeferralCaps, A457AboveTheGoalIsCappedToTheGoalPerPayPeriod)
{
    CapInput in = biweekly();
    // 800 × 26 = 20,800 a year exceeds 15,500, so the box becomes 15,500 / 26 = 596.153…, shown as
    // 596.15.
    in.boxes[Vel] = "800.00";
    const CapResult r = cap_deferrals(in);
    EXPECT_EQ(r.boxes[Vel], "596.15");
    EXPECT_DOUBLE_EQ(r.amounts[Vel], 596.15);
    EXPECT_TRUE(r.capped[Vel]);
    EXPECT_FALSE(r.capped[K401] || r.capped[Roth] || r.capped[Roth457]);
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.messages[0], m457("$596.15", "$15500.00"));
    EXPECT_EQ(r.focus, "txtvelamt");
}

TEST(DeferralCaps, The403bAmountLowersThe401kLimitAndItsMessagesSayWhy)
{
    CapInput in = biweekly();
    // 200 a period of 403(b) is 5,200 a year, taken from the goal before the 401(k) limits.
    in.amt403b = 200;
    in.boxes[K401] = "500.00";
    in.boxes[Roth] = "100.00";
    const CapResult r = cap_deferrals(in);
    // 401(k): 15500 − 5200 = 10300 a year; Roth: 15500 − 5200 − 26 × 396.15 = 0.10.
    EXPECT_EQ(r.boxes[K401], "396.15");
    EXPECT_EQ(r.boxes[Roth], "0.00");
    ASSERT_EQ(r.messages.size(), 2);
    EXPECT_EQ(r.messages[0],
              "The sum of your 401(k) and 403(b) Plan contributions per pay period, when "
              "annualized, will exceed the $15,500.00 maximum dollar amount permissible. "
              "Therefore, for purpose of this future value calculation, the amount contributed "
              "per pay period to your Pretax 401(k) plan will be assumed to be $396.15.");
    EXPECT_EQ(r.messages[1],
              "The sum of your 401(k)/roth 401(k) and 403(b) Plan contributions per pay period, "
              "when annualized, will exceed the $15,500.00 maximum dollar amount permissible. "
              "Therefore, for purpose of this future value calculation, the amount contributed "
              "per pay period to your Roth 401(k) plan will be assumed to be $0.00.");
    EXPECT_EQ(r.focus, "txtRothamt") << "the focus ends in the last capped plan's box";
}

TEST(DeferralCaps, TheTwo457PlansShareOneLimit)
{
    CapInput in = biweekly();
    // The 457 uses 400 × 26 = 10,400 and is not capped; the Roth 457 gets what is left, 5,100 / 26
    // = 196.15.
    in.boxes[Vel] = "400.00";
    in.boxes[Roth457] = "300.00";
    const CapResult r = cap_deferrals(in);
    EXPECT_FALSE(r.capped[Vel]);
    EXPECT_EQ(r.boxes[Vel], "400.00");
    EXPECT_EQ(r.boxes[Roth457], "196.15");
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.messages[0],
              QStringLiteral("Your 457/Roth 457 Plan contribution per pay period, when annualized, "
                             "will exceed the maximum dollar amount permissible. Therefore for "
                             "purposes of this future value ") +
                  kTail457 + "$196.15, which equals the annual maximum of $15500.00.");
}

TEST(DeferralCaps, WithoutA403bThe401kPlansShareTheGoalAndUseTheirOwnMessages)
{
    CapInput in = biweekly();
    in.boxes[K401] = "700.00";
    in.boxes[Roth] = "50.00";
    const CapResult r = cap_deferrals(in);
    // 700 × 26 = 18,200 a year, capped to 596.15 as the 457 would be.
    EXPECT_EQ(r.boxes[K401], "596.15");
    // Roth: 15500 − 26 × 596.15 = 0.10 a year.
    EXPECT_EQ(r.boxes[Roth], "0.00");
    ASSERT_EQ(r.messages.size(), 2);
    EXPECT_TRUE(r.messages[0].startsWith("Your Pretax 401(k) Plan contribution"));
    EXPECT_TRUE(r.messages[0].endsWith("$596.15, which equals the annual maximum of $15500.00."));
    EXPECT_TRUE(r.messages[1].startsWith("Your 401(k)/Roth 401(k) Plan contribution"));
    EXPECT_TRUE(r.messages[1].endsWith("$0.00, which equals the annual maximum of $15500.00."));
}

// The tolerance: an annual amount up to the limit + 0.20 passes, 0.21 above it is capped.
TEST(DeferralCaps, ToleranceBoundary)
{
    struct Case {
        int nperiods;
        double goal;
        const char *box;
        bool capped;
    } cases[] = {
        {26, 15500.20, "596.16", false}, // 26 × 596.16 = 15500.16
        {26, 15499.96, "596.16", false}, // exactly the limit + 0.20
        {26, 15499.95, "596.16", true},  // the limit + 0.21
        {24, 1200.20, "50.00", false},   // 1200 = limit − 0.20
        {24, 1199.80, "50.00", false},   // limit + 0.20
        {24, 1199.79, "50.00", true},    // limit + 0.21
        {52, 5200, "100.00", false},     // exactly at the limit
    };
    // Each case compares periods × box amount with the goal; the margin comes from amtslack.
    for (const Case &c : cases) {
        CapInput in = biweekly(c.goal);
        in.nperiods = c.nperiods;
        in.boxes[Vel] = c.box;
        const CapResult r = cap_deferrals(in);
        EXPECT_EQ(r.capped[Vel], c.capped) << c.nperiods << " " << c.goal;
        EXPECT_EQ(r.messages.size(), c.capped ? 1 : 0) << c.goal;
    }
}

TEST(DeferralCaps, GroupedAmountsAreReadWithTheirSeparator)
{
    // The grouped text reads as 1,153.85, and 26 × 1,153.85 = 29,999.10; with a 29,000 goal the
    // cap is 29,000 / 26 = 1,115.38.
    CapInput in = biweekly(30000);
    in.boxes[Vel] = "1,153.85"; // 29,999.10 a year: passes
    EXPECT_FALSE(cap_deferrals(in).capped[Vel]);
    EXPECT_DOUBLE_EQ(cap_deferrals(in).amounts[Vel], 1153.85);
    in.goalamt = 29000;
    const CapResult r = cap_deferrals(in);
    EXPECT_TRUE(r.capped[Vel]);
    EXPECT_EQ(r.boxes[Vel], "1115.38") << "a capped amount is written without a separator";
}

TEST(DeferralCaps, APlanNotTakenPartInIsNeverCapped)
{
    CapInput in = biweekly();
    // Unselected plans are still read, so "9,000.00" becomes 9,000, but they are never capped.
    in.boxes = {"9,000.00", "9000", "9000", "9000"};
    in.selected = {false, false, false, false};
    const CapResult r = cap_deferrals(in);
    EXPECT_FALSE(r.anyCapped());
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_TRUE(r.focus.isEmpty()) << "no cap, no message: the focus stays where it was";
    EXPECT_DOUBLE_EQ(r.amounts[Vel], 9000);
}

TEST(DeferralCaps, AllFourCappedInOnePassShowFourMessagesInPlanOrder)
{
    CapInput in = biweekly();
    // Each box is 26,000 a year, so every plan is capped and the focus ends in the Roth 457 box.
    in.boxes = {"1000", "1000", "1000", "1000"};
    const CapResult r = cap_deferrals(in);
    ASSERT_EQ(r.messages.size(), 4);
    EXPECT_TRUE(r.messages[0].startsWith("Your 457 Plan"));
    EXPECT_TRUE(r.messages[1].startsWith("Your Pretax 401(k) Plan"));
    EXPECT_TRUE(r.messages[2].startsWith("Your 401(k)/Roth 401(k) Plan"));
    EXPECT_TRUE(r.messages[3].startsWith("Your 457/Roth 457 Plan"));
    // Roth 457 after a capped 457: 15500 − 26 × 596.15 = 0.10.
    EXPECT_EQ(r.boxes[Roth457], "0.00");
    EXPECT_EQ(r.focus, "txtRoth457amt");
}

// A cap is never negative: when the 403(b) alone passes the goal, the 401(k) plans drop to
// 0.00, and an amount already 0 is not capped again.
TEST(DeferralCaps, ACapNeverGoesBelowZero)
{
    CapInput in = biweekly();
    in.amt403b = 700; // 18,200 a year, above the goal
    in.curbal = 1;    // so that nothing-entered stays out of it
    in.boxes[K401] = "10.00";
    in.boxes[Roth] = "0.00";
    // The 401(k) limit 15,500 − 18,200 is below zero and is raised to 0, so the 10.00 box becomes
    // 0.00; the Roth box, already 0, gets no cap and no message.
    const CapResult r = cap_deferrals(in);
    EXPECT_EQ(r.boxes[K401], "0.00");
    EXPECT_TRUE(r.messages[0].endsWith("will be assumed to be $0.00."));
    EXPECT_FALSE(r.capped[Roth]);
    EXPECT_EQ(r.messages.size(), 1);
    for (double a : r.amounts)
        EXPECT_GE(a, 0);
}

TEST(DeferralCaps, NothingEnteredAsksForAnAmountOrTheBalance)
{
    CapInput in = biweekly();
    // With every box at 0 and no balance one message asks for an amount; the focus goes to the
    // first selected plan in plan order, or to the balance box when none is selected.
    in.selected = {false, true, false, true};
    CapResult r = cap_deferrals(in);
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.messages[0], "Please fill out the velmont deferral amount or your current "
                             "velmont account balance.");
    EXPECT_EQ(r.focus, "txt401kamt") << "the first selected plan's box";

    in.selected = {true, true, true, true};
    EXPECT_EQ(cap_deferrals(in).focus, "txtvelamt");
    in.selected = {false, false, false, false};
    EXPECT_EQ(cap_deferrals(in).focus, "txtcuramt");

    in.boxes[Vel] = ""; // an empty box counts as 0
    in.curbal = 1500;
    EXPECT_TRUE(cap_deferrals(in).messages.isEmpty()) << "a balance alone is enough";
}

// ---- on the page ----------------------------------------------------------------------------

TEST(DeferralCaps, ChkAmtStoresTheAmountsClearsCappedPercentagesAndShowsTheMessages)
{
    SharedState s;
    s.nperiods = 26;
    s.selvel = s.sel401k = 1;
    s.velrate = 12;
    s.rate401k = 3;
    RecordingMessages msgs;
    // The boxes are passed in plan order and the goal comes last.
    const PageUpdate u = chk_amt(s, msgs, {"800.00", "100.00", "7.00", "0"}, 15500);
    EXPECT_DOUBLE_EQ(s.nowvelamt, 596.15);
    EXPECT_DOUBLE_EQ(s.now401kamt, 100);
    EXPECT_DOUBLE_EQ(s.nowrothamt, 7) << "a hidden box is still read";
    EXPECT_DOUBLE_EQ(s.nowroth457amt, 0);
    // A capped plan's percentage is cleared and overannu set to 1; the uncapped 401(k) keeps its
    // rate.
    EXPECT_EQ(s.velrate, 0);
    EXPECT_EQ(s.rate401k, 3);
    EXPECT_EQ(s.overannu, 1);
    ASSERT_EQ(msgs.errors.size(), 1);
    EXPECT_EQ(msgs.errors[0], m457("$596.15", "$15500.00"));
    // Only capped boxes are written back to the page.
    ASSERT_EQ(u.texts.size(), 1);
    EXPECT_EQ(u.texts[0].control, "txtvelamt");
    EXPECT_EQ(u.texts[0].text, "596.15");
    EXPECT_EQ(u.focus, "txtvelamt");

    // Nothing capped: overannu keeps its value.
    s.overannu = 0;
    chk_amt(s, msgs, {"100.00", "100.00", "0", "0"}, 15500);
    EXPECT_EQ(s.overannu, 0);
}

TEST(DeferralSection, CaptionAndFramesFollowThePayFrequencyAndThePlanCode)
{
    // 26 periods give Biweekly and 24 give Semi-Monthly; any other count leaves the brackets
    // empty.
    EXPECT_EQ(section_caption(26), "Velmont Deduction Amount (Biweekly)");
    EXPECT_EQ(section_caption(24), "Velmont Deduction Amount (Semi-Monthly)");
    EXPECT_EQ(section_caption(0), "Velmont Deduction Amount ()");

    // The code must be five digits; digits 1, 2, 3 and 5 show the 457, Pretax 401(k), Roth 401(k)
    // and Roth 457 frames, and a short code or a non-digit gives no result.
    const auto shown = frames_shown("10011");
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, (std::array<bool, 4>{true, false, false, true}));
    EXPECT_EQ(*frames_shown("01110"), (std::array<bool, 4>{false, true, true, false}))
        << "the 403(b) digit plays no part";
    EXPECT_FALSE(frames_shown(""));
    EXPECT_FALSE(frames_shown("1101"));
    EXPECT_FALSE(frames_shown("11x01"));

    SharedState s;
    s.annsalary = 26000;
    s.nperiods = 26;
    s.velrate = 10;
    s.selplan = "10000";
    // The 457 box comes from salary and rate: 26,000 / 26 = 1,000 a period × 10% = 100.00.
    const Section sec = get_deferral(s);
    EXPECT_EQ(sec.caption, "Velmont Deduction Amount (Biweekly)");
    ASSERT_NE(sec.boxes.find("txtvelamt"), nullptr);
    EXPECT_EQ(sec.boxes.find("txtvelamt")->text, "100.00");
}

TEST(DeferralBoxes, LeavingABoxCleansItsTextAndOverannuComparesExactTexts)
{
    // Leaving a box turns a non-number or an empty text into "0", drops a minus sign and trailing
    // zeros, and keeps a grouped text as typed.
    EXPECT_EQ(clean_amount_box("abc"), "0");
    EXPECT_EQ(clean_amount_box(""), "0");
    EXPECT_EQ(clean_amount_box("-12.50"), "12.5");
    EXPECT_EQ(clean_amount_box("100"), "100");
    EXPECT_EQ(clean_amount_box("1,153.85"), "1,153.85");

    const std::array<QString, 4> load = {"100.00", "0.00", "0.00", "0.00"};
    // overannu compares each box text with the loaded one; any difference, even 100 against
    // 100.00, gives 1.
    EXPECT_EQ(set_overannu(load, load), 0);
    EXPECT_EQ(set_overannu({"100", "0.00", "0.00", "0.00"}, load), 1) << "100 is not 100.00";
    EXPECT_EQ(set_overannu({"100.00", "0.00", "0.00", "1"}, load), 1);
}

} // namespace
