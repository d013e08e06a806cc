/*
 * Checks the first inputs of the projection: the current age from a birth date, the refusal of a
 * birth date not before today, and the retirement age list with its preset. It also checks the
 * step that refuses to move on, the goal caption, the balance box and the total deferral. Today
 * and the current year are passed in as values, so every case is fixed.
 */
#include "engine/ProjectionInputs.h"
#include "engine/SharedState.h"

#include <gtest/gtest.h>

using namespace projection;

namespace
{

TEST(ProjectionAge, TheBirthdayItselfStillCountsAsThePreviousAge)
{
    struct Case {
        QDate birth, today;
        int age;
    } cases[] = {
        {{1960, 6, 15}, {2011, 6, 15}, 50},                                       // the birthday
        {{1960, 6, 15}, {2011, 6, 16}, 51},                                       // the day after
        {{1960, 6, 15}, {2011, 6, 14}, 50},   {{1960, 6, 15}, {2011, 5, 31}, 50}, // earlier month
        {{1960, 6, 15}, {2011, 7, 1}, 51}, // later month, earlier day
        {{1960, 12, 31}, {2011, 12, 31}, 50}, {{1960, 1, 1}, {2011, 1, 2}, 51},
        {{1960, 2, 29}, {2011, 2, 28}, 50}, // a leap-day birthday
        {{1960, 2, 29}, {2011, 3, 1}, 51},    {{1900, 1, 1}, {2026, 12, 14}, 126},
    };
    // The age rises only on the day after the birthday; a 29 February birth turns a year older on
    // 1 March in a non-leap year.
    for (const Case &c : cases)
        EXPECT_EQ(current_age(c.birth, c.today), c.age)
            << qPrintable(c.birth.toString(Qt::ISODate));
}

TEST(ProjectionAge, ADateOfBirthTodayOrLaterIsRefused)
{
    const QDate today(2011, 6, 15);
    // Any date before today passes, even with age 0; today or a later date gets the refusal text.
    EXPECT_FALSE(birth_refusal({2011, 6, 14}, today)) << "born yesterday: age 0";
    EXPECT_EQ(current_age({2011, 6, 14}, today), 0);
    ASSERT_TRUE(birth_refusal({2011, 6, 15}, today));
    EXPECT_EQ(*birth_refusal({2011, 6, 15}, today),
              "The date of birth must be earlier than today.");
    EXPECT_TRUE(birth_refusal({2030, 1, 1}, today));
    EXPECT_FALSE(birth_refusal({1900, 1, 1}, today)) << "the oldest date of birth still works";
}

TEST(RetirementList, RunsFromTheAgeAndPresetsTheStoredAge)
{
    struct Case {
        int age, year;
        const char *first, *last;
        const char *selected;
        int retireage;
    } cases[] = {
        {64, 2011, "64", "100", "65", 65},
        {30, 2011, "30", "100", "65", 65},
        {0, 2011, "0", "100", "65", 65},
        {65, 2011, "65", "100", "65", 65}, // not above 65: the top stays 100
        {66, 2008, "66", "118", "66", 66}, // above 65: this year − 1890
        {90, 2026, "90", "136", "90", 90},
    };
    for (const Case &c : cases) {
        // The list runs from the age to 100, or, above 65, to the year − 1890 (2008 − 1890 = 118);
        // the preset and stored age are 65, or the age itself when it is above 65.
        const RetireList r = get_retire(c.age, c.year);
        ASSERT_FALSE(r.entries.isEmpty()) << c.age;
        EXPECT_EQ(r.entries.first(), c.first) << c.age;
        EXPECT_EQ(r.entries.last(), c.last) << c.age;
        EXPECT_EQ(r.entries.size(), QString(c.last).toInt() - c.age + 1);
        ASSERT_GE(r.selected, 0);
        EXPECT_EQ(r.entries[r.selected], c.selected) << c.age;
        EXPECT_EQ(r.retireage, c.retireage) << "the list and the stored age agree";
    }
    // At 125 in 2011 the top would be 2011 − 1890 = 121, below the age, so the list is empty and
    // nothing is selected.
    EXPECT_TRUE(get_retire(125, 2011).entries.isEmpty());
    EXPECT_EQ(get_retire(125, 2011).selected, -1);
}

TEST(RetirementList, NextIsRefusedUnlessRetirementLiesAfterTheCurrentAge)
{
    // The retirement age comes first, the current age second; equal ages get this text, an earlier
    // retirement age is refused as well, and only a later one passes.
    EXPECT_EQ(chk_retire(66, 66).value_or(""),
              "Projection of future account value is not available because the retirement year "
              "is the same as current year.");
    EXPECT_TRUE(chk_retire(60, 66));
    EXPECT_FALSE(chk_retire(67, 66));
}

TEST(GoalCaption, TheFirstCapitalXBecomesTheAmount)
{
    // Only the first capital X is replaced, by the amount with a space on each side; without one
    // the amount is added after a space.
    EXPECT_EQ(goal_caption("Enter your annual contribution goal, up to X.", 16500),
              "Enter your annual contribution goal, up to  $16,500.00 .");
    EXPECT_EQ(goal_caption("Up to X per year (X)", 22000), "Up to  $22,000.00  per year (X)");
    EXPECT_EQ(goal_caption("X", 5500.5), " $5,500.50 ");
    EXPECT_EQ(goal_caption("max x", 100), "max x $100.00") << "a lower-case x is not the mark";
}

TEST(BalanceBox, LeavingTheBoxRewritesTheBalance)
{
    struct Case {
        const char *typed, *shown;
        double curbal;
        bool refused = false; // above the largest balance the box shows whole
    } cases[] = {
        {"1500", "1500.00", 1500},
        {"abc", "0", 0},
        {"", "", 0},
        {"-250.5", "250.50", 250.5},
        {"12.345", "12.35", 12.35},
        {"1,500", "1500.00", 1500},
        {"0", "0.00", 0},
        {"9999999.99", "9999999.99", 9999999.99},
        {"9999999.995", "", 0, true}, // rounds to 10,000,000.00
        {"10000000", "", 0, true},
        {"-99999999999", "", 0, true},
        {"1e308", "", 0, true},
        {"1e999", "", 0, true},
    };
    for (const Case &c : cases) {
        // The text is read with grouping, its sign dropped, rounded to cents and written back
        // without grouping. A non-number gives "0" and an empty text stays empty. An amount above
        // 9,999,999.99 after rounding, or one that overflows, is refused with an empty box and a
        // zero balance.
        const Balance b = balance_box(c.typed);
        EXPECT_EQ(b.text, c.shown) << c.typed;
        EXPECT_DOUBLE_EQ(b.curbal, c.curbal) << c.typed;
        EXPECT_EQ(b.refusal.has_value(), c.refused) << c.typed;
        if (c.refused) {
            EXPECT_EQ(*b.refusal, QStringLiteral("The current account balance cannot be more than "
                                                 "$9,999,999.99."));
        }
    }
}

TEST(ProjectionInputs, TheTotalDeferralAddsAllFourPlans)
{
    SharedState s;
    s.nowvelamt = 100;
    s.now401kamt = 20.5;
    s.nowrothamt = 0.25;
    s.nowroth457amt = 3;
    s.selvel = 1; // selection plays no part
    // 100 + 20.5 + 0.25 + 3 = 123.75, whatever plans are selected.
    EXPECT_DOUBLE_EQ(total_deferral(s), 123.75);
}

} // namespace
