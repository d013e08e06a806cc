/*
 * Checks the ZOR money limits and the choices that depend on them. `set_goal` gives each year's
 * limit, `get_max` sums three of them, and `maxcont` bounds earlier years by half the salary.
 * `chk_under` adds saved underutilized amounts against that three-year cap, and `chk_row` checks
 * one earlier year's boxes. The year lists, the Yes/No election (`zor_index`) and the initial-year
 * pick (`zor_initial_year`) decide which three-year window is open and whether the entry frame is
 * enabled.
 */
#include "engine/ZorLimits.h"

#include <gtest/gtest.h>
#include <tuple>

namespace
{

TEST(ZorYearLimit, EveryYearHasItsLimit)
{
    // Years before the first step and after the last take the end values: 1900 gives 7,500 and
    // 2030 gives 17,000.
    const std::pair<int, double> cases[] = {
        {1900, 7500},  {1986, 7500},  {1997, 7500},  {1998, 8000},  {2000, 8000},  {2001, 8500},
        {2002, 11000}, {2003, 12000}, {2004, 13000}, {2005, 14000}, {2006, 15000}, {2007, 15500},
        {2008, 15500}, {2009, 16500}, {2011, 16500}, {2012, 17000}, {2030, 17000},
    };
    for (const auto &[year, limit] : cases)
        EXPECT_EQ(set_goal(year), limit) << year;
}

TEST(ZorYearLimit, ThreeYearMaximumAddsTheWindowsLimits)
{
    // The window is the year and the two after it. For 2005 that is 14,000 + 15,000 + 15,500 =
    // 44,500; for 2010 it is 16,500 + 16,500 + 17,000 = 50,000.
    const std::pair<int, double> cases[] = {
        {2005, 44500}, {2006, 46000}, {2009, 49500}, {2010, 50000}, {1996, 23000}, {2020, 51000},
    };
    for (const auto &[year, max] : cases)
        EXPECT_EQ(get_max(year), max) << year;
    // The caption shows thousands separators and two decimals.
    EXPECT_EQ(zor_max_caption(44500), "(Limited to a maximum of $44,500.00)");
}

TEST(ZorYearLimit, EarlierYearsMaximumIsTheLesserOfLimitAndHalfTheSalary)
{
    // The result is the lesser of the year's limit and half the salary, as text without trailing
    // zeros. In 2001 the limit is 8,500, and 16,999 gives 8499.5; 16,999.99 keeps 8499.995
    // unrounded.
    const std::tuple<int, double, const char *> cases[] = {
        {2001, 20000, "8500"}, {2001, 17000, "8500"},        {2001, 16999, "8499.5"},
        {2001, 0, "0"},        {2001, 16999.99, "8499.995"}, {2012, 100000, "17000"},
        {1990, 15000, "7500"}, {1990, 14000, "7000"},
    };
    for (const auto &[year, salary, text] : cases)
        EXPECT_EQ(maxcont(year, salary), QLatin1String(text)) << year << " " << salary;
}

TEST(ZorUnderTotal, AddsTheSavedYearsAndCapsAtTheThreeYearMaximum)
{
    // 2005 window: 44,500.
    ZorUnderTotal r = chk_under({"6,500", "3,000"}, 2005, ZorTotalMode::Saved);
    // Comma-grouped texts are read whole: 6,500 + 3,000 = 9,500, well under the 2005 cap.
    EXPECT_EQ(r.total, 9500);
    EXPECT_EQ(r.zortotal, 9500);
    EXPECT_EQ(r.cap, 44500);
    EXPECT_FALSE(r.overCap);
    EXPECT_TRUE(r.message.isEmpty());

    // These sum to 50,000, above the 44,500 cap, so `zortotal` is capped. The mode only decides
    // whether a message is shown: after a save it is, while YesNo and YearList stay silent.
    const QStringList over = {"17,000", "17,000", "16,000"};
    r = chk_under(over, 2005, ZorTotalMode::Saved);
    EXPECT_EQ(r.total, 50000);
    EXPECT_EQ(r.zortotal, 44500);
    EXPECT_TRUE(r.overCap);
    EXPECT_EQ(r.message, "Your underutilized contribution is limited to a maximum of $44500!");

    r = chk_under(over, 2005, ZorTotalMode::YesNo);
    EXPECT_EQ(r.total, 50000);
    EXPECT_EQ(r.zortotal, 44500);
    EXPECT_TRUE(r.message.isEmpty());

    r = chk_under(over, 2005, ZorTotalMode::YearList);
    EXPECT_TRUE(r.overCap);
    EXPECT_TRUE(r.message.isEmpty());

    // After an initial year was picked the cap is always told, also with nothing saved.
    r = chk_under({}, 2005, ZorTotalMode::InitialYear);
    EXPECT_EQ(r.total, 0);
    EXPECT_EQ(r.zortotal, 0);
    EXPECT_EQ(r.message, zor_cap_message(44500));

    // Exactly the cap: capped value, no message after a save.
    r = chk_under({"44,500"}, 2005, ZorTotalMode::Saved);
    EXPECT_EQ(r.zortotal, 44500);
    EXPECT_FALSE(r.overCap) << "the maximum itself is not above it";
    EXPECT_TRUE(r.message.isEmpty());
}

TEST(ZorUnderTotal, AmountsAreReadWhole)
{
    // "50,000" is fifty thousand, not fifty.
    ZorUnderTotal r = chk_under({"50,000"}, 2010, ZorTotalMode::YesNo);
    EXPECT_EQ(r.total, 50000);
    EXPECT_EQ(r.zortotal, 50000);
    // A negative amount is subtracted: 1,500 + 1,500.50 − 500 = 2,500.5.
    r = chk_under({"1,500", "1,500.50", "-500"}, 2010, ZorTotalMode::YesNo);
    EXPECT_EQ(r.total, 2500.5);
}

TEST(ZorUnderTotal, AnUnreadableSavedAmountIsReportedNotAdded)
{
    // Indices are zero-based positions in the list. The empty text and "abc" are both listed and
    // left out of the total.
    const ZorUnderTotal r = chk_under({"6,500", "", "abc", "3,000"}, 2005, ZorTotalMode::Saved);
    EXPECT_EQ(r.total, 9500);
    EXPECT_EQ(r.unreadable, (QList<int>{1, 2}));
}

TEST(ZorRowCheck, UnderutilizedIsMaximumLessContributedFromThatYearsBoxes)
{
    // The arguments are salary, year maximum, contributed and the old underutilized text. The new
    // text is maximum less contributed, comma-grouped: 8,500 − 2,000 gives "6,500".
    ZorRowCheck r = chk_row("20000.00", "8500", "2000", "x");
    EXPECT_EQ(r.refused, 0);
    EXPECT_EQ(r.under, "6,500");
    r = chk_row("16999.00", "8499.5", "0", "old");
    EXPECT_EQ(r.under, "8,500"); // 8499.5 rounds half away from zero
    r = chk_row("100000.00", "17000", "1,500", "x");
    EXPECT_EQ(r.under, "15,500");

    const std::array<QString, 4> full = {"20000.00", "8500", "2000", "6,500"};
    // Emptying any one of the four boxes refuses the row with the fill-out message. It never
    // counts as a contribution refusal and computes no underutilized amount.
    for (int empty = 0; empty < 4; ++empty) {
        std::array<QString, 4> boxes = full;
        boxes[size_t(empty)].clear();
        r = chk_row(boxes[0], boxes[1], boxes[2], boxes[3]);
        EXPECT_EQ(r.refused, 1) << empty;
        EXPECT_EQ(r.message, "Please fill out each field.");
        EXPECT_FALSE(r.contributionRefused);
        EXPECT_TRUE(r.under.isEmpty());
    }
}

// A contribution above the year's maximum would save a negative underutilized amount into the
// total: refused, however it was typed.
TEST(ZorRowCheck, ContributionAboveTheMaximumIsRefused)
{
    // A contribution equal to the maximum gives "0". Anything above it is refused, including
    // overflow-sized texts, and so is a single cent against a maximum of 0.
    const std::tuple<const char *, const char *, bool, const char *> cases[] = {
        {"8500", "8500", false, "0"},       {"8500", "8501", true, ""},
        {"8499.5", "8499.5", false, "0"},   {"8499.5", "8500", true, ""},
        {"11000", "99999999999", true, ""}, {"11000", "1e308", true, ""},
        {"11000", "1,500", false, "9,500"}, {"0", "0.01", true, ""},
    };
    for (const auto &[maximum, contributed, refused, under] : cases) {
        const ZorRowCheck r = chk_row("30000.00", maximum, contributed, "x");
        EXPECT_EQ(r.refused, refused ? 1 : 0) << maximum << " " << contributed;
        EXPECT_EQ(r.contributionRefused, refused) << maximum << " " << contributed;
        EXPECT_EQ(r.message, refused ? "Invalid contributed amount." : "") << contributed;
        EXPECT_EQ(r.under, QLatin1String(under)) << maximum << " " << contributed;
    }
}

TEST(ZorYearLists, EarlierYearsAndInitialYears)
{
    // Civilian lists begin one year later than uniformed and managerial ones.
    EXPECT_EQ(start_year("U"), 1986);
    EXPECT_EQ(start_year("M"), 1986);
    EXPECT_EQ(start_year("C"), 1987);

    // The end year is excluded: 1987 to 2005 makes 19 entries.
    const QStringList years = catchyear(1987, 2006);
    EXPECT_EQ(years.size(), 19);
    EXPECT_EQ(years.first(), "1987");
    EXPECT_EQ(years.last(), "2005");

    // Listed newest first, from 2006 down to 1986 inclusive, giving 21 entries.
    const QStringList initial = get_last(2006);
    EXPECT_EQ(initial.size(), 21);
    EXPECT_EQ(initial.first(), "2006");
    EXPECT_EQ(initial.last(), "1986");
}

TEST(ZorElectionChoice, ExactlyOneBoxStaysTicked)
{
    struct Case {
        int nind;
        bool yesIn, noIn;
        bool yes, no;
        int status;
    };
    // `nind` 0 is a click on Yes and 1 a click on No. The inputs are the box states before the
    // click, and the outputs keep exactly one box ticked. Status 1 and the year list go with No.
    const Case cases[] = {
        {1, true, true, false, true, 1},   // No clicked while Yes was ticked
        {0, true, true, true, false, 0},   // Yes clicked while No was ticked
        {0, false, false, true, false, 0}, // the ticked Yes clicked again stays ticked
        {1, false, false, true, false, 0}, // the ticked No clicked again switches to Yes
        {0, true, false, true, false, 0},  // run at load
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nind);
        const ZorElection r = zor_index(c.nind, c.yesIn, c.noIn, 2006, 2006);
        EXPECT_EQ(r.yes, c.yes);
        EXPECT_EQ(r.no, c.no);
        EXPECT_EQ(r.zorstatus, c.status);
        EXPECT_EQ(r.showYearList, c.no);
    }
}

TEST(ZorElectionChoice, YesStartsTheWindowThisYearNoKeepsTheYear)
{
    // Yes restarts the window at the current year 2006 and clears the boxes.
    ZorElection r = zor_index(0, true, true, 2004, 2006);
    EXPECT_EQ(r.zorstartyr, 2006);
    EXPECT_TRUE(r.frameEnabled);
    EXPECT_TRUE(r.clearBoxes);

    // No keeps 2004, and 2004 to 2006 still holds 2006, so the frame stays open.
    r = zor_index(1, true, true, 2004, 2006);
    EXPECT_EQ(r.zorstartyr, 2004);
    EXPECT_EQ(r.zorstatus, 1);
    EXPECT_TRUE(r.frameEnabled);
    EXPECT_TRUE(r.clearBoxes);

    // A year kept from before that lies out of the window closes the entry frame.
    r = zor_index(1, true, true, 2003, 2006);
    EXPECT_FALSE(r.frameEnabled);
    EXPECT_FALSE(r.clearBoxes);
}

TEST(ZorInitialYearChoice, WindowOfThreeYears)
{
    struct Case {
        const char *picked;
        int startyr, status;
        bool message, focus, frame;
    };
    // With 2006 as this year, picks 2004 to 2006 open the window (status 1). Earlier picks give
    // status 2 and the elapsed message. A pick after this year also gives status 2 and sends focus
    // back to the list.
    const Case cases[] = {
        {"2006", 2006, 1, false, false, true}, {"2005", 2005, 1, false, false, true},
        {"2004", 2004, 1, false, false, true}, {"2003", 2003, 2, true, false, false},
        {"1986", 1986, 2, true, false, false}, {"2007", 2007, 2, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picked);
        const ZorInitialYear r = zor_initial_year(QString::fromLatin1(c.picked), 2006);
        EXPECT_EQ(r.zorstartyr, c.startyr);
        EXPECT_EQ(r.zorstatus, c.status);
        EXPECT_EQ(!r.message.isEmpty(), c.message);
        EXPECT_EQ(r.focusYearList, c.focus);
        EXPECT_EQ(r.frameEnabled, c.frame);
    }
    EXPECT_EQ(zor_initial_year("2003", 2006).message,
              "You are not eligible for ZOR because three consecutive years has already elapsed "
              "since you started using ZOR.");
    EXPECT_EQ(zor_initial_year("2007", 2006).message, "Invalid initial ZOR commencement year.");
}

} // namespace
