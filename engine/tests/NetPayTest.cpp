/*
 * Checks calc_paycheck, which fills the current and desired paycheck figures in a SharedState,
 * writes a report row through the reference-data object, puts overdraw and size errors into the
 * message recorder and returns a PaycheckResult. That result carries tax captions, an optional
 * text for the other-deductions box, a too-large flag and an optional missing tax row. Each test
 * starts from the worked-example paystub and the matching FakeRefData, changes a few inputs, runs
 * one or two calculations and compares the figures with hand-traced numbers. The same FakeRefData
 * is passed as both reference arguments, so its lookup counters and its ordered log of report
 * writes cover both roles. get_net and chk_netpos are also checked on their own.
 */
#include "engine/NetPay.h"
#include "engine/Numbers.h"
#include "engine/SharedState.h"
#include "engine/tests/FakeRefData.h"
#include "testsupport/RecordingMessages.h"

#include "testsupport/WorkedExample.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace
{

// The one overdraw message that both calc_paycheck and chk_netpos put into the error list; tests
// compare it word for word.
const QString kOverdraw = QStringLiteral(
    "Your Velmont Plan contribution(s) along with your taxes exceeds your gross income. "
    "Please re-enter your Velmont percentage.");

// The worked example's paystub: 52,000 a year in 26 pay periods, commuter 100, health 50,
// other 20, 457 at 5 % now and 10 % desired, single with one exemption of each kind.
SharedState workedExample()
{
    SharedState s = worked_example_paystub();
    // The tax year is set before set_ficanote is called; the report tests expect s.ficamsg to be
    // non-empty afterwards and compare the report's "note" field with it.
    s.taxyear = 2011;
    s.set_ficanote();
    return s;
}

// Tight enough that a figure one cent off fails, and loose enough for sums of cents held in
// doubles.
constexpr double kEps = 1e-9;

// Each test gets a fresh state, fresh fake data and a fresh recorder, so lookup counts and report
// writes start from zero.
class NetPay : public ::testing::Test
{
  protected:
    SharedState s = workedExample();
    FakeRefData ref = FakeRefData::workedExample();
    RecordingMessages msgs;
};

TEST_F(NetPay, WorkedExampleGivesTheExpectedPaychecks)
{
    // Gross is 52,000 / 26 = 2,000. The 457 takes 5 % of (2,000 − 100 commuter) = 95 now and 190
    // desired. Adjusted gross is 2,000 − 50 − 100 − 95 = 1,755, and the desired column takes a
    // further 95, giving 1,660.
    const PaycheckResult r = calc_paycheck(s, msgs, ref, ref, false);

    EXPECT_TRUE(msgs.all.isEmpty());
    EXPECT_NEAR(s.gross, 2000, kEps);
    EXPECT_NEAR(s.flexamt, 50, kEps);
    EXPECT_NEAR(s.wkvelamt, 95, kEps);
    EXPECT_NEAR(s.wkvelamt1, 190, kEps);
    EXPECT_NEAR(s.adjgross, 1755, kEps);
    EXPECT_NEAR(s.newgross, 1660, kEps);
    EXPECT_NEAR(s.oldtax, 317.65, kEps);
    EXPECT_NEAR(s.newtax, 295.80, kEps);
    // FICA wages of 48,100 a year at 5.65 % give 2,717.65 / 26 = 104.525. The desired column, at a
    // 10 % rate, pays Medicare alone: 48,100 × 1.45 % / 26 = 26.825.
    EXPECT_NEAR(s.fica_med, 104.525, kEps);
    EXPECT_NEAR(s.newfica, 26.825, kEps);
    EXPECT_DOUBLE_EQ(s.ficarate, 1.45);
    // Net is adjusted gross less tax, other and FICA: 1,755 − 317.65 − 20 − 104.525 = 1,312.825.
    // For the desired column it is 1,660 − 295.80 − 20 − 26.825 = 1,317.375.
    EXPECT_NEAR(s.oldnet, 1312.825, kEps);
    EXPECT_NEAR(s.newnet, 1317.375, kEps);
    // Shown in dollars, the half cent rounds away from zero: .825 becomes .83 and .375 becomes
    // .38.
    EXPECT_EQ(num::format(s.oldnet, QStringLiteral("$#,##0.00")), "$1,312.83");
    EXPECT_EQ(num::format(s.newnet, QStringLiteral("$#,##0.00")), "$1,317.38");
    EXPECT_DOUBLE_EQ(s.other, 20);
    // With no overdraw, the worksheet gets no new text for the other-deductions box.
    EXPECT_FALSE(r.txtother.has_value());
    EXPECT_FALSE(r.tooLarge);

    // Six exemption and six bracket lookups: each column looks its exemptions up again.
    EXPECT_EQ(ref.exemptLookups, 6);
    EXPECT_EQ(ref.bracketLookups, 6);
}

TEST_F(NetPay, TaxCaptionsNameTheKindAndShowThePerPeriodTax)
{
    // The fake tables, as the Roth test computes them, are: federal 1,000 plus 15 % above 10,000,
    // state 5 % and city 3 %, each after 8,000 of deduction and exemption. The current federal
    // base is 52,000 − 26 × 245 − 8,000 = 37,630, which gives 5,144.50 a year, or 197.865 a
    // period.
    const PaycheckResult r = calc_paycheck(s, msgs, ref, ref, false);
    const QString six(6, u' '), eleven(11, u' '), thirteen(13, u' ');
    // Each caption is rounded to cents on its own, so the three can add up to a cent more than the
    // period tax: 197.87 + 74.87 + 44.92 = 317.66 against an oldtax of 317.65.
    EXPECT_EQ(r.lbltax0[0], QStringLiteral(" Federal Tax:") + six + QStringLiteral("$197.87"));
    EXPECT_EQ(r.lbltax0[1], QStringLiteral(" State Tax:") + eleven + QStringLiteral("$74.87"));
    EXPECT_EQ(r.lbltax0[2], QStringLiteral(" City Tax:") + thirteen + QStringLiteral("$44.92"));
    EXPECT_EQ(r.lbltax1[0], QStringLiteral(" Federal Tax:") + six + QStringLiteral("$183.62"));
    EXPECT_EQ(r.lbltax1[1], QStringLiteral(" State Tax:") + eleven + QStringLiteral("$70.12"));
    EXPECT_EQ(r.lbltax1[2], QStringLiteral(" City Tax:") + thirteen + QStringLiteral("$42.07"));
}

TEST_F(NetPay, PlainRunWritesTheReportRowFieldsInOrder)
{
    // A plain run makes exactly one report write, with its fields in the fixed order listed below.
    calc_paycheck(s, msgs, ref, ref, false);
    ASSERT_EQ(ref.reportWrites.size(), 1);
    QStringList names;
    for (const auto &f : ref.reportWrites[0])
        names << f.first;
    const QStringList expected = {
        "gross",      "pension",     "commute",  "pensys",     "flexamt",     "selvel",
        "sel401k",    "sel403b",     "selroth",  "selroth457", "velrate",     "velrate1",
        "velamt",     "velamt1",     "401krate", "401krate1",  "401kamt",     "401kamt1",
        "rothrate",   "rothrate1",   "rothamt",  "rothamt1",   "roth457rate", "roth457rate1",
        "roth457amt", "roth457amt1", "403bamt",  "newgross",   "taxyear",     "adjgross",
        "newtax",     "oldtax",      "newfica",  "fica_med",   "other",       "newnet",
        "oldnet",     "paycycle",    "note",     "ficanote",   "ficadnote"};
    EXPECT_EQ(names, expected);

    const auto &row = ref.report;
    EXPECT_NEAR(row["gross"].toDouble(), 2000, kEps);
    EXPECT_NEAR(row["velamt"].toDouble(), 95, kEps);
    EXPECT_NEAR(row["velamt1"].toDouble(), 190, kEps);
    EXPECT_NEAR(row["oldtax"].toDouble(), 317.65, kEps);
    EXPECT_NEAR(row["newtax"].toDouble(), 295.80, kEps);
    EXPECT_NEAR(row["oldnet"].toDouble(), 1312.825, kEps);
    EXPECT_NEAR(row["newnet"].toDouble(), 1317.375, kEps);
    EXPECT_NEAR(row["adjgross"].toDouble(), 1755, kEps);
    EXPECT_NEAR(row["newgross"].toDouble(), 1660, kEps);
    EXPECT_NEAR(row["other"].toDouble(), 20, kEps);
    EXPECT_EQ(row["taxyear"].toInt(), 2011);
    EXPECT_EQ(row["selvel"].toInt(), 1);
    // Twenty-six periods are named "Biweekly". With no periods, the field is empty, as the
    // zero-periods test shows.
    EXPECT_EQ(row["paycycle"].toString(), "Biweekly");
    EXPECT_EQ(row["note"].toString(), s.ficamsg);
    EXPECT_FALSE(s.ficamsg.isEmpty());
    // Both stars appear because the desired column's 10 % rate takes Medicare alone.
    EXPECT_EQ(row["ficanote"].toString(), "*");
    EXPECT_EQ(row["ficadnote"].toString(), "*");
}

TEST_F(NetPay, PensionSystemMemberPaysFicaInBothColumnsAndGetsNoNote)
{
    // A pension-system member pays the full 5.65 % in both columns. newfica then equals fica_med,
    // and the desired net falls by 104.525 − 26.825 = 77.70 to 1,239.675.
    s.pensys = 1;
    calc_paycheck(s, msgs, ref, ref, false);
    EXPECT_NEAR(s.fica_med, 104.525, kEps);
    EXPECT_NEAR(s.newfica, 104.525, kEps);
    EXPECT_NEAR(s.newnet, 1239.675, kEps);
    EXPECT_DOUBLE_EQ(s.ficarate, 5.65);
    EXPECT_EQ(ref.report["note"].toString(), "");
    EXPECT_EQ(ref.report["ficanote"].toString(), "");
    EXPECT_EQ(ref.report["ficadnote"].toString(), "");
}

// Which columns take Medicare alone (1.45 %) and whether the stars are set: a table of plans.
TEST_F(NetPay, FicaRateFollowsTheSevenAndAHalfPercentMark)
{
    // Each row holds the current plan rates, the desired 457 rate, a 403(b) amount, a pension and
    // the pension-system flag. It then gives the FICA rate expected for each column and whether
    // the stars and the note appear.
    struct Case {
        const char *what;
        double velrate, rate401k, rothrate, roth457rate, velrate1, amt403b, pension;
        int pensys;
        double rate0, rate1;
        bool note;
    };
    // The rows show that each plan's rate is judged alone and never summed with another. Any one
    // of the listed plans at 7.5 % marks its column, unless a pension or pension-system membership
    // keeps both columns at 5.65.
    const Case cases[] = {
        {"neither column at 7.5", 5, 0, 0, 0, 5, 0, 0, 0, 5.65, 5.65, false},
        {"two plans at 5 are not added", 5, 5, 0, 0, 0, 0, 0, 0, 5.65, 5.65, false},
        {"Roth 401(k) at 7.5 alone marks the column", 0, 0, 7.5, 0, 0, 0, 0, 0, 1.45, 5.65, true},
        {"Roth 457 at 7.5 alone marks the column", 0, 0, 0, 7.5, 0, 0, 0, 0, 1.45, 5.65, true},
        {"a 403(b) amount never marks", 0, 0, 0, 0, 0, 300, 0, 0, 5.65, 5.65, false},
        {"only the desired column at 10", 5, 0, 0, 0, 10, 0, 0, 0, 5.65, 1.45, true},
        {"a pension keeps both at 5.65", 10, 0, 0, 0, 10, 0, 40, 0, 5.65, 5.65, false},
        {"pension-system member keeps 5.65", 10, 0, 0, 0, 10, 0, 0, 1, 5.65, 5.65, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh state and fresh fake data for each row keep one row's lookups and report writes
        // out of the next.
        SharedState t = workedExample();
        t.velrate = c.velrate;
        t.rate401k = c.rate401k;
        t.rothrate = c.rothrate;
        t.roth457rate = c.roth457rate;
        t.velrate1 = c.velrate1;
        t.amt403b = c.amt403b;
        t.pension = c.pension;
        t.pensys = SharedState::flag(c.pensys);
        FakeRefData r = FakeRefData::workedExample();
        RecordingMessages m;
        calc_paycheck(t, m, r, r, false);
        // FICA wages: 52,000 − 26 × 100 − 26 × 50 = 48,100 a year.
        EXPECT_NEAR(t.fica_med, 48100 * c.rate0 * 0.01 / 26, kEps);
        EXPECT_NEAR(t.newfica, 48100 * c.rate1 * 0.01 / 26, kEps);
        EXPECT_EQ(r.report["ficanote"].toString(), c.note ? "*" : "");
        EXPECT_EQ(r.report["ficadnote"].toString(), c.note ? "*" : "");
        EXPECT_EQ(r.report["note"].toString(), c.note ? t.ficamsg : QString());
    }
}

TEST_F(NetPay, RothAndPensionEnterWhereTheyBelong)
{
    // Roth 401(k) at 5 % desired: after tax, so taxable pay stays and net pay falls by 95.
    // Pension 40: out of federal taxable pay and the plan base, not out of state/city pay.
    s.velrate1 = 5;
    s.rothrate1 = 5;
    s.pension = 40;
    calc_paycheck(s, msgs, ref, ref, false);
    // The plan base is gross less pension and commuter, 1,860. Its 5 % share of 93 is taken by the
    // desired Roth and by the current 457 alike.
    const double base = 2000 - 40 - 100;
    EXPECT_NEAR(s.wkrothamt1, 0.05 * base, kEps);
    EXPECT_NEAR(s.wkvelamt, 0.05 * base, kEps);
    EXPECT_NEAR(s.adjgross, 2000 - 40 - 50 - 100 - 0.05 * base, kEps);
    // With the desired 457 lowered to the current 5 % and the Roth taken after tax, the desired
    // column's taxable pay and tax equal the current ones.
    EXPECT_NEAR(s.newgross, s.adjgross, kEps);
    EXPECT_NEAR(s.newtax, s.oldtax, kEps);
    EXPECT_NEAR(s.oldnet - s.newnet, s.wkrothamt1, kEps);
    // State and city: 52,000 − 26 × (100 + 93) = 46,982, less 8,000, at 5 % and 3 %.
    const double stateCity = (52000 - 26 * (100 + 0.05 * base)) - 8000;
    // The federal base is 52,000 − 26 × 283 − 8,000 = 36,642, and its tax is 1,000 + 26,642 × 0.15
    // = 4,996.30.
    const double federal = (52000 - 26 * (40 + 50 + 100 + 0.05 * base)) - 8000;
    const double fedTax = num::round_to(1000 + (federal - 10000) * 0.15, 2);
    const double expected =
        (fedTax + num::round_to(stateCity * 0.05, 2) + num::round_to(stateCity * 0.03, 2)) / 26;
    EXPECT_NEAR(s.oldtax, expected, kEps);
}

TEST_F(NetPay, OverdrawnPlainRunDropsTheOtherDeductions)
{
    // Other deductions of 1,500 push the current net to 1,755 − 317.65 − 1,500 − 104.525 =
    // −167.175.
    s.other = 1500;
    const PaycheckResult r = calc_paycheck(s, msgs, ref, ref, false);
    EXPECT_EQ(msgs.errors, QStringList{kOverdraw});
    // The run drops the other deductions to 0, so both nets gain back 20 (1,332.825 and
    // 1,337.375), and it hands the worksheet "0.00" for the box.
    EXPECT_DOUBLE_EQ(s.other, 0);
    EXPECT_NEAR(s.oldnet, 1332.825, kEps);
    EXPECT_NEAR(s.newnet, 1337.375, kEps);
    ASSERT_TRUE(r.txtother.has_value());
    EXPECT_EQ(*r.txtother, "0.00");
    EXPECT_DOUBLE_EQ(ref.report["other"].toDouble(), 0);
    EXPECT_NEAR(ref.report["oldnet"].toDouble(), 1332.825, kEps);
    EXPECT_NEAR(ref.report["newnet"].toDouble(), 1337.375, kEps);
}

TEST_F(NetPay, CatchUpRunDefersTheCatchUpAmountAndWritesOnlyItsFields)
{
    calc_paycheck(s, msgs, ref, ref, false);
    const QMap<QString, QVariant> plainRow = ref.report;
    // A catch-up of 100 a period in the desired column makes newgross 1,660 − 100 = 1,560. The
    // federal base becomes 52,000 − 26 × 440 − 8,000 = 32,560 and the state and city base 52,000 −
    // 26 × 390 − 8,000 = 33,860. Together they give 7,092.80 a year, or 272.80 a period.
    s.zorperamt = 100;
    calc_paycheck(s, msgs, ref, ref, true);

    EXPECT_TRUE(msgs.all.isEmpty());
    EXPECT_NEAR(s.newgross, 1560, kEps);
    EXPECT_NEAR(s.newtax, 272.80, kEps);
    EXPECT_NEAR(s.newnet, 1240.375, kEps);
    EXPECT_NEAR(s.newfica, 26.825, kEps); // the desired percentages still mark the column
    // The current column keeps what the plain run computed.
    EXPECT_NEAR(s.oldtax, 317.65, kEps);
    EXPECT_NEAR(s.oldnet, 1312.825, kEps);

    // The catch-up run adds a second write that holds only the catch-up fields.
    ASSERT_EQ(ref.reportWrites.size(), 2);
    QStringList names;
    for (const auto &f : ref.reportWrites[1])
        names << f.first;
    EXPECT_EQ(names,
              (QStringList{"zoramt", "oldtax1", "newtax1", "oldnet1", "newnet1", "newgross1"}));
    EXPECT_NEAR(ref.report["zoramt"].toDouble(), 100, kEps);
    EXPECT_NEAR(ref.report["newtax1"].toDouble(), 272.80, kEps);
    EXPECT_NEAR(ref.report["newnet1"].toDouble(), 1240.375, kEps);
    EXPECT_NEAR(ref.report["newgross1"].toDouble(), 1560, kEps);
    EXPECT_NEAR(ref.report["oldtax1"].toDouble(), 317.65, kEps);
    EXPECT_NEAR(ref.report["oldnet1"].toDouble(), 1312.825, kEps);
    // The plain fields keep what the plain run wrote.
    for (auto it = plainRow.begin(); it != plainRow.end(); ++it)
        EXPECT_EQ(ref.report[it.key()], it.value()) << it.key().toStdString();
}

TEST_F(NetPay, OverdrawnCatchUpRunWarnsButKeepsTheOtherDeductions)
{
    // Tax-free reference data leaves the deferral alone to drive the net below zero.
    ref = FakeRefData::taxFree();
    s.zorperamt = 1700; // more than the desired net pay
    const PaycheckResult r = calc_paycheck(s, msgs, ref, ref, true);
    EXPECT_LT(s.newnet, 0);
    EXPECT_EQ(msgs.errors, QStringList{kOverdraw});
    // In a catch-up run an overdraw only warns: the other deductions stay at 20, and the report
    // gets no "other" field.
    EXPECT_DOUBLE_EQ(s.other, 20);
    EXPECT_FALSE(r.txtother.has_value());
    EXPECT_FALSE(ref.report.contains("other"));
}

TEST_F(NetPay, CatchUpCappedAtTheDesiredNetPayIsNoOverdraw)
{
    // With no income tax due, deferring exactly the desired net pay leaves nothing; in
    // floating point that is a residue just below zero, which must not count as overdrawn.
    ref = FakeRefData::taxFree();
    // With 24 periods the gross is 2,166.666… a period, not a whole number of cents; the test
    // expects newnet to end just below zero here.
    s.nperiods = 24;
    calc_paycheck(s, msgs, ref, ref, false);
    s.zorperamt = s.newnet; // the catch-up pages cap the amount at the desired net pay
    // chk_netpos judges nets in whole cents, so a residue that rounds to zero cents is not an
    // overdraw.
    calc_paycheck(s, msgs, ref, ref, true);
    EXPECT_LT(s.newnet, 0) << "the residue this test is about no longer occurs";
    EXPECT_NEAR(s.newnet, 0, 1e-9);
    EXPECT_TRUE(msgs.errors.isEmpty());
}

// A lookup that finds no row stops the run: a tax taken as 0 would give a paycheck that looks
// right and is not. Nothing of the run is kept or written, and the result names what was
// missing for the worksheet to tell.
TEST_F(NetPay, MissingTaxRowStopsTheRunAndLeavesNothingBehind)
{
    // Each row changes one input so that a lookup finds no row, and it gives the table, id, filing
    // status and income that the result must name.
    struct Case {
        const char *what;
        std::function<void(SharedState &, FakeRefData &)> enter;
        bool catchUp;
        MissingTaxRow missing;
    };
    const Case cases[] = {
        // A city table that starts at 0: 7,000 + 60 × 1,000 exceeds the city taxable pay.
        {"a city income below every bracket",
         [](SharedState &t, FakeRefData &) { t.ncityexempt = 60; },
         false,
         {"taxes", "QVL", "S", 46930 - 67000}},
        // 5,000,000 less 26 × (flexible 50, commuter 100 and the 457's 5 % of 192,207.69),
        // less 8,000 of deduction and exemption.
        {"a federal income above every bracket",
         [](SharedState &t, FakeRefData &) { t.annsalary = 5000000; },
         false,
         {"taxes", "FED", "S", 4738230}},
        // Only the catch-up column's income falls below the brackets: 52,000 less 26 × (150 +
        // 190 + 1,500) less 8,000; the current column's were found.
        {"a catch-up column below every bracket",
         [](SharedState &t, FakeRefData &) { t.zorperamt = 1500; },
         true,
         {"taxes", "FED", "S", -3840}},
        {"a filing status without exemptions",
         [](SharedState &t, FakeRefData &) { t.filestatus = QStringLiteral("X"); },
         false,
         {"exempt", "FED", "X", 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SharedState t = workedExample();
        FakeRefData r = FakeRefData::workedExample();
        RecordingMessages m;
        c.enter(t, r);
        // What an earlier run left: it stays as it was.
        for (double SharedState::*v : paycheck_figures())
            t.*v = 7;
        // flexamt and other are given their own markers and are checked separately after the run.
        t.flexamt = 8;
        t.other = 20;
        const SharedState before = t;

        const PaycheckResult result = calc_paycheck(t, m, r, r, c.catchUp);

        ASSERT_TRUE(result.missingTaxRow.has_value());
        EXPECT_EQ(result.missingTaxRow->table, c.missing.table);
        EXPECT_EQ(result.missingTaxRow->id, c.missing.id);
        EXPECT_EQ(result.missingTaxRow->filestatus, c.missing.filestatus);
        // The income is compared within 1e-6 because it is built from per-period figures
        // multiplied back to a year.
        EXPECT_NEAR(result.missingTaxRow->income, c.missing.income, 1e-6);
        // No message is recorded; the failure reaches the caller only through missingTaxRow.
        EXPECT_TRUE(m.all.isEmpty()) << m.all.join('|').toStdString();
        EXPECT_TRUE(r.reportWrites.isEmpty());
        for (double SharedState::*v : paycheck_figures())
            EXPECT_EQ(t.*v, before.*v);
        EXPECT_EQ(t.flexamt, 8);
        EXPECT_EQ(t.other, 20);
        EXPECT_FALSE(result.txtother.has_value());
    }
}

TEST_F(NetPay, NoPayPeriodsGiveZeroPaychecksAndNothingNonFinite)
{
    // With zero periods every per-period figure must come out 0, not infinity or NaN from a
    // division, and the stale oldnet must be overwritten.
    s.nperiods = 0;
    s.oldnet = 999; // from an earlier comparison
    const PaycheckResult r = calc_paycheck(s, msgs, ref, ref, false);
    EXPECT_TRUE(msgs.all.isEmpty());
    for (double v : {s.gross, s.adjgross, s.newgross, s.oldtax, s.newtax, s.fica_med, s.newfica,
                     s.oldnet, s.newnet, s.wkvelamt, s.wkvelamt1})
        EXPECT_EQ(v, 0);
    ASSERT_FALSE(ref.report.isEmpty());
    for (auto it = ref.report.begin(); it != ref.report.end(); ++it) {
        // Only double fields are checked, since text and integer fields cannot be non-finite.
        if (it.value().typeId() == QMetaType::Double) {
            EXPECT_TRUE(std::isfinite(it.value().toDouble())) << it.key().toStdString();
        }
    }
    EXPECT_EQ(ref.report["paycycle"].toString(), "");
    // The federal caption still renders, as $0.00, with its usual six-space padding.
    EXPECT_EQ(r.lbltax0[0], " Federal Tax:      $0.00");
}

// Amounts so large that a figure of the paycheck is no finite number: the run says so, and
// nothing that is not a finite number reaches the state, the captions or the report row.
TEST(NetPayTooLarge, NoFigureOverflowsIntoThePageOrTheRow)
{
    const double huge = std::numeric_limits<double>::max();
    struct Case {
        const char *what;
        std::function<void(SharedState &)> enter;
        bool catchUp;
    };
    // Three kinds of overflow are tried: FICA on a 1e308 salary overflows when multiplied, three
    // flexible amounts at the largest double overflow when added, and a catch-up at the largest
    // double overflows in the desired column.
    const Case cases[] = {
        {"FICA on the largest salary", [](SharedState &t) { t.annsalary = 1e308; }, false},
        {"flexible spending adding up past any number",
         [huge](SharedState &t) { t.health = t.dovra = t.hcfsa = huge; }, false},
        {"a catch-up amount deferred past any number",
         [huge](SharedState &t) { t.zorperamt = huge; }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SharedState t = workedExample();
        c.enter(t);
        // Brackets that reach as far as a number goes, so that only the size counts.
        FakeRefData r = FakeRefData::workedExample();
        // Raising every bracket's upper bound to the largest double lets each lookup find a row,
        // so the run reaches the size check instead of stopping on a missing row.
        for (FakeRefData::Bracket &b : r.brackets)
            b.row.high = huge;
        RecordingMessages m;
        const PaycheckResult result = calc_paycheck(t, m, r, r, c.catchUp);

        EXPECT_TRUE(result.tooLarge);
        EXPECT_EQ(m.errors, QStringList{QStringLiteral(
                                "The amounts entered are too large for a paycheck to be "
                                "computed. Please check the salary and the amounts.")});
        // Every paycheck figure in the state is reset to 0, not left at an infinite value.
        for (double SharedState::*v : paycheck_figures())
            EXPECT_EQ(t.*v, 0);
        for (const QString &caption : result.lbltax0)
            EXPECT_TRUE(caption.endsWith(QStringLiteral("$0.00"))) << caption.toStdString();
        for (const QString &caption : result.lbltax1)
            EXPECT_TRUE(caption.endsWith(QStringLiteral("$0.00"))) << caption.toStdString();
        // The run still writes one report row, and every double field in it is finite.
        ASSERT_EQ(r.reportWrites.size(), 1);
        for (const auto &[name, value] : r.reportWrites[0])
            if (value.typeId() == QMetaType::Double) {
                EXPECT_TRUE(std::isfinite(value.toDouble())) << name.toStdString();
            }
    }
}

TEST(NetPayParts, GetNetSubtractsTheFiveDeductions)
{
    // get_net subtracts its last five arguments from the first; the 10 and 5 here come off
    // together as 15.
    EXPECT_DOUBLE_EQ(get_net(1755, 317.65, 20, 104.525, 10, 5), 1755 - 317.65 - 20 - 104.525 - 15);
    EXPECT_DOUBLE_EQ(get_net(0, 0, 0, 0, 0, 0), 0);
}

TEST(NetPayParts, NetPayCheckInCents)
{
    struct Case {
        double oldnet, newnet;
        int result;
    };
    // A case is flagged when the old net is at or below 0 in whole cents, or when the new net is
    // below 0 in whole cents. An old net of 0 or 0.004 flags, but a new net of 0 does not. A new
    // net of −0.01 flags, while −0.004 and −1e-12 round to 0 cents and pass.
    const Case cases[] = {
        {100, 100, 0},    {0, 100, 1},     {100, 0, 0},     {100, -0.01, 1},  {-5, 5, 1},
        {100, -1e-12, 0}, {0.004, 100, 1}, {0.005, 100, 0}, {100, -0.004, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("old %1 new %2").arg(c.oldnet).arg(c.newnet).toStdString());
        SharedState s;
        s.oldnet = c.oldnet;
        s.newnet = c.newnet;
        RecordingMessages m;
        EXPECT_EQ(chk_netpos(s, m), c.result);
        // The error count equals the returned flag, so each check writes at most one message.
        EXPECT_EQ(m.errors.size(), c.result);
        if (c.result) {
            EXPECT_EQ(m.errors[0], kOverdraw);
        }
    }
}

} // namespace
