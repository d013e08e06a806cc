/*
 * Checks the projection page logic as plain functions: the guard that puts a listed entry back
 * into the year and rate boxes, the year and rate lists built from the projected rows, and the
 * values, captions and report fields of the future value, catch-up and total pages. It also checks
 * the plan rows, the notes and the chart series. The helpers build a fixed four-rate reference
 * table and ten projected years whose figures are simple multiples of the year, so each expected
 * amount can be traced by hand. A lookup that fails is expected to give an empty result rather
 * than partial values.
 */
#include "engine/ProjectionChoice.h"
#include "engine/ProjectionValues.h"
#include "engine/SharedState.h"
#include "engine/tests/FakeRefData.h"

#include <gtest/gtest.h>

using namespace projection;

namespace
{

FakeRefData rates()
{
    // Four rates with ids 1 to 4; only the projected rows decide which of them appear in a page's
    // rate list.
    FakeRefData ref;
    ref.rateRows = {{"5", 1, ""}, {"6", 2, ""}, {"7.5", 3, ""}, {"10", 4, ""}};
    return ref;
}

// Ten years at rates 1 and 2 (rates 3 and 4 not chosen): deferral 1000 × y × rate id, balance
// 100 × y.
QList<FutureRow> tenYears()
{
    // Column 0 carries half a cent on the balance so the rounding of shown amounts can be watched;
    // for year 10 at rate id 2 the deferral is 20,000 and the balance 2,000.
    QList<FutureRow> rows;
    for (int y = 1; y <= 10; ++y) {
        FutureRow r;
        r.years = y;
        r.rt[0] = 1000.0 * y;
        r.rt_c[0] = 100.0 * y + 0.5;
        r.rt[1] = 2000.0 * y;
        r.rt_c[1] = 200.0 * y;
        rows.append(r);
    }
    return rows;
}

// Returns a marker text when the name is absent, so a missing field fails the comparisons below
// instead of comparing as an empty value.
QVariant field(const ReportFields &fields, const char *name)
{
    for (const auto &f : fields)
        if (f.first == QLatin1String(name)) return f.second;
    return QStringLiteral("<not written>");
}

// ---- the year and rate check ----------------------------------------------------------------

TEST(ChoiceCheck, AnUnlistedTextIsReplacedByTheFirstEntryWhileTheGuardIsDown)
{
    const QStringList entries = {" 5%", " 6%"};
    // The guard starts down; a replacement raises it to 1, and while it is up no text is replaced,
    // so it must be set back to 0 each time the box takes the focus.
    std::int16_t chkonce = 0;
    EXPECT_EQ(chk_choice("7%", entries, chkonce), " 5%");
    EXPECT_EQ(chkonce, 1);
    EXPECT_FALSE(chk_choice("8%", entries, chkonce)) << "guard up: the text stays";
    chkonce = 0; // the box took the focus again
    EXPECT_EQ(chk_choice("8%", entries, chkonce), " 5%");

    chkonce = 0;
    EXPECT_FALSE(chk_choice(" 6%", entries, chkonce)) << "a listed text is not looked up again";
    EXPECT_EQ(chkonce, 0);
    // Entries keep their leading space, so "6%" does not match " 6%" and is replaced by the first
    // entry.
    EXPECT_EQ(chk_choice("6%", entries, chkonce), " 5%") << "texts compare exactly";
    chkonce = 0;
    EXPECT_EQ(chk_choice("x", {}, chkonce), "") << "no entries: the empty text";
}

TEST(ChoiceCheck, TheUntouchedYearDefaultIsAnEntry)
{
    // The year entries are the rows' years as text, "1" to "10", so the default year 10 is found
    // and left as it is.
    const QStringList years = year_entries(tenYears());
    ASSERT_EQ(years.size(), 10);
    EXPECT_EQ(years.first(), "1");
    EXPECT_EQ(years.last(), "10");
    std::int16_t chkonce = 0;
    EXPECT_FALSE(chk_choice(QString::number(10), years, chkonce));
}

TEST(RateEntries, EachPageListsTheRatesItHasValuesFor)
{
    FakeRefData ref = rates();
    const QList<FutureRow> rows = tenYears();
    // With rows and both flags set, only the rates whose columns hold values are listed, each with
    // a leading space: columns 0 and 1 give " 5%" and " 6%".
    EXPECT_EQ(ftable_rate_entries(ref, rows, 1, 1, ""), (QStringList{" 5%", " 6%"}));
    // Nothing to project, or no rows: the rate list of the rates page.
    EXPECT_EQ(ftable_rate_entries(ref, rows, 0, 0, "5%,6%,7.5%,10%,"),
              (QStringList{"5%", "6%", "7.5%", "10%"}));
    // With no rows the rates page's list is split at commas and the piece after the last comma is
    // dropped, so "5%,6%" without a trailing comma yields only "5%".
    EXPECT_EQ(ftable_rate_entries(ref, {}, 1, 1, "5%,6%,"), (QStringList{"5%", "6%"}));
    EXPECT_EQ(ftable_rate_entries(ref, {}, 1, 1, "5%,6%"), (QStringList{"5%"}));

    // A column whose first value is 0 but whose balance is not still counts.
    QList<FutureRow> balanceOnly = rows;
    // Year 1's deferral in column 1 is set to 0 while its balance stays 200, and the flags passed
    // are 1 and 0.
    balanceOnly[0].rt[1] = 0;
    EXPECT_EQ(ftable_rate_entries(ref, balanceOnly, 1, 0, "").size(), 2);

    QList<CatchupFutureRow> zor(3);
    for (int y = 0; y < 3; ++y) {
        zor[y].years = y + 1;
        zor[y].rt[0] = 0;
        zor[y].rt[2] = 0;
        // rt[3] is 0, 10 and 20 over the three years; rt[0] stays 0, and rt[2] becomes 5 only in
        // year 3.
        zor[y].rt[3] = 10.0 * y; // 0 in year 1 only
    }
    zor[2].rt[2] = 5;
    // The catch-up list reads the last row only and has no leading space: there rt[2] is 5, rt[3]
    // is 20 and rt[0] is 0, giving 7.5% and 10%.
    EXPECT_EQ(zor_rate_entries(ref, zor), (QStringList{"7.5%", "10%"})) << "the last row decides";
    // With future rows the total page lists the future value columns, the same as the future value
    // page.
    EXPECT_EQ(total_rate_entries(ref, rows, zor, 1, 1), (QStringList{"5%", "6%"}));
    EXPECT_EQ(total_rate_entries(ref, {}, zor, 0, 0), QStringList())
        << "the first catch-up row holds nothing";
    // Once year 1 holds a value in rt[3], the 10% rate appears.
    zor[0].rt[3] = 1;
    EXPECT_EQ(total_rate_entries(ref, {}, zor, 0, 0), (QStringList{"10%"}));
}

// ---- the future value table page ------------------------------------------------------------

FtableInput ftableChoice(const char *year, const char *rate, int rateId)
{
    // The choice is the year text, the rate text and the rate id; age 40, balance 1,000 and 100 a
    // pay period over 26 periods feed every worked amount below.
    FtableInput in;
    in.choice = {year, rate, rateId};
    in.curage = 40;
    in.curbal = 1000;
    in.nowtotamt = 100;
    in.nperiods = 26;
    return in;
}

TEST(FtableValues, ValuesCaptionsAndReportRowForAYearAndRate)
{
    // Year 10 at rate id 2 reads rt[1] = 20,000 and rt_c[1] = 2,000; fvalue is their sum, payval
    // is 26 × 100 × 10 = 26,000 paid, and the age is 40 + 10 = 50.
    const auto v = ftable_values(ftableChoice("10", " 6%", 2), tenYears());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->age, "50");
    EXPECT_EQ(v->rate, 2);
    EXPECT_EQ(v->fcont, "$20,000.00");
    EXPECT_EQ(v->fsave, "$2,000.00");
    EXPECT_EQ(v->fvalue, "$22,000.00");
    EXPECT_EQ(v->payval, "$26,000.00");
    EXPECT_EQ(v->lblexist0, "Existing savings:");
    EXPECT_EQ(v->lblexist1, "10 year(s) of growth at  6%:");
    EXPECT_EQ(v->lblexist2, "Value of existing savings after 10 year(s):");
    // The savings difference is fsave minus the balance, 2,000 − 1,000; the contribution
    // difference is fcont minus payval, 20,000 − 26,000.
    EXPECT_EQ(v->lblsavedif, "$1,000.00");
    EXPECT_EQ(v->lblcontr0, "Contributions over next 10 year(s):");
    EXPECT_EQ(v->lblcontr1, v->lblexist1);
    EXPECT_EQ(v->lblcontr2, "Value of contributions after 10 year(s):");
    EXPECT_EQ(v->lblcontrdif, "-$6,000.00");
    EXPECT_FALSE(v->hideContribLegend);

    const ReportFields &r = v->report;
    // The report is an ordered list of name and value pairs, so both the count of twelve and the
    // order are checked.
    ASSERT_EQ(r.size(), 12);
    const char *order[] = {"eachpay", "Year",         "age",          "Rate",
                           "current", "fsave",        "savinggrowth", "payval",
                           "fcont",   "contrigrowth", "fvalue",       "paycycle"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(r[i].first, order[i]);
    EXPECT_EQ(field(r, "eachpay"), "$100.00");
    EXPECT_EQ(field(r, "Year"), 10);
    EXPECT_EQ(field(r, "age"), "50");
    EXPECT_EQ(field(r, "Rate"), " 6%");
    // current and the two growth fields hold numbers, not formatted texts; paycycle gives Biweekly
    // for 26 periods.
    EXPECT_EQ(field(r, "current").toDouble(), 1000);
    EXPECT_EQ(field(r, "fsave"), "$2,000.00");
    EXPECT_DOUBLE_EQ(field(r, "savinggrowth").toDouble(), 1000);
    EXPECT_EQ(field(r, "payval"), "$26,000.00");
    EXPECT_EQ(field(r, "fcont"), "$20,000.00");
    EXPECT_DOUBLE_EQ(field(r, "contrigrowth").toDouble(), -6000);
    EXPECT_EQ(field(r, "fvalue"), "$22,000.00");
    EXPECT_EQ(field(r, "paycycle"), "Biweekly");
}

TEST(FtableValues, TheDifferencesAreThoseOfTheShownAmounts)
{
    // Year 1 at rate id 1 reads the column with the extra half cent, so fsave shows 100 + 0.5 =
    // $100.50.
    FtableInput in = ftableChoice("1", " 5%", 1);
    in.curbal = 99.994;    // shown as $99.99 on the page; the growth uses the balance itself
    in.nowtotamt = 38.465; // shown as $38.47: contributions paid 26 × 38.47
    const auto v = ftable_values(in, tenYears());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->fsave, "$100.50");
    // payval is 26 × 38.47 = 1,000.22 from the shown contribution, so the difference is 1,000.00 −
    // 1,000.22 = −0.22; savinggrowth instead takes the unrounded 99.994 from 100.50.
    EXPECT_EQ(v->payval, "$1,000.22");
    EXPECT_EQ(v->lblcontrdif, "-$0.22");
    EXPECT_NEAR(field(v->report, "savinggrowth").toDouble(), 100.50 - 99.994, 1e-9);
}

TEST(FtableValues, AnEmptyTableShowsTheBalanceAsItIs)
{
    FtableInput in = ftableChoice("0", "6%", 2);
    in.nowtotamt = 0;
    in.curbal = 10000;
    // With no rows fcont and payval are the literal "0", the savings and total show the balance,
    // and the contribution legend is hidden.
    const auto v = ftable_values(in, {});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->fcont, "0");
    EXPECT_EQ(v->payval, "0");
    EXPECT_EQ(v->fsave, "$10,000.00");
    EXPECT_EQ(v->fvalue, "$10,000.00");
    EXPECT_EQ(v->lblexist1, " year(s) of growth at 6%:") << "0 years show as nothing";
    EXPECT_EQ(v->lblcontrdif, "$0.00");
    EXPECT_TRUE(v->hideContribLegend);
    EXPECT_EQ(field(v->report, "Year"), 0);
}

TEST(FtableValues, ALookupThatCannotFindItsRowOrColumnChangesNothing)
{
    const QList<FutureRow> rows = tenYears();
    // Each failure gives an empty result: a year past the table, a rate id with no values, a year
    // that is not a number, empty or too large, an empty rate text, or an id beyond the four
    // rates.
    EXPECT_FALSE(ftable_values(ftableChoice("11", " 6%", 2), rows)) << "no such year";
    EXPECT_FALSE(ftable_values(ftableChoice("5", " 7.5%", 3), rows)) << "a rate not chosen";
    EXPECT_FALSE(ftable_values(ftableChoice("abc", " 6%", 2), rows));
    EXPECT_FALSE(ftable_values(ftableChoice("", " 6%", 2), rows));
    EXPECT_FALSE(ftable_values(ftableChoice("99999", " 6%", 2), rows));
    EXPECT_FALSE(ftable_values(ftableChoice("5", "", 2), rows)) << "an empty rate";
    EXPECT_FALSE(ftable_values(ftableChoice("5", " 6%", 9), rows));
    // Decimals round to the whole year, halves to even.
    EXPECT_EQ(ftable_values(ftableChoice("4.5", " 6%", 2), rows)->fcont, "$8,000.00");
    EXPECT_EQ(ftable_values(ftableChoice("5.5", " 6%", 2), rows)->fcont, "$12,000.00");
    EXPECT_EQ(ftable_values(ftableChoice("4.5", " 6%", 2), rows)->age, "44");
}

TEST(FtablePage, DeferralRowsFollowThePlanCode)
{
    // The four deferral amounts; the last check shows which row each of them fills.
    SharedState s;
    s.nowvelamt = 100;
    s.nowroth457amt = 2000;
    s.now401kamt = 30.5;
    s.nowrothamt = 4;
    struct Case {
        const char *code;
        QStringList names;
    } cases[] = {
        {"11100", {" 457:", " Pretax 401(k):", " Roth 401(k):"}},
        {"11110", {" 457:", " Pretax 401(k):", " Roth 401(k):"}},
        {"00001", {" Roth 457:"}},
        {"00010", {}},
        {"11111", {" 457:", " Roth 457:", " Pretax 401(k):", " Roth 401(k):"}},
        {"01101", {" Roth 457:", " Pretax 401(k):", " Roth 401(k):"}},
        {"10101", {" 457:", " Roth 457:", " Roth 401(k):"}},
        {"", {}},
    };
    // The first, second, third and fifth digits switch on the 457, Pretax 401(k), Roth 401(k) and
    // Roth 457 rows, and the fourth adds none; used rows are packed to the front in the order 457,
    // Roth 457, Pretax, Roth, and unused rows have no name or amount.
    for (const Case &c : cases) {
        s.selplan = c.code;
        const auto rows = plan_rows(s);
        for (int r = 0; r < 4; ++r) {
            const bool used = r < c.names.size();
            EXPECT_EQ(rows[r].used, used) << c.code << " row " << r;
            EXPECT_EQ(rows[r].name, used ? c.names[r] : QString()) << c.code << " row " << r;
            if (!used) {
                EXPECT_TRUE(rows[r].amount.isEmpty());
            }
        }
    }
    s.selplan = "11111";
    const auto rows = plan_rows(s);
    // The amounts follow the names: nowvelamt, nowroth457amt, now401kamt, nowrothamt, each in
    // dollars with grouping and two decimals.
    EXPECT_EQ(rows[0].amount, "$100.00");
    EXPECT_EQ(rows[1].amount, "$2,000.00");
    EXPECT_EQ(rows[2].amount, "$30.50");
    EXPECT_EQ(rows[3].amount, "$4.00");
}

TEST(FtablePage, TheCatchupPagesFollowOnlyForTheSamePersonAndAScheduleInThisRun)
{
    SharedState s;
    // The catch-up run's salary, pay periods and birth date match the current ones, and zordone is
    // set; each later case breaks one of these.
    s.zordone = 1;
    s.annsalary = s.zorsalary = 52000;
    s.nperiods = s.zorperiods = 26;
    s.birthdate = s.zorbirth = QDate(1960, 5, 10);
    // 12 years pass where a single year does not, and the third argument must say the last rebuild
    // wrote catch-up rows.
    EXPECT_TRUE(offer_catchup(s, 12, true));
    EXPECT_FALSE(offer_catchup(s, 1, true)) << "one year only";
    EXPECT_FALSE(offer_catchup(s, 12, false)) << "the last rebuild wrote no catch-up rows";
    SharedState t = s;
    t.annsalary = 53000;
    EXPECT_FALSE(offer_catchup(t, 12, true));
    t = s;
    t.nperiods = 24;
    EXPECT_FALSE(offer_catchup(t, 12, true));
    t = s;
    t.birthdate = QDate(1960, 5, 11);
    EXPECT_FALSE(offer_catchup(t, 12, true));
    t = s;
    t.zordone = 0;
    EXPECT_FALSE(offer_catchup(t, 12, true));
}

TEST(FtablePage, TheNoteNamesThePayFrequency)
{
    // Five paragraphs; the second names the pay frequency from the period count: 52 gives weekly,
    // 24 semi-monthly, and 0 leaves nothing between two spaces.
    const QStringList weekly = note_texts(52);
    ASSERT_EQ(weekly.size(), 5);
    EXPECT_EQ(weekly[1], "The information on this sheet assumes that your weekly contribution and "
                         "estimated rate of return remains constant over the years you expect to "
                         "be in the Velmont Plan. Also, this illustration does not include "
                         "administrative fees.  ");
    EXPECT_TRUE(note_texts(24)[1].contains("your semi-monthly contribution"));
    EXPECT_TRUE(note_texts(0)[1].contains("your  contribution"));
    EXPECT_TRUE(weekly[0].startsWith("The Assumed Rates of Returns for the Future"));
    EXPECT_TRUE(weekly[4].endsWith("will not affect your account."));
}

TEST(Charts, OneCategoryPerYearAndOnlyTheChosenYearLabelled)
{
    const QList<FutureRow> rows = tenYears();
    // The second argument picks the rate column counted from 1, here rt[1] and rt_c[1]; only the
    // category of year 5 carries a label.
    const QList<ChartRow> c = ftable_chart(rows, 2, "5");
    ASSERT_EQ(c.size(), 10);
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(c[r].label, r == 4 ? "5" : "");
        EXPECT_EQ(c[r].values, (QList<double>{2000.0 * (r + 1), 200.0 * (r + 1)}));
    }
    EXPECT_TRUE(ftable_chart(rows, 0, "5").isEmpty()) << "no column found yet: no bars";
    EXPECT_TRUE(ftable_chart({}, 1, "0").isEmpty());

    QList<CatchupFutureRow> zor(3);
    zor[1].rt[1] = 7;
    // A catch-up chart has one value per row, its rt[1]; the third category carries the label "3".
    const QList<ChartRow> z = zor_chart(zor, 2, "3");
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[1].values, QList<double>{7});
    EXPECT_EQ(z[2].label, "3");
    // The total chart puts deferral, balance and catch-up value side by side; years past the three
    // catch-up rows get 0 for the catch-up part.
    const QList<ChartRow> t = total_chart(rows, zor, 2, "2");
    ASSERT_EQ(t.size(), 10);
    EXPECT_EQ(t[1].values, (QList<double>{4000, 400, 7}));
    EXPECT_EQ(t[9].values, (QList<double>{20000, 2000, 0}));
    EXPECT_EQ(t[1].label, "2");
}

// ---- the catch-up and total pages -----------------------------------------------------------

QList<CatchupFutureRow> zorThree()
{
    // Three catch-up years in rate column 1: values 0, 1,234.50 and 2,500.129, with 0, 1,000 and
    // 2,000 paid.
    QList<CatchupFutureRow> rows(3);
    const double value[] = {0, 1234.5, 2500.129};
    const double paid[] = {0, 1000, 2000};
    for (int y = 0; y < 3; ++y) {
        rows[y].years = y + 1;
        rows[y].rt[1] = value[y];
        rows[y].yearamt = paid[y];
    }
    return rows;
}

TEST(ZorValues, ValuesCaptionsAndReportFields)
{
    // Year 3 at rate id 2: the value 2,500.129 shows as $2,500.13, 2,000 was paid, the difference
    // 500.13 fills lblzor3, and the age is 60 + 3.
    const auto v = zor_values({"3", "6%", 2}, 60, zorThree());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->age, "63");
    EXPECT_EQ(v->zorfvalue, "$2,500.13");
    EXPECT_EQ(v->zorval, "$2,000.00");
    EXPECT_EQ(v->lblzor0, "Contributions over next 3 year(s):");
    EXPECT_EQ(v->lblzor1, "3 year(s) of growth at 6%:");
    EXPECT_EQ(v->lblzor2, "Value of contributions after 3 year(s): ");
    EXPECT_EQ(v->lblzor3, "$500.13");
    EXPECT_EQ(v->lblzorcontr3, "Account value of ZOR contributions");
    const ReportFields &r = v->report;
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[0].first, "Rate");
    EXPECT_EQ(r[5].first, "dContriGrowth");
    EXPECT_EQ(field(r, "Rate"), "6%");
    EXPECT_EQ(field(r, "Year"), 3);
    // In the report dcont is in dollars, while dvalue and dContriGrowth are plain two-decimal
    // texts.
    EXPECT_EQ(field(r, "dcont"), "$2,000.00");
    EXPECT_EQ(field(r, "dvalue"), "2500.13");
    EXPECT_EQ(field(r, "dContriGrowth"), "500.13");
}

TEST(ZorValues, AYearBeforeTheDeductionsBeganAndFailedLookups)
{
    const auto v = zor_values({"1", "6%", 2}, 60, zorThree());
    ASSERT_TRUE(v);
    // A zero value shows as "0.0" on the page but "0.00" in the report.
    EXPECT_EQ(v->zorfvalue, "0.0");
    EXPECT_EQ(field(v->report, "dvalue"), "0.00");
    EXPECT_EQ(v->zorval, "$0.00");
    EXPECT_EQ(v->lblzor3, "$0.00");
    EXPECT_EQ(v->lblzor1, "1 year(s) of growth at 6%:");

    // Failed lookups: a year past the three rows, year 0, a year that is not a number, an empty
    // rate, or no catch-up rows at all.
    EXPECT_FALSE(zor_values({"4", "6%", 2}, 60, zorThree()));
    EXPECT_FALSE(zor_values({"0", "6%", 2}, 60, zorThree()));
    EXPECT_FALSE(zor_values({"x", "6%", 2}, 60, zorThree()));
    EXPECT_FALSE(zor_values({"2", "", 2}, 60, zorThree()));
    EXPECT_FALSE(zor_values({"2", "6%", 2}, 60, {}));
}

TEST(TotalValues, ThreePartsAndTheirTotal)
{
    TotalInput in;
    in.choice = {"2", "6%", 2};
    in.curage = 60;
    in.curbal = 1000;
    in.nowtotamt = 100.004;
    in.nperiods = 26;
    // Year 2 at rate id 2 gives 4,000 deferral, 400 balance and a 1,234.50 catch-up value, so the
    // total is 4,000 + 400 + 1,234.50 = 5,634.50.
    const auto v = total_values(in, tenYears(), zorThree());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->age, "62");
    EXPECT_EQ(v->fcont, "$4,000.00");
    EXPECT_EQ(v->fsave, "$400.00");
    EXPECT_EQ(v->payval, "$5,200.00") << "26 × 100.00 × 2";
    EXPECT_EQ(v->zorval, "$1,000.00");
    EXPECT_EQ(v->zorfvalue, "$1,234.50");
    EXPECT_EQ(v->fvalue, "$5,634.50");
    EXPECT_EQ(v->lblexist1, "Value of existing savings after 2 year(s):");
    EXPECT_EQ(v->lblcontr0, "Over next 2 year(s):");
    EXPECT_EQ(v->lblzorcontr0, v->lblcontr0);
    EXPECT_EQ(v->lblcontr1, "Value of contributions after 2 year(s):");
    EXPECT_EQ(v->lblzorcontr1, v->lblcontr1);
    EXPECT_FALSE(v->hideSavingsLegend);
    EXPECT_FALSE(v->hideContribLegend);

    const ReportFields &r = v->report;
    const char *order[] = {"eachpay", "Year",     "age",          "Rate",
                           "current", "fsave",    "payval",       "fcont",
                           "fvalue",  "dcont",    "dvalue",       "dContriGrowth",
                           "total",   "paycycle", "savinggrowth", "contrigrowth"};
    ASSERT_EQ(r.size(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(r[i].first, order[i]);
    // Here eachpay is plain text without the dollar sign the future value page uses.
    EXPECT_EQ(field(r, "eachpay"), "100.00");
    EXPECT_EQ(field(r, "fvalue"), "$5,634.50");
    EXPECT_EQ(field(r, "dvalue"), "1234.50");
    EXPECT_EQ(field(r, "dContriGrowth"), "234.50");
    EXPECT_EQ(field(r, "total"), "5634.50");
    EXPECT_EQ(field(r, "paycycle"), "Biweekly");
    // savinggrowth is 400 − 1,000 and contrigrowth is 4,000 − 5,200.
    EXPECT_DOUBLE_EQ(field(r, "savinggrowth").toDouble(), -600);
    EXPECT_DOUBLE_EQ(field(r, "contrigrowth").toDouble(), -1200);

    // With no balance and no contribution both legends hide.
    in.curbal = 0;
    in.nowtotamt = 0;
    const auto blank = total_values(in, tenYears(), zorThree());
    ASSERT_TRUE(blank);
    EXPECT_TRUE(blank->hideSavingsLegend);
    EXPECT_TRUE(blank->hideContribLegend);

    in.choice = {"4", "6%", 2};
    EXPECT_FALSE(total_values(in, tenYears(), zorThree())) << "no catch-up row for year 4";
    in.choice = {"2", "7.5%", 3};
    EXPECT_FALSE(total_values(in, tenYears(), zorThree())) << "a rate not chosen";
}

TEST(ProjectionNumbers, AgeYearsAndContributionsPaid)
{
    // The year text is added to the current age; a non-number adds nothing and "2.5" adds 2.
    EXPECT_EQ(ftb_par_age("10", 40), 50);
    EXPECT_EQ(ftb_par_age("abc", 40), 40);
    EXPECT_EQ(ftb_par_age("2.5", 40), 42);
    EXPECT_EQ(year_number(" 7"), 7);
    // A leading space is accepted, but a text as large as 40000 gives no year.
    EXPECT_FALSE(year_number("40000"));
    // Contributions paid are periods × amount × years: 26 × 100 × 20 = 52,000.
    EXPECT_DOUBLE_EQ(ftbl_fld_r(26, 100, 20), 52000);
}

} // namespace
