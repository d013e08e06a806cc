/*
 * Checks the worksheet builder. set_worksheet_words puts the fixed words and plan titles into the
 * shared state, and worksheet_captions then turns that state into a PageUpdate of label texts and
 * visibilities, looked up by control name and index. Each test starts from the worked paycheck's
 * results written in by hand, changes the fields under test, and runs the two calls in that order
 * through build. Parameterised suites cover the 457 row's difference word, amount and percentage,
 * and the FICA stars and note. The last test checks, over many random amounts, that each shown
 * difference equals the difference of the shown columns to the cent.
 */
#include "comparison/WorksheetBuilder.h"

#include "engine/SharedState.h"
#include "testsupport/CaseNames.h"

#include "testsupport/WorkedExample.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>

namespace
{

// The note appears under lblficamed index 3, prefixed with a star, whenever either column is
// starred.
const QString kFicaNote = QStringLiteral("If you contribute at least 7.5% of your annual salary.");

// The worked paycheck: 52,000 a year biweekly, commuter 100, health 50, other 20, 457 at 5 %
// now and 10 % desired, single, no pension and not a pension-system member; the engine's
// results as it computes them for this paycheck.
SharedState workedExample()
{
    // The values agree with each other. adjgross 1,755 = 2,000 − 100 − 50 − 95 (current 457), and
    // newgross 1,660 = 2,000 − 100 − 50 − 190 (desired 457). Net pay rises by 1,317.375 −
    // 1,312.825 = 4.55.
    SharedState s = worked_example_paystub();
    s.pensys = 0;
    s.ficamsg = kFicaNote;
    s.gross = 2000;
    s.flexamt = 50;
    s.wkvelamt = 95;
    s.wkvelamt1 = 190;
    s.adjgross = 1755;
    s.newgross = 1660;
    s.oldtax = 317.65;
    s.newtax = 295.80;
    s.fica_med = 104.525;
    s.newfica = 26.825;
    s.oldnet = 1312.825;
    s.newnet = 1317.375;
    return s;
}

// The words and titles must be set before the captions are built, because the captions read them
// from the state.
PageUpdate build(SharedState &s, bool catchUp = false)
{
    set_worksheet_words(s, catchUp);
    return worksheet_captions(s, catchUp);
}

TEST(WorksheetBuilder, WorkedExampleFillsBothColumns)
{
    SharedState s = workedExample();
    const PageUpdate c = build(s);

    EXPECT_EQ(c.text("lblnewtitle"), "Biweekly Paycheck Comparison Worksheet");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(c.text("lblnewitem", i), "$2,000.00");
        EXPECT_EQ(c.text("lblpension", i), "$0.00");
        EXPECT_EQ(c.text("lblcommute", i), "$100.00");
        EXPECT_EQ(c.text("lblflex", i), "$50.00");
        EXPECT_EQ(c.text("lblpost", i), "$20.00");
    }
    EXPECT_EQ(c.text("lblplan", 0), " Pretax 457 ");
    EXPECT_EQ(c.text("lblveld", 0), "$190.00");
    EXPECT_EQ(c.text("lblveldrate", 0), "(10.0%)");
    EXPECT_EQ(c.text("lblvelc", 0), "$95.00");
    EXPECT_EQ(c.text("lblvelcrate", 0), "(5.0%)");
    EXPECT_EQ(c.text("lblnewgross"), "$1,660.00");
    EXPECT_EQ(c.text("lbladjgross"), "$1,755.00");
    EXPECT_EQ(c.text("lbltax", 1), "$295.80");
    EXPECT_EQ(c.text("lbltax", 0), "$317.65");
    // Half cents round up: 26.825 shows as $26.83 and 104.525 as $104.53.
    EXPECT_EQ(c.text("lblficamed", 1), "$26.83");
    EXPECT_EQ(c.text("lblficamed", 0), "$104.53");
    // lblnet indices 1 and 3 repeat the projected net, and 0 and 2 repeat the current net.
    EXPECT_EQ(c.text("lblnet", 1), "$1,317.38");
    EXPECT_EQ(c.text("lblnet", 3), "$1,317.38");
    EXPECT_EQ(c.text("lblnet", 0), "$1,312.83");
    EXPECT_EQ(c.text("lblnet", 2), "$1,312.83");
    EXPECT_EQ(c.text("lblnetdif"), "increased");
    EXPECT_EQ(c.text("lblnetdifamt"), "$4.55");

    // The desired column reaches 7.5 %: only Medicare is withheld there, and it is starred.
    EXPECT_EQ(c.text("lblficamed", 4), "*");
    EXPECT_EQ(c.text("lblficamed", 2), "");
    EXPECT_EQ(c.text("lblficamed", 3), "*" + kFicaNote);

    // Lower row 2 repeats the 457 row with its difference line; row 3 is empty.
    EXPECT_EQ(c.text("lblplan", 2), " Pretax 457 ");
    EXPECT_EQ(c.text("lblveld", 2), "$190.00");
    EXPECT_EQ(c.text("lblvelc", 2), "$95.00");
    EXPECT_EQ(c.text("lblveldrate", 2), "(10.0%)");
    EXPECT_EQ(c.text("lblvelcrate", 2), "(5.0%)");
    EXPECT_EQ(c.text("lblincr0", 0), "increased");
    EXPECT_EQ(c.text("lblincr0", 1), "increased");
    // The lower 457 line shows the change, 190 − 95 = 95, and its rate, 10 − 5 = 5 %.
    EXPECT_EQ(c.text("lblincramt", 0), "$95.00");
    EXPECT_EQ(c.text("lblincrate", 0), "(5.0%)");
    EXPECT_EQ(c.text("lblplan", 3), "");
    EXPECT_EQ(c.text("lblincr1", 0), "");
    EXPECT_EQ(c.text("lblincramt", 1), "");

    // The plain page has no catch-up rows.
    EXPECT_FALSE(c.has("lblzor"));
    EXPECT_FALSE(c.has("lblzord", 0));
}

TEST(WorksheetBuilder, FlexibleSpendingNotesLineUpTheirAmounts)
{
    SharedState s = workedExample();
    s.dovra = 1234.5;
    s.hcfsa = 7;
    const PageUpdate c = build(s);
    // The dollar signs line up whatever the description's length: each amount starts at column 50,
    // checked below.
    EXPECT_EQ(c.text("lblflex0", 0), " Health Insurance Premium:                        $50.00");
    EXPECT_EQ(c.text("lblflex0", 1), " DOVRA (Dependent Care Assistance Program):       $1,234.50");
    EXPECT_EQ(c.text("lblflex0", 2), " HCFSA (Health Care Flexible Spending Account):   $7.00");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c.text("lblflex0", i).indexOf('$'), 50) << i;
}

// The state starts with placeholder words to show that each call overwrites them.
TEST(WorksheetBuilder, SetsWordsAndTitlesBeforeTheEngineRuns)
{
    SharedState s;
    s.incword = s.decword = s.qchar = QStringLiteral("x");
    set_worksheet_words(s, false);
    EXPECT_EQ(s.incword, "increased");
    EXPECT_EQ(s.decword, "decreased");
    EXPECT_EQ(s.qchar, "\"");
    EXPECT_EQ(s.plantitle[0], " Pretax 457 ");
    EXPECT_EQ(s.plantitle[1], " Pretax 401(k)");
    EXPECT_EQ(s.plantitle[2], " 403(b)");
    // The fourth title stays empty on the plain page and becomes the catch-up title only when
    // catchUp is true.
    EXPECT_EQ(s.plantitle[3], "");
    set_worksheet_words(s, true);
    EXPECT_EQ(s.plantitle[3], " ZOR for 457 Plan");
}

// Rows A, B, C of the upper section by the 457, 401(k) and 403(b) characters of the plan
// code; the Roth characters change nothing here. All 32 codes.
TEST(WorksheetBuilder, PlanCodesLayOutThePreTaxAndRothRows)
{
    const QString t457 = " Pretax 457 ", t401 = " Pretax 401(k)", t403 = " 403(b)";
    // Each code is written as five characters, most significant bit first: code 5 becomes "00101".
    for (int code = 0; code < 32; ++code) {
        QString selplan;
        for (int bit = 4; bit >= 0; --bit)
            selplan += (code >> bit) & 1 ? '1' : '0';
        SCOPED_TRACE(selplan.toStdString());
        const bool p457 = selplan[0] == '1', p401 = selplan[1] == '1', roth = selplan[2] == '1',
                   p403 = selplan[3] == '1', roth457 = selplan[4] == '1';

        SharedState s = workedExample();
        s.selplan = selplan;
        s.rate401k = 3;
        s.rate401k1 = 4;
        s.wkamt401k = 57;
        s.wkamt401k1 = 76;
        s.amt403b = 150;
        s.rothrate = 2;
        s.rothrate1 = 1;
        s.wkrothamt = 38;
        s.wkrothamt1 = 19;
        s.roth457rate = 6;
        s.roth457rate1 = 6;
        s.wkroth457amt = 114;
        s.wkroth457amt1 = 114;
        const PageUpdate c = build(s);

        // The designed layout table: row A, B, C titles.
        QStringList expected;
        // Rows fill in order 457, 401(k), 403(b), with the empty rows left at the end. For
        // example, "01010" puts 401(k) in row A, 403(b) in row B, and leaves row C empty.
        if (p457) expected << t457;
        if (p401) expected << t401;
        if (p403) expected << t403;
        while (expected.size() < 3)
            expected << QString();
        // Rows A, B and C use lblplan indices 0, 1, 6 for their titles and indices 0, 1, 4 for
        // their amounts.
        const int title[3] = {0, 1, 6}, amount[3] = {0, 1, 4};
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(c.text("lblplan", title[r]), expected[r]) << "row " << r;
            EXPECT_EQ(c.visible("lblveld", amount[r]), !expected[r].isEmpty()) << "row " << r;
            EXPECT_EQ(c.visible("lblvelc", amount[r]), !expected[r].isEmpty()) << "row " << r;
            // The projected amounts: 457 at 10 % is 190, 401(k) is its weekly 76, and 403(b) is
            // the fixed 150.
            const QString projected = expected[r] == t457   ? "$190.00"
                                      : expected[r] == t401 ? "$76.00"
                                      : expected[r] == t403 ? "$150.00"
                                                            : "";
            EXPECT_EQ(c.text("lblveld", amount[r]), projected) << "row " << r;
        }
        EXPECT_EQ(c.text("lblplan", 4), "");
        EXPECT_EQ(c.text("lblplan", 5), "");

        // Lower rows 2 and 3 repeat A and B, never the 403(b) row.
        for (int r = 0; r < 2; ++r) {
            // For "01010" the lower rows show 401(k) and then nothing. The 403(b) title from row B
            // is dropped, not moved up.
            const QString lower = expected[r] == t403 ? QString() : expected[r];
            EXPECT_EQ(c.text("lblplan", r + 2), lower) << "lower row " << r + 2;
            const QString diffWord = lower == t457   ? "increased" // 5 -> 10
                                     : lower == t401 ? "increased" // 3 -> 4
                                                     : "";
            EXPECT_EQ(c.text(QStringLiteral("lblincr%1").arg(r), 0), diffWord);
            EXPECT_EQ(c.text(QStringLiteral("lblincr%1").arg(r), 1), diffWord);
            // The differences are the projected amount less the current one: 190 − 95 = 95 and 76
            // − 57 = 19.
            const QString diffAmount = lower == t457 ? "$95.00" : lower == t401 ? "$19.00" : "";
            EXPECT_EQ(c.text("lblincramt", r), diffAmount);
        }

        // Roth 401(k): third character; Roth 457: fifth.
        EXPECT_EQ(c.text("lblroth"), roth ? " Roth 401(k): " : "");
        EXPECT_EQ(c.text("lblrothnote", 0), roth ? " Roth 401(k)" : "");
        // Roth 401(k) goes from 2 % to 1 %, so the projected 19 sits below the current 38 and
        // reads "decreased".
        EXPECT_EQ(c.text("lblrothd", 0), roth ? "$19.00" : "");
        EXPECT_EQ(c.text("lblrothc", 1), roth ? "$38.00" : "");
        EXPECT_EQ(c.text("lblincroth", 0), roth ? "decreased" : "");
        EXPECT_EQ(c.visible("lblrothd", 0), roth);
        EXPECT_EQ(c.visible("lblrothc", 0), roth);
        EXPECT_EQ(c.text("lblroth457"), roth457 ? " Roth 457: " : "");
        EXPECT_EQ(c.text("lblroth457note", 0), roth457 ? " Roth 457" : "");
        EXPECT_EQ(c.text("lblroth457crate", 0), roth457 ? "(6.0%)" : "");
        // Roth 457 stays at 6 %. The equal amounts read "decreased" with $0.00, as in the Equal
        // difference case.
        EXPECT_EQ(c.text("lblincroth457", 1), roth457 ? "decreased" : "");
        EXPECT_EQ(c.text("lblincroth457amt"), roth457 ? "$0.00" : "");
        EXPECT_EQ(c.visible("lblroth457d", 0), roth457);
        EXPECT_EQ(c.visible("lblroth457c", 0), roth457);
    }
}

TEST(WorksheetBuilder, FourOhThreeBAloneHasOneAmountAndNoLowerLine)
{
    SharedState s = workedExample();
    s.selplan = QStringLiteral("00010");
    s.amt403b = 80.5;
    const PageUpdate c = build(s);
    // A 403(b) alone fills row A with the same amount in both columns and no rate, hides the other
    // amount slots, and leaves the lower section blank.
    EXPECT_EQ(c.text("lblplan", 0), " 403(b)");
    EXPECT_EQ(c.text("lblveld", 0), "$80.50");
    EXPECT_EQ(c.text("lblvelc", 0), "$80.50");
    EXPECT_EQ(c.text("lblveldrate", 0), "");
    EXPECT_EQ(c.text("lblvelcrate", 0), "");
    EXPECT_EQ(c.visible("lblveld", 1), false);
    EXPECT_EQ(c.visible("lblvelc", 4), false);
    EXPECT_EQ(c.text("lblplan", 2), "");
    EXPECT_EQ(c.text("lblveld", 2), "");
    EXPECT_EQ(c.text("lblincr0", 0), "");
    EXPECT_EQ(c.text("lblincramt", 0), "");
    EXPECT_EQ(c.text("lblincrate", 0), "");
}

TEST(WorksheetBuilder, RothRowsShowBothSectionsWithTheirDifference)
{
    SharedState s = workedExample();
    s.selplan = QStringLiteral("00101");
    s.rothrate = 4;
    s.rothrate1 = 6.5;
    s.wkrothamt = 76;
    s.wkrothamt1 = 123.5;
    s.roth457rate = 3;
    s.roth457rate1 = 2;
    s.wkroth457amt = 57;
    s.wkroth457amt1 = 38;
    const PageUpdate c = build(s);
    // Code "00101" has no pretax plan, so every plan title is empty and only the Roth sections
    // fill.
    EXPECT_EQ(c.text("lblplan", 0), "");
    EXPECT_EQ(c.text("lblplan", 2), "");
    EXPECT_EQ(c.text("lblplan", 3), "");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(c.text("lblrothd", i), "$123.50");
        EXPECT_EQ(c.text("lblrothdrate", i), "(6.5%)");
        EXPECT_EQ(c.text("lblrothc", i), "$76.00");
        EXPECT_EQ(c.text("lblrothcrate", i), "(4.0%)");
        EXPECT_EQ(c.text("lblincroth", i), "increased");
        EXPECT_EQ(c.text("lblroth457d", i), "$38.00");
        EXPECT_EQ(c.text("lblroth457drate", i), "(2.0%)");
        EXPECT_EQ(c.text("lblroth457c", i), "$57.00");
        EXPECT_EQ(c.text("lblroth457crate", i), "(3.0%)");
        EXPECT_EQ(c.text("lblincroth457", i), "decreased");
    }
    EXPECT_EQ(c.text("lblrothnote", 1), "");
    // Roth 401(k) difference: 123.50 − 76.00 = 47.50, and 6.5 − 4 = 2.5 %. Roth 457: 57 − 38 =
    // 19.00 at 1.0 %, and it reads "decreased".
    EXPECT_EQ(c.text("lblincrothamt"), "$47.50");
    EXPECT_EQ(c.text("lblincrothrate"), "(2.5%)");
    EXPECT_EQ(c.text("lblincroth457amt"), "$19.00");
    EXPECT_EQ(c.text("lblincroth457rate"), "(1.0%)");
}

// Each case holds the 457's two rates and its base, followed by the expected word, difference,
// rate, and both columns' amounts and rates as shown.
struct DifferenceCase {
    const char *name;
    double velrate, velrate1, base;
    const char *word, *amount, *rate;
    const char *projected, *projectedRate, *current, *currentRate;
};

void PrintTo(const DifferenceCase &d, std::ostream *os)
{
    *os << d.name << ": 457 at " << d.velrate << " % then " << d.velrate1 << " % of " << d.base;
}

class WorksheetDifference : public ::testing::TestWithParam<DifferenceCase>
{
};

TEST_P(WorksheetDifference, WordAmountAndPercent)
{
    const DifferenceCase &d = GetParam();
    SharedState s = workedExample();
    s.velrate = d.velrate;
    s.velrate1 = d.velrate1;
    // Both weekly amounts are derived from rate × base / 100. For example, 5 % of 1,900 gives 95.
    s.wkvelamt = d.velrate * d.base * 0.01;
    s.wkvelamt1 = d.velrate1 * d.base * 0.01;
    const PageUpdate c = build(s);
    EXPECT_EQ(c.text("lblincr0", 0), d.word);
    EXPECT_EQ(c.text("lblincr0", 1), d.word);
    EXPECT_EQ(c.text("lblincramt", 0), d.amount);
    EXPECT_EQ(c.text("lblincrate", 0), d.rate);
    EXPECT_EQ(c.text("lblveld", 0), d.projected);
    EXPECT_EQ(c.text("lblveldrate", 0), d.projectedRate);
    EXPECT_EQ(c.text("lblvelc", 0), d.current);
    EXPECT_EQ(c.text("lblvelcrate", 0), d.currentRate);
}

// Equal rates read "decreased" at $0.00. Lower: 5 % and 3 % of 1,000 are 50 and 30, a difference
// of 20. HalfPercent: 2,500 against 12,500 shows a grouped $10,000.00. Millions: 0 % against 50 %
// of 4,000,000.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorksheetDifference,
    ::testing::Values(DifferenceCase{"Equal", 5, 5, 1900, "decreased", "$0.00", "(0.0%)", "$95.00",
                                     "(5.0%)", "$95.00", "(5.0%)"},
                      DifferenceCase{"Lower", 5, 3, 1000, "decreased", "$20.00", "(2.0%)", "$30.00",
                                     "(3.0%)", "$50.00", "(5.0%)"},
                      DifferenceCase{"HalfPercent", 2.5, 12.5, 100000, "increased", "$10,000.00",
                                     "(10.0%)", "$12,500.00", "(12.5%)", "$2,500.00", "(2.5%)"},
                      DifferenceCase{"Millions", 0, 50, 4000000, "increased", "$2,000,000.00",
                                     "(50.0%)", "$2,000,000.00", "(50.0%)", "$0.00", "(0.0%)"}),
    [](const auto &info) { return std::string(info.param.name); });

// A column is starred when its 457 or its Roth 457 rate reaches 7.5 %, but never when there is a
// pension or pension-system membership. The note shows only when some column is starred.
struct FicaCase {
    const char *name;
    double pension;
    int pensys;
    double current457, desired457, currentRoth457;
    const char *currentStar, *desiredStar;
    bool note;
};

void PrintTo(const FicaCase &f, std::ostream *os)
{
    *os << f.name;
}

class WorksheetFicaMarks : public ::testing::TestWithParam<FicaCase>
{
};

TEST_P(WorksheetFicaMarks, StarsAndNote)
{
    const FicaCase &f = GetParam();
    SharedState s = workedExample();
    s.pension = f.pension;
    s.pensys = f.pensys;
    s.velrate = f.current457;
    s.velrate1 = f.desired457;
    s.roth457rate = f.currentRoth457;
    const PageUpdate c = build(s);
    EXPECT_EQ(c.text("lblficamed", 2), f.currentStar);
    EXPECT_EQ(c.text("lblficamed", 4), f.desiredStar);
    EXPECT_EQ(c.text("lblficamed", 3), f.note ? "*" + kFicaNote : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorksheetFicaMarks,
    ::testing::Values(FicaCase{"CurrentOnly", 0, 0, 7.5, 5, 0, "*", "", true},
                      FicaCase{"DesiredOnly", 0, 0, 5, 10, 0, "", "*", true},
                      FicaCase{"Both", 0, 0, 8, 9, 0, "*", "*", true},
                      FicaCase{"WithPension", 120, 0, 7.5, 5, 0, "", "", false},
                      FicaCase{"PensionSystemMember", 0, 1, 7.5, 10, 0, "", "", false},
                      FicaCase{"RothAloneCounts", 0, 0, 0, 0, 7.5, "*", "", true},
                      FicaCase{"NoneReaches", 0, 0, 7, 5, 7, "", "", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WorksheetBuilder, NetPayUnchangedReadsDecreased)
{
    SharedState s = workedExample();
    s.newnet = s.oldnet;
    const PageUpdate c = build(s);
    // A tie reads "decreased", because only a strictly higher net reads "increased".
    EXPECT_EQ(c.text("lblnetdif"), "decreased");
    EXPECT_EQ(c.text("lblnetdifamt"), "$0.00");
}

TEST(WorksheetBuilder, NetPayDifferenceAboveTenThousandIsGrouped)
{
    SharedState s = workedExample();
    s.oldnet = 100.0;
    s.newnet = 12345.675;
    const PageUpdate c = build(s);
    // 12,345.675 − 100 = 12,245.675, which rounds to $12,245.68 with a comma.
    EXPECT_EQ(c.text("lblnetdifamt"), "$12,245.68");
    EXPECT_EQ(c.text("lblnet", 1), "$12,345.68");
}

TEST(WorksheetBuilder, CatchUpPageCarriesTheCatchUpRows)
{
    SharedState s = workedExample();
    s.zorperamt = 123.45;
    const PageUpdate c = build(s, true);
    EXPECT_EQ(c.text("lblzor"), " ZOR for 457 Plan");
    EXPECT_EQ(c.text("lblzornote"), " ZOR for 457 Plan");
    EXPECT_EQ(c.text("lblzord", 0), "$123.45");
    // The catch-up amount fills the projected column only, and the current column shows $0.00.
    EXPECT_EQ(c.text("lblzord", 1), "$123.45");
    EXPECT_EQ(c.text("lblzorc", 0), "$0.00");
    EXPECT_EQ(c.text("lblzorc", 1), "$0.00");
    EXPECT_EQ(c.text("lblinczor"), "increased");
    EXPECT_EQ(c.text("lblinczoramt"), "$123.45");
    // The plan rows still show the desired deferrals.
    EXPECT_EQ(c.text("lblveld", 0), "$190.00");

    s.zorperamt = 0;
    const PageUpdate none = build(s, true);
    // With no catch-up, the word stays empty while the amount still shows $0.00.
    EXPECT_EQ(none.text("lblinczor"), "");
    EXPECT_EQ(none.text("lblinczoramt"), "$0.00");
    EXPECT_EQ(none.text("lblzord", 0), "$0.00");
}

TEST(WorksheetBuilder, NoPayPeriodsShowsZeroRatherThanFailing)
{
    SharedState s = workedExample();
    s.nperiods = 0;
    s.selplan.clear();
    const PageUpdate c = build(s);
    EXPECT_EQ(c.text("lblnewitem", 0), "$0.00");
    // Zero periods give an empty period word and a $0.00 gross instead of a division failure.
    EXPECT_EQ(c.text("lblnewtitle"), " Paycheck Comparison Worksheet");
    EXPECT_EQ(c.text("lblplan", 0), "");
    EXPECT_EQ(c.text("lblroth"), "");
}

} // namespace

namespace
{

// The cents of a shown amount ("$1,337.48" is 133748).
long long shownCents(const QString &caption)
{
    // This expects exactly two decimals: "$4.55" gives 455.
    QString digits = caption;
    digits.remove(QLatin1Char('$')).remove(QLatin1Char(',')).remove(QLatin1Char('.'));
    return digits.toLongLong();
}

TEST(WorksheetBuilder, EveryDifferenceAgreesWithTheColumnsShown)
{
    // The fault seen: $1,337.48 and $1,326.18 shown, the difference of the unrounded values
    // shown as $11.29.
    SharedState s = workedExample();
    s.selplan = QStringLiteral("10101"); // 457, Roth 401(k), Roth 457
    s.newnet = 1337.475;
    s.oldnet = 1326.184;
    // The difference is taken of the rounded columns: 133,748 − 132,618 cents shows $11.30,
    // whereas the unrounded 11.291 would round to $11.29.
    PageUpdate c = build(s);
    EXPECT_EQ(c.text("lblnet", 1), "$1,337.48");
    EXPECT_EQ(c.text("lblnet", 0), "$1,326.18");
    EXPECT_EQ(c.text("lblnetdifamt"), "$11.30");
    EXPECT_EQ(c.text("lblnetdif"), "increased");

    // Many amounts with half cents and less: each difference is the difference of its columns.
    std::uint32_t seed = 12345;
    // A fixed-seed linear congruential step, wrapping at 2^32, makes every run draw the same
    // amounts. seed % 10^8 / 10^8 lies in [0, 1) and is then scaled.
    const auto next = [&seed](double scale) {
        seed = seed * 1664525u + 1013904223u;
        return double(seed % 100000000u) / 100000000.0 * scale;
    };
    for (int i = 0; i < 400; ++i) {
        s.newnet = next(5000);
        s.oldnet = next(5000);
        s.wkvelamt1 = next(2000);
        s.wkvelamt = next(2000);
        s.wkrothamt1 = next(2000);
        s.wkrothamt = next(2000);
        s.wkroth457amt1 = next(2000);
        s.wkroth457amt = next(2000);
        c = build(s);
        // Compares the difference label's cents with the absolute difference of the two column
        // labels' cents, so both directions are covered.
        const auto agree = [&](const char *projected, int pi, const char *current, int ci,
                               const char *diff, int di) {
            EXPECT_EQ(shownCents(c.text(diff, di)), std::llabs(shownCents(c.text(projected, pi)) -
                                                               shownCents(c.text(current, ci))))
                << diff << " " << i;
        };
        agree("lblnet", 1, "lblnet", 0, "lblnetdifamt", -1);
        // The 457 check uses the lower row's amounts (index 2), which sit beside lblincramt 0.
        agree("lblveld", 2, "lblvelc", 2, "lblincramt", 0);
        agree("lblrothd", 0, "lblrothc", 0, "lblincrothamt", -1);
        agree("lblroth457d", 0, "lblroth457c", 0, "lblincroth457amt", -1);
        // Stops after the first failing draw, so one error does not repeat up to 400 times.
        if (HasFailure()) break;
    }
}

} // namespace
