/*
 * Tests the over-deduction checks on a SharedState built in each test. chk_fica75 returns 7.5 when
 * any one of its four percentages reaches 7.5. get_overmsg words the refusal from popkind and a
 * column code: 1 for the current column, 2 for the desired one. chk_overdeduct weighs each
 * column's deductions against the gross pay per period and returns 0, 1 or 2. When it returns 1 or
 * 2 it records exactly one error, the get_overmsg text for that code; when it returns 0 it records
 * nothing.
 */
#include "engine/Deductions.h"
#include "engine/SharedState.h"
#include "testsupport/RecordingMessages.h"

#include <gtest/gtest.h>

namespace
{

// The shared middle of every refusal; each expected message puts a prefix before it and a re-entry
// request after it, and must match get_overmsg character for character.
const QString kBase = QStringLiteral(
    "457,Roth 457,401(k),Roth 401(k) and 403(b) Plan contributions and your other deductions, "
    "after all applicable taxes are deducted, will exceed your gross income. ");

TEST(FicaMark, AnyOnePercentageAtSevenAndAHalf)
{
    EXPECT_FLOAT_EQ(chk_fica75(7.5, 0, 0, 0), 7.5f);
    EXPECT_FLOAT_EQ(chk_fica75(0, 0, 0, 7.5), 7.5f);
    EXPECT_FLOAT_EQ(chk_fica75(0, 50, 0, 0), 7.5f);
    // Four percentages of 7 make 28 together, yet none reaches 7.5 alone, so no mark is set.
    EXPECT_FLOAT_EQ(chk_fica75(7, 7, 7, 7), 0.0f); // not added up
    EXPECT_FLOAT_EQ(chk_fica75(0, 0, 0, 0), 0.0f);
}

TEST(OverDeductionMessage, WordedByTheLastEntry)
{
    struct Case {
        const char *popkind;
        int code;
        QString text;
    };
    const QString m1 =
        "The sum of your " + kBase + " Please re-enter your Plan contribution percentage.";
    const QString m2 = "The sum of your desired " + kBase +
                       " Please re-enter your desired Plan contribution percentage.";
    const QString m3 = "The sum of your " + kBase + " Please re-enter your deduction amount.";
    auto m4 = [](const char *name) {
        return "The sum of your desired " + kBase + " Please re-enter your " + QLatin1String(name) +
               " deduction amount.";
    };
    // Deduction pages (PENSION, HEALTH, OTHER, COMMUTE) use the plain amount wording for code 1
    // and name the deduction for code 2, with display names such as "Other Post Deduction". Plan
    // pages and an empty popkind use the contribution percentage wording.
    const Case cases[] = {
        {"PENSION", 1, m3},
        {"PENSION", 2, m4("Pension")},
        {"HEALTH", 1, m3},
        {"HEALTH", 2, m4("Health")},
        {"DOVRA", 2, m4("DOVRA")},
        {"HCFSA", 2, m4("HCFSA")},
        {"OTHER", 1, m3},
        {"OTHER", 2, m4("Other Post Deduction")},
        {"COMMUTE", 1, m3},
        {"COMMUTE", 2, m4("Commuter Benefit")},
        {"VEL", 1, m1},
        {"VEL1", 2, m2},
        {"ROTH4571", 2, m2},
        {"403B", 1, m1},
        {"TAXSTATUS", 1, m1},
        {"TAXSTATUS", 2, m2},
        {"SELPLAN", 1, m1},
        {"SELPLAN", 2, m2},
        {"", 2, m2},
    };
    for (const Case &c : cases) {
        SharedState s;
        s.popkind = QLatin1String(c.popkind);
        // The streamed popkind and code name the failing case, since the loop repeats one
        // assertion.
        EXPECT_EQ(get_overmsg(s, c.code), c.text) << c.popkind << " " << c.code;
    }
}

// 26 000 a year in 26 periods: 1,000.00 gross per period.
SharedState thousandPerPeriod()
{
    // 26000 / 26 gives exactly 1000.00 a period. Popkind OTHER fixes the wording of any refusal
    // recorded.
    SharedState s;
    s.annsalary = 26000;
    s.nperiods = 26;
    s.popkind = QStringLiteral("OTHER");
    return s;
}

TEST(OverDeduction, ColumnsAgainstTheGrossPay)
{
    struct Case {
        const char *what;
        double current; // plan amounts, current column (457)
        double desired; // desired column (457)
        double other;
        int mode;
        bool desiredColumn;
        int result;
    };
    // Current and desired stand for velamt and velamt1; other counts in both columns. Reaching the
    // gross is already over: 900 + 100 = 1000 returns 1. 899.996 + 100 = 999.996 rounds to 1000.00
    // and is over, while 999.99 passes. The current column is checked first and wins. With
    // desiredColumn false only the current column is weighed. Mode 1 adds 56.50: 843.49 + 100 +
    // 56.50 = 999.99 still fits.
    const Case cases[] = {
        {"both below", 400, 500, 100, 0, true, 0},
        {"current above", 950, 0, 100, 0, true, 1},
        {"current exactly the gross", 900, 0, 100, 0, true, 1},
        {"desired exactly the gross", 0, 900, 100, 0, true, 2},
        {"desired above", 0, 950, 100, 0, true, 2},
        {"current wins over desired", 950, 950, 100, 0, true, 1},
        {"half a cent short rounds up to the gross", 899.996, 0, 100, 0, true, 1},
        {"a cent short passes", 899.99, 0, 100, 0, true, 0},
        {"projection page: stale desired amounts do not count", 400, 5000, 100, 0, false, 0},
        {"projection page: the current column still does", 950, 0, 100, 0, false, 1},
        // With FICA: 5.65 % of 1,000 = 56.50 is added.
        {"FICA pushes the current column over", 900, 0, 50, 1, true, 1},
        {"FICA-free mode 0 lets the same pass", 900, 0, 50, 0, true, 0},
        {"FICA just fits", 843.49, 0, 100, 1, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SharedState s = thousandPerPeriod();
        s.velamt = c.current;
        s.velamt1 = c.desired;
        s.other = c.other;
        RecordingMessages m;
        EXPECT_EQ(chk_overdeduct(s, m, c.mode, c.desiredColumn), c.result);
        if (c.result == 0) {
            EXPECT_TRUE(m.all.isEmpty());
        } else {
            // Exactly one error, worded for the code returned, and no other kind of message.
            EXPECT_EQ(m.errors, QStringList{get_overmsg(s, c.result)});
        }
    }
}

TEST(OverDeduction, MedicareAloneForAColumnAtSevenAndAHalf)
{
    // 457 at 10 %, no pension, not a member: 1.45 % of (gross − flexible spending) is added.
    SharedState s = thousandPerPeriod();
    // The 10 % rate puts the column at the 7.5 mark, where only Medicare is expected while neither
    // pensys nor pension is set. Health 100 is both a deduction and the part taken off the
    // Medicare base.
    s.velrate = 10;
    s.health = 100;
    s.velamt = 800;
    s.other = 85; // 800 + 100 + 85 = 985; + 1.45 % × 900 = 13.05 → 998.05
    RecordingMessages m;
    EXPECT_EQ(chk_overdeduct(s, m, 1, true), 0);
    s.pensys = 1; // 5.65 % × 900 = 50.85 → over
    EXPECT_EQ(chk_overdeduct(s, m, 1, true), 1);
    s.pensys = 0;
    s.pension = 1;
    s.other = 84; // the pension counts as a deduction, and brings back 5.65 %
    EXPECT_EQ(chk_overdeduct(s, m, 1, true), 1);
}

TEST(OverDeduction, EveryDeductionCounts)
{
    // Member pointers let one loop set each of the ten deductions alone; 1000 equals the gross, so
    // each must return 1 even without FICA.
    double SharedState::*fields[] = {&SharedState::pension, &SharedState::commute,
                                     &SharedState::health,  &SharedState::dovra,
                                     &SharedState::hcfsa,   &SharedState::other,
                                     &SharedState::amt403b, &SharedState::roth457amt,
                                     &SharedState::amt401k, &SharedState::rothamt};
    for (auto field : fields) {
        SharedState s = thousandPerPeriod();
        s.*field = 1000;
        RecordingMessages m;
        EXPECT_EQ(chk_overdeduct(s, m, 0, true), 1);
    }
}

TEST(OverDeduction, NoSalaryAcceptsEverything)
{
    // A zero salary or a zero cycle leaves no gross to weigh against, so even 5000 of deductions
    // passes silently.
    for (auto [salary, periods] : {std::pair{0.0, 26}, std::pair{26000.0, 0}}) {
        SharedState s = thousandPerPeriod();
        s.annsalary = salary;
        s.nperiods = SharedState::count(periods);
        s.other = 5000;
        RecordingMessages m;
        EXPECT_EQ(chk_overdeduct(s, m, 1, true), 0);
        EXPECT_TRUE(m.all.isEmpty());
    }
}

} // namespace

// The gross pay is the salary per pay period rounded to cents, as the worksheet shows it: a
// salary a fraction of a cent above 1,000.00 a period does not make room for 1,000.00 of
// deductions.
TEST(OverDeduction, TheGrossPayIsRoundedToCents)
{
    struct Case {
        double annsalary;
        int result;
    };
    // 26000.104 / 26 and 26000.125 / 26 both round to 1000.00, leaving no room for 1000 of
    // deductions. 26000.26 / 26 = 1000.01 leaves a cent, so it passes.
    const Case cases[] = {{26000.104, 1}, {26000.125, 1}, {26000.26, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.annsalary);
        SharedState s = thousandPerPeriod();
        s.annsalary = c.annsalary;
        s.other = 1000;
        RecordingMessages m;
        EXPECT_EQ(chk_overdeduct(s, m, 0, true), c.result);
    }
}
