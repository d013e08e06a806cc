/*
 * Exercises the plan-contribution helpers: per-period plan amounts, the yearly and age-based
 * maximums, the over-maximum check, and the date-of-birth prompts that feed it. Each test builds a
 * SharedState, calls one helper, then inspects the mutated state, the returned PageUpdate and the
 * errors captured by RecordingMessages. The PageUpdate holds control texts, a focus target and a
 * birth-frame flag. A BirthDialog lambda stands in for the date-of-birth dialog. All age-dependent
 * results are computed against the fixed kToday, so they do not depend on the clock.
 */
#include "engine/PlanLimits.h"
#include "engine/SharedState.h"
#include "testsupport/RecordingMessages.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

// Age is today's year minus the birth year, so a birth year of 1961 counts as 50 here.
const QDate kToday(2011, 6, 1);

// The placeholder lets tests tell a control that was never written from one written with empty
// text, as "txtbirth" can be.
QString textOf(const PageUpdate &u, const char *control)
{
    const PageUpdate::Text *t = u.find(QLatin1String(control));
    return t ? t->text : QStringLiteral("<not written>");
}

// ---- calc_planamt -------------------------------------------------------------------------

SharedState planExample()
{
    // 52,000 over 26 periods gives 2,000 gross per period, and the commute of 100 is subtracted
    // before any rate applies. The 403(b) entry is a fixed amount, not a rate.
    SharedState s;
    s.annsalary = 52000;
    s.nperiods = 26;
    s.commute = 100;
    s.velrate = 5;
    s.velrate1 = 10;
    s.rate401k = 2.5;
    s.rothrate1 = 1.5;
    s.roth457rate = 3;
    s.amt403b = 1234.5;
    return s;
}

// The true flag marks the entry page, which fills both the current and the desired columns.
TEST(PlanAmounts, EntryPageComputesBothColumnsAndWritesEveryPlanBox)
{
    SharedState s = planExample();
    const PageUpdate u = calc_planamt(s, true);
    EXPECT_DOUBLE_EQ(s.paygross, 2000);
    // base 1,900
    EXPECT_DOUBLE_EQ(s.velamt, 95);
    EXPECT_DOUBLE_EQ(s.amt401k, 47.5);
    EXPECT_DOUBLE_EQ(s.roth457amt, 57);
    EXPECT_DOUBLE_EQ(s.rothamt, 0);
    EXPECT_DOUBLE_EQ(s.velamt1, 190);
    EXPECT_DOUBLE_EQ(s.rothamt1, 28.5);

    // Amounts are shown with two decimals and thousands separators, rates with one decimal. The
    // 403(b) box echoes the stored amount.
    const std::pair<const char *, const char *> expected[] = {
        {"txtvelamt", "95.00"},   {"txtRoth457amt", "57.00"}, {"txt401kamt", "47.50"},
        {"txtRothamt", "0.00"},   {"txtvelrate", "5.0"},      {"txtRoth457rate", "3.0"},
        {"txt401krate", "2.5"},   {"txtRothrate", "0.0"},     {"txt403bamt", "1,234.50"},
        {"txtvel1amt", "190.00"}, {"txtroth4571amt", "0.00"}, {"txt401k1amt", "0.00"},
        {"txtroth1amt", "28.50"}, {"txtvel1rate", "10.0"},    {"txtRoth4571rate", "0.0"},
        {"txt401k1rate", "0.0"},  {"txtRoth1rate", "1.5"},
    };
    for (const auto &[box, text] : expected)
        EXPECT_EQ(textOf(u, box), QLatin1String(text)) << box;
    // The count check makes sure no box beyond these 17 is written.
    EXPECT_EQ(u.texts.size(), qsizetype(std::size(expected)));
    EXPECT_TRUE(u.focus.isEmpty());
}

TEST(PlanAmounts, AmountsShowThousandsSeparators)
{
    SharedState s = planExample();
    // 520,000 over 26 periods is 20,000 gross, and with no commute 50% of it gives 10,000.
    s.annsalary = 520000;
    s.commute = 0;
    s.velrate = 50;
    const PageUpdate u = calc_planamt(s, false);
    EXPECT_EQ(textOf(u, "txtvelamt"), "10,000.00");
}

TEST(PlanAmounts, ProjectionPageLeavesTheDesiredColumnAlone)
{
    SharedState s = planExample();
    s.velamt1 = 777; // from an earlier comparison
    // On the projection page the desired column keeps its earlier values. velamt1 stays 777, and
    // rothamt1 stays 0 even though rothrate1 is 1.5.
    const PageUpdate u = calc_planamt(s, false);
    EXPECT_DOUBLE_EQ(s.velamt, 95);
    EXPECT_DOUBLE_EQ(s.velamt1, 777);
    EXPECT_DOUBLE_EQ(s.rothamt1, 0);
    EXPECT_EQ(textOf(u, "txtvel1amt"), "<not written>");
    EXPECT_EQ(textOf(u, "txtvel1rate"), "<not written>");
    // The nine boxes written are the current column plus the 403(b) amount.
    EXPECT_EQ(u.texts.size(), 9);
}

TEST(PlanAmounts, NoSalaryChangesNothing)
{
    // With no salary or no periods the function returns before touching anything, including
    // paygross.
    for (auto [salary, periods] : {std::pair{0.0, 26}, std::pair{52000.0, 0}}) {
        SharedState s = planExample();
        s.annsalary = salary;
        s.nperiods = SharedState::count(periods);
        s.paygross = 12;
        s.velamt = 3;
        const PageUpdate u = calc_planamt(s, true);
        EXPECT_TRUE(u.texts.isEmpty());
        EXPECT_DOUBLE_EQ(s.paygross, 12);
        EXPECT_DOUBLE_EQ(s.velamt, 3);
    }
}

TEST(PlanAmounts, BaseOfZeroOrLessShowsZeroAmountsAndKeepsTheValues)
{
    SharedState s = planExample();
    s.pension = 1900; // base 2,000 − 1,900 − 100 = 0
    s.velamt = 42;
    // With a base of zero or less, the amount boxes get a bare "0", while the stored amounts and
    // all rate boxes are left untouched.
    PageUpdate u = calc_planamt(s, true);
    EXPECT_DOUBLE_EQ(s.velamt, 42);
    for (const char *box : {"txtvelamt", "txtRoth457amt", "txt401kamt", "txtRothamt", "txt403bamt",
                            "txtvel1amt", "txtroth4571amt", "txt401k1amt", "txtroth1amt"})
        EXPECT_EQ(textOf(u, box), "0") << box;
    EXPECT_EQ(textOf(u, "txtvelrate"), "<not written>");
    EXPECT_EQ(u.texts.size(), 9);

    u = calc_planamt(s, false);
    // The projection page writes only five of these nine boxes.
    EXPECT_EQ(u.texts.size(), 5);
}

// ---- maximums -----------------------------------------------------------------------------

TEST(PlanMaximum, YearLimitTable)
{
    // 2007 and 2008 share 15,500. Both 2001 and 2012 give 16,500, the same as 2009.
    const std::pair<int, double> cases[] = {
        {2001, 16500}, {2002, 11000}, {2003, 12000}, {2004, 13000}, {2005, 14000},
        {2006, 15000}, {2007, 15500}, {2008, 15500}, {2009, 16500}, {2012, 16500},
    };
    for (const auto &[year, limit] : cases)
        EXPECT_DOUBLE_EQ(get_yearlimit(year), limit) << year;
}

// Only the birth year counts, so December 31, 1961 is already 50 in 2011. Ages 50 through 100 get
// maxover50. A zero date, an invalid date or a year before 1900 means no birth date, and gives
// maxamt.
TEST(PlanMaximum, MaximumByAgeCountsCalendarYearsOnly)
{
    struct Case {
        QDate birth;
        double limit;
    };
    const Case cases[] = {
        {{1961, 12, 31}, 22000}, // 50 this year, before the birthday
        {{1962, 1, 1}, 16500},   // 49
        {{1911, 1, 1}, 22000},   // 100
        {{1910, 12, 31}, 16500}, // 101
        {{1990, 5, 5}, 16500},   {SharedState::zeroDate(), 16500}, // none entered
        {{1850, 4, 15}, 16500}, // stored, but before 1900: counts as none
        {QDate(), 16500},
    };
    for (const Case &c : cases) {
        SharedState s;
        s.maxamt = 16500;
        s.maxover50 = 22000;
        s.birthdate = c.birth;
        EXPECT_DOUBLE_EQ(get_maxlimit(s, kToday), c.limit) << c.birth.toString().toStdString();
    }
}

// ---- chk_overmax --------------------------------------------------------------------------

SharedState limitState()
{
    // Amounts in these tests are per period and multiplied by the 24 periods. So 700 gives 16,800
    // a year, over the 16,500 maximum, and 687.5 gives exactly 16,500, which is not over.
    SharedState s;
    s.annsalary = 48000;
    s.nperiods = 24;
    s.maxamt = 16500;
    s.maxover50 = 22000;
    s.maxlimit = 16500;
    return s;
}

// This suffix, with its leading space, ends every over-maximum message.
const QString kReenter = QStringLiteral(" Please re-enter your contributions.");

// The groups are current 457 (velamt + roth457amt), desired 457 (velamt1 + roth457amt1), current
// 401(k) (amt401k + rothamt) and desired 401(k) (amt401k1 + rothamt1). The 403(b) amount counts in
// both 401(k) groups. group names the group found over, and key is the entered kind only when that
// kind belongs to the group; otherwise key is empty.
TEST(PlanMaximumCheck, GroupsAgainstTheMaximum)
{
    struct Case {
        const char *what;
        double velamt, roth457amt, velamt1, roth457amt1, amt401k, rothamt, amt401k1, rothamt1,
            amt403b;
        const char *kind;
        bool desiredColumn;
        const char *group, *key, *text;
    };
    const Case cases[] = {
        {"16,800 a year is over", 700, 0, 0, 0, 0, 0, 0, 0, 0, "VEL", true, "VEL", "VEL",
         "Your  457 Plan contribution exceeds the annual maximum of $16,500.00"},
        {"16,500 a year is not", 687.5, 0, 0, 0, 0, 0, 0, 0, 0, "VEL", true, "", "", ""},
        {"within the tolerance", 687.5 + 0.19 / 24, 0, 0, 0, 0, 0, 0, 0, 0, "VEL", true, "", "",
         ""},
        {"457 and Roth 457 add up", 400, 300, 0, 0, 0, 0, 0, 0, 0, "ROTH457", true, "VEL", "VEL",
         "Your  457 Plan contribution exceeds the annual maximum of $16,500.00"},
        {"desired 457", 0, 0, 500, 200, 0, 0, 0, 0, 0, "ROTH4571", true, "VEL1", "VEL1",
         "Your desired 457 Plan contribution exceeds the annual maximum of $16,500.00"},
        {"current 457 is tested first", 700, 0, 700, 0, 0, 0, 0, 0, 0, "VEL1", true, "VEL", "VEL",
         "Your  457 Plan contribution exceeds the annual maximum of $16,500.00"},
        {"401(k) with its own kind", 0, 0, 0, 0, 500, 200, 0, 0, 0, "ROTH", true, "401K", "ROTH",
         "Your  401(k) Plan contribution exceeds the annual maximum of $16,500.00"},
        {"desired Roth 401(k) is named desired", 0, 0, 0, 0, 0, 0, 500, 200, 0, "ROTH1", true,
         "401K1", "ROTH1",
         "Your desired 401(k) Plan contribution exceeds the annual maximum of $16,500.00"},
        {"403(b) puts the 401(k) group over", 0, 0, 0, 0, 500, 0, 0, 0, 200, "403B", true, "401K",
         "403B",
         "The sum of your 403(b) and  401(k) contributions exceeds the combined annual maximum "
         "of $16,500.00"},
        {"403(b) in the desired group", 0, 0, 0, 0, 0, 0, 600, 0, 100, "401K1", true, "401K1",
         "401K1",
         "The sum of your 403(b) and desired 401(k) contributions exceeds the combined annual "
         "maximum of $16,500.00"},
        {"a 457 entry never clears for a 401(k) excess", 100, 0, 0, 0, 700, 0, 0, 0, 0, "VEL", true,
         "401K", "", "Your  401(k) Plan contribution exceeds the annual maximum of $16,500.00"},
        {"a desired kind never clears the current group", 0, 0, 0, 0, 700, 0, 0, 0, 0, "401K1",
         true, "401K", "",
         "Your  401(k) Plan contribution exceeds the annual maximum of $16,500.00"},
        {"empty kind: named, nothing to clear", 0, 0, 0, 0, 700, 0, 0, 0, 0, "", true, "401K", "",
         "Your  401(k) Plan contribution exceeds the annual maximum of $16,500.00"},
        {"projection page: stale desired 457 ignored", 0, 0, 5000, 0, 0, 0, 0, 0, 0, "VEL", false,
         "", "", ""},
        {"projection page: stale desired 401(k) ignored", 0, 0, 0, 0, 100, 0, 5000, 0, 0, "401K",
         false, "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SharedState s = limitState();
        s.velamt = c.velamt;
        s.roth457amt = c.roth457amt;
        s.velamt1 = c.velamt1;
        s.roth457amt1 = c.roth457amt1;
        s.amt401k = c.amt401k;
        s.rothamt = c.rothamt;
        s.amt401k1 = c.amt401k1;
        s.rothamt1 = c.rothamt1;
        s.amt403b = c.amt403b;
        const OverMax r = chk_overmax(s, 16500, QLatin1String(c.kind), c.desiredColumn);
        EXPECT_EQ(r.group, QLatin1String(c.group));
        EXPECT_EQ(r.key, QLatin1String(c.key));
        // When nothing is over, the text is expected to be a null string, not the suffix alone.
        EXPECT_EQ(r.text, *c.text ? QLatin1String(c.text) + kReenter : QString());
    }
}

// ---- chk_limit, ask_birth, set_birth ------------------------------------------------------

class LimitCheck : public ::testing::Test
{
  protected:
    // Each test starts from the 16,500 limit state and can change it before calling.
    SharedState s = limitState();
    RecordingMessages msgs;
    int dialogShown = 0;
    QDate typedBirth; // what the dialog stores; invalid: closed without a date
    BirthDialog dialog = [this] {
        ++dialogShown;
        if (typedBirth.isValid()) s.birthdate = typedBirth;
    };
};

TEST_F(LimitCheck, PlanOverTheMaximumIsClearedWithItsMessage)
{
    s.birthdate = QDate(1980, 5, 5);
    s.velrate = 35;
    s.velamt = 700;
    s.amt401k = 100;
    // The birth box text is filled in, so no dialog is needed, and maxlimit is recomputed from the
    // 1980 birth date: age 31 gives 16,500. The cleared plan's rate box is written as "0.0" and
    // its amount box as "0.00", and focus goes to the rate box.
    const PageUpdate u = chk_limit(s, msgs, kToday, dialog, "05/05/1980", "VEL", true);
    EXPECT_EQ(dialogShown, 0);
    EXPECT_DOUBLE_EQ(s.maxlimit, 16500);
    EXPECT_EQ(msgs.errors,
              QStringList{"Your  457 Plan contribution exceeds the annual maximum of $16,500.00 "
                          "Please re-enter your contributions."});
    EXPECT_DOUBLE_EQ(s.velrate, 0);
    EXPECT_DOUBLE_EQ(s.velamt, 0);
    EXPECT_DOUBLE_EQ(s.amt401k, 100); // other plans keep their values
    EXPECT_EQ(textOf(u, "txtvelrate"), "0.0");
    EXPECT_EQ(textOf(u, "txtvelamt"), "0.00");
    EXPECT_EQ(u.focus, "txtvelrate");
}

// Member pointers let one loop cover six kinds. 800 a period is 19,200 a year, over 16,500. No
// dialog is passed because the birth text is present. Box names differ in case ("txtRoth1rate"
// against "txtroth1amt"), so they must match exactly.
TEST_F(LimitCheck, EachKeyClearsItsOwnPlan)
{
    struct Case {
        const char *kind;
        double SharedState::*rate;
        double SharedState::*amount;
        const char *rateBox, *amountBox;
    };
    const Case cases[] = {
        {"VEL", &SharedState::velrate, &SharedState::velamt, "txtvelrate", "txtvelamt"},
        {"VEL1", &SharedState::velrate1, &SharedState::velamt1, "txtvel1rate", "txtvel1amt"},
        {"401K", &SharedState::rate401k, &SharedState::amt401k, "txt401krate", "txt401kamt"},
        {"401K1", &SharedState::rate401k1, &SharedState::amt401k1, "txt401k1rate", "txt401k1amt"},
        {"ROTH", &SharedState::rothrate, &SharedState::rothamt, "txtRothrate", "txtRothamt"},
        {"ROTH1", &SharedState::rothrate1, &SharedState::rothamt1, "txtRoth1rate", "txtroth1amt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        SharedState t = limitState();
        t.birthdate = QDate(1980, 5, 5);
        t.*c.rate = 40;
        t.*c.amount = 800;
        RecordingMessages m;
        const PageUpdate u = chk_limit(t, m, kToday, {}, "05/05/1980", QLatin1String(c.kind), true);
        EXPECT_EQ(m.errors.size(), 1);
        EXPECT_DOUBLE_EQ(t.*c.rate, 0);
        EXPECT_DOUBLE_EQ(t.*c.amount, 0);
        EXPECT_EQ(textOf(u, c.rateBox), "0.0");
        EXPECT_EQ(textOf(u, c.amountBox), "0.00");
        EXPECT_EQ(u.focus, QLatin1String(c.rateBox));
    }
}

TEST_F(LimitCheck, AgeFiftyRaisesTheMaximum)
{
    // 16,800 a year fits under the 22,000 allowed from age 50.
    s.birthdate = QDate(1961, 8, 1); // 50 by calendar year
    s.velamt = 700;
    const PageUpdate u = chk_limit(s, msgs, kToday, dialog, "08/01/1961", "VEL", true);
    EXPECT_DOUBLE_EQ(s.maxlimit, 22000);
    EXPECT_TRUE(msgs.all.isEmpty());
    EXPECT_DOUBLE_EQ(s.velamt, 700);
    EXPECT_TRUE(u.texts.isEmpty());
}

TEST_F(LimitCheck, NoDateOfBirthAndNothingOverAsksNothing)
{
    s.velamt = 600;
    s.maxlimit = 20000; // left as it is when the check stops early
    // 600 a period is 14,400 a year, so nothing is over and the missing birth date is never asked
    // for.
    const PageUpdate u = chk_limit(s, msgs, kToday, dialog, "", "VEL", true);
    EXPECT_EQ(dialogShown, 0);
    EXPECT_TRUE(u.texts.isEmpty());
    EXPECT_DOUBLE_EQ(s.maxlimit, 20000);
}

// An empty birth box triggers the dialog even with a date stored. The new date, age 26, keeps the
// 16,500 maximum, so the plan is still cleared with one message. chk_limit does not show the birth
// frame.
TEST_F(LimitCheck, OverWithoutDateOfBirthAsksItFirstAndShowsOneMessage)
{
    s.birthdate = QDate(1990, 1, 1); // stored, but the page's box is still empty
    s.velamt = 700;
    typedBirth = QDate(1985, 3, 9);
    const PageUpdate u = chk_limit(s, msgs, kToday, dialog, "", "VEL", true);
    EXPECT_EQ(dialogShown, 1);
    EXPECT_EQ(textOf(u, "txtbirth"), "03/09/1985");
    EXPECT_FALSE(u.showBirthFrame);
    EXPECT_EQ(msgs.errors.size(), 1);
    EXPECT_DOUBLE_EQ(s.velamt, 0);
    EXPECT_EQ(u.focus, "txtvelrate");
}

// Born 1955 makes the user 56, and the raised 22,000 maximum lets 16,800 stand without any
// message.
TEST_F(LimitCheck, DateOfBirthThatLiftsTheMaximumKeepsThePlan)
{
    s.velamt = 700;
    typedBirth = QDate(1955, 3, 9);
    const PageUpdate u = chk_limit(s, msgs, kToday, dialog, "", "VEL", true);
    EXPECT_EQ(dialogShown, 1);
    EXPECT_DOUBLE_EQ(s.maxlimit, 22000);
    EXPECT_TRUE(msgs.all.isEmpty());
    EXPECT_DOUBLE_EQ(s.velamt, 700);
    EXPECT_EQ(textOf(u, "txtbirth"), "03/09/1955");
}

// With no date entered, the maximum falls back to maxamt, and the message quotes that 15,000. The
// birth box is written empty.
TEST_F(LimitCheck, DialogClosedWithoutADateStillExplainsTheClearedPlan)
{
    s.velamt = 700;
    s.velrate = 35;
    s.maxamt = 15000; // the maximum used once the check has run
    const PageUpdate u = chk_limit(s, msgs, kToday, dialog, "", "VEL", true);
    EXPECT_EQ(dialogShown, 1);
    EXPECT_EQ(textOf(u, "txtbirth"), "");
    EXPECT_DOUBLE_EQ(s.maxlimit, 15000);
    EXPECT_EQ(msgs.errors,
              QStringList{"Your  457 Plan contribution exceeds the annual maximum of $15,000.00 "
                          "Please re-enter your contributions."});
    EXPECT_DOUBLE_EQ(s.velrate, 0);
    EXPECT_DOUBLE_EQ(s.velamt, 0);
}

// The 401(k) group is 500 + 300 = 800 a period, or 19,200 a year. Only the 403(b) is cleared, and
// focus goes to its amount box.
TEST_F(LimitCheck, FourOhThreeBEntryOverTheCombinedMaximumClearsTheFourOhThreeB)
{
    s.birthdate = QDate(1980, 5, 5);
    s.velamt = 300;
    s.amt401k = 500;
    s.amt403b = 300;
    const PageUpdate u = chk_limit(s, msgs, kToday, dialog, "05/05/1980", "403B", true);
    EXPECT_EQ(msgs.errors,
              QStringList{"The sum of your 403(b) and  401(k) contributions exceeds the combined "
                          "annual maximum of $16,500.00 Please re-enter your contributions."});
    EXPECT_DOUBLE_EQ(s.amt403b, 0);
    EXPECT_DOUBLE_EQ(s.amt401k, 500);
    EXPECT_DOUBLE_EQ(s.velamt, 300);
    EXPECT_EQ(textOf(u, "txt403bamt"), "0.00");
    EXPECT_EQ(u.focus, "txt403bamt");
}

// The entered 457 plan is within its group, so the 401(k) excess is reported without clearing
// anything or moving focus.
TEST_F(LimitCheck, FourOhOneKExcessNeverClearsAFourFiftySevenPlan)
{
    s.birthdate = QDate(1980, 5, 5);
    s.velrate = 10;
    s.velamt = 200;
    s.amt401k = 700;
    const PageUpdate u = chk_limit(s, msgs, kToday, dialog, "05/05/1980", "VEL", true);
    EXPECT_DOUBLE_EQ(s.velrate, 10);
    EXPECT_DOUBLE_EQ(s.velamt, 200);
    EXPECT_DOUBLE_EQ(s.amt401k, 700);
    EXPECT_TRUE(u.texts.isEmpty());
    EXPECT_TRUE(u.focus.isEmpty());
    EXPECT_EQ(msgs.errors,
              QStringList{"Your  401(k) Plan contribution exceeds the annual maximum of "
                          "$16,500.00 Please re-enter your contributions."});
}

// Unlike the test above, with no birth text an excess outside the entered group gives neither a
// dialog nor a message.
TEST_F(LimitCheck, WithoutDateOfBirthAnExcessOutsideTheEnteredGroupAsksNothing)
{
    s.velamt = 100;
    s.amt401k = 700;
    const PageUpdate u = chk_limit(s, msgs, kToday, dialog, "", "VEL", true);
    EXPECT_EQ(dialogShown, 0);
    EXPECT_TRUE(msgs.all.isEmpty());
    EXPECT_TRUE(u.texts.isEmpty());
    EXPECT_DOUBLE_EQ(s.amt401k, 700);
}

// On the projection page the 2,000 desired amounts do not count, and 100 a period is under the
// maximum, so no dialog appears even though the birth box is empty.
TEST_F(LimitCheck, ProjectionPageIgnoresStaleDesiredAmounts)
{
    s.birthdate = QDate(1980, 5, 5);
    s.velamt1 = 2000;
    s.amt401k1 = 2000;
    s.velamt = 100;
    const PageUpdate u = chk_limit(s, msgs, kToday, dialog, "", "VEL", false);
    EXPECT_EQ(dialogShown, 0);
    EXPECT_TRUE(msgs.all.isEmpty());
    EXPECT_TRUE(u.texts.isEmpty());
    EXPECT_DOUBLE_EQ(s.velamt1, 2000);
}

// ask_birth shows the dialog on every call and writes the stored date as MM/dd/yyyy. A date before
// 1900 or none gives empty text. showBirthFrame follows whether the flag is 1.
TEST_F(LimitCheck, AskBirthWritesTheStoredDate)
{
    struct Case {
        QDate typed;
        int flag;
        const char *text;
    };
    const Case cases[] = {
        {{1965, 4, 15}, 1, "04/15/1965"},
        {{1965, 4, 15}, 0, "04/15/1965"},
        {{1900, 1, 1}, 1, "01/01/1900"},
        {{1850, 4, 15}, 1, ""}, // a year before 1900 counts as no date of birth
        {QDate(), 1, ""},       // closed without a date
    };
    for (const Case &c : cases) {
        // Resetting the date keeps one case's typed birth date from carrying into the next.
        s.birthdate = SharedState::zeroDate();
        typedBirth = c.typed;
        const int before = dialogShown;
        const PageUpdate u = ask_birth(s, dialog, c.flag);
        EXPECT_EQ(dialogShown, before + 1);
        EXPECT_EQ(textOf(u, "txtbirth"), QLatin1String(c.text));
        EXPECT_EQ(u.showBirthFrame, c.flag == 1);
    }
}

// set_birth asks for the date, then recomputes the maximum: 1975 means age 36, so 16,500. It then
// re-checks the groups, and the desired 457 is cleared with focus on its rate box.
TEST_F(LimitCheck, NewDateOfBirthReChecksTheFourFiftySevenPlans)
{
    // 50 or over before: 20,000 a year of 457 fit under 22,000; born later, they do not.
    s.birthdate = QDate(1955, 1, 1);
    s.maxlimit = 22000;
    s.velrate1 = 40;
    s.velamt1 = 20000.0 / 24;
    typedBirth = QDate(1975, 1, 1);
    const PageUpdate u = set_birth(s, msgs, kToday, dialog, 1, true);
    EXPECT_EQ(dialogShown, 1);
    EXPECT_TRUE(u.showBirthFrame);
    EXPECT_EQ(textOf(u, "txtbirth"), "01/01/1975");
    EXPECT_DOUBLE_EQ(s.maxlimit, 16500);
    EXPECT_EQ(msgs.errors,
              QStringList{"Your desired 457 Plan contribution exceeds the annual maximum of "
                          "$16,500.00 Please re-enter your contributions."});
    EXPECT_DOUBLE_EQ(s.velrate1, 0);
    EXPECT_DOUBLE_EQ(s.velamt1, 0);
    EXPECT_EQ(u.focus, "txtvel1rate");
}

// The 401(k) group is over the lowered maximum, but its plan is kept and focus is left unset.
TEST_F(LimitCheck, NewDateOfBirthNeverClearsAFourOhOneKPlan)
{
    s.birthdate = QDate(1955, 1, 1);
    s.rate401k = 40;
    s.amt401k = 20000.0 / 24;
    typedBirth = QDate(1975, 1, 1);
    const PageUpdate u = set_birth(s, msgs, kToday, dialog, 1, true);
    EXPECT_DOUBLE_EQ(s.rate401k, 40);
    EXPECT_DOUBLE_EQ(s.amt401k, 20000.0 / 24);
    EXPECT_TRUE(u.focus.isEmpty());
    // Still named, so that the user learns of the lower maximum.
    EXPECT_EQ(msgs.errors.size(), 1);
    EXPECT_TRUE(msgs.errors[0].startsWith("Your  401(k) Plan contribution exceeds"));
}

// Only one dialog appears, even though the check that follows would otherwise ask again for the
// still missing date.
TEST_F(LimitCheck, DateOfBirthLeftEmptyIsAskedOnceBySetBirth)
{
    s.velrate = 35;
    s.velamt = 700;       // 16,800 a year at 24 periods: over 16,500
    typedBirth = QDate(); // the user closes the dialog without a date
    set_birth(s, msgs, kToday, dialog, 1, true);
    EXPECT_EQ(dialogShown, 1);
    EXPECT_DOUBLE_EQ(s.velamt, 0); // cleared against the maximum below 50, and said so
    EXPECT_EQ(msgs.errors.size(), 1);
}

TEST_F(LimitCheck, EntryInALaterFourOhOneKGroupIsHeldEvenWhenAnEarlierOneIsOver)
{
    s.birthdate = QDate(1980, 5, 5);
    s.rate401k = 40;
    s.amt401k = 700; // current 401(k) group already over (16,800)
    s.rothrate1 = 40;
    s.rothamt1 = 700; // the desired Roth 401(k) just entered puts the desired group over
    // The message and the clearing follow the group of the entered kind, not the current 401(k)
    // group that is also over.
    const PageUpdate u = chk_limit(s, msgs, kToday, dialog, "05/05/1980", "ROTH1", true);
    EXPECT_DOUBLE_EQ(s.rothamt1, 0);
    EXPECT_DOUBLE_EQ(s.rothrate1, 0);
    EXPECT_DOUBLE_EQ(s.amt401k, 700); // the other group's plan is not touched
    EXPECT_EQ(u.focus, "txtRoth1rate");
    ASSERT_EQ(msgs.errors.size(), 1);
    EXPECT_TRUE(msgs.errors[0].startsWith("Your desired 401(k) Plan contribution exceeds"))
        << msgs.errors[0].toStdString();
}

} // namespace
