/*
 * Tests for zor_sheet_verdict, which judges one ZorSheetShown page state and returns a
 * ZorSheetVerdict. The verdict says whether the page is accepted, gives the message and the
 * control to focus when it is not, and gives the figures to lay out: start date, count, total and
 * exact amount per pay period. It may also carry texts to write back into the boxes. Two builders
 * give a valid first election and a valid earlier election, and each case changes a few fields of
 * one of them. The last test checks that the single-box refusal helpers give the same messages
 * that Next gives.
 */
#include "engine/ZorSheetVerdict.h"

#include "engine/Numbers.h"
#include "engine/ZorAmounts.h"
#include "engine/ZorPayDates.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

// Biweekly, today in 2011, the first date offered 15 July 2011; a first election whose dates
// run to the end of 2013 (65 of them), 10,000 allowed and all of it spread over every date.
ZorSheetShown firstElection()
{
    ZorSheetShown p;
    p.thisyr = 2011;
    p.zorstartyr = 2011;
    p.retireyr = 2040;
    p.nperiods = 26;
    // The 65 biweekly dates from 15 July 2011 to the end of 2013 are 13 left in 2011 plus 26 in
    // each of 2012 and 2013.
    p.offered = zor_paydates(QDate(2011, 7, 15), 26, 2013);
    p.dateText = QStringLiteral("7/15/2011");
    p.allowance = 10000;
    p.alreadyText = QStringLiteral("0.00");
    p.totalText = QStringLiteral("10000.00");
    p.periodsText = QStringLiteral("65");
    // 10000 / 65 = 153.846..., which is shown to the cent as 153.85.
    p.amountText = QStringLiteral("153.85");
    return p;
}

// An election of 2010 that asks for what was contributed: 2,500 of the 10,000, so 7,500 left,
// dates to the end of 2012 (39).
ZorSheetShown earlierElection()
{
    // The dates are cut at the end of 2012, which gives 13 + 26 = 39 of them. The 7500 left over
    // 39 dates is 192.307..., shown as 192.31.
    ZorSheetShown p = firstElection();
    p.zorstartyr = 2010;
    p.offered = zor_paydates(QDate(2011, 7, 15), 26, 2012);
    p.alreadyOpen = true;
    p.alreadyText = QStringLiteral("2500.00");
    p.totalText = QStringLiteral("7500.00");
    p.periodsText = QStringLiteral("39");
    p.amountText = QStringLiteral("192.31");
    return p;
}

TEST(ZorSheetVerdict, ThePageAsShownGivesTheFiguresToLayOut)
{
    const ZorSheetVerdict v = zor_sheet_verdict(firstElection());
    EXPECT_TRUE(v.accepted());
    EXPECT_TRUE(v.takeFigures);
    // The start date is the one offered and typed, and the count is every offered date from it.
    EXPECT_EQ(v.zorstartdate, QDate(2011, 7, 15));
    EXPECT_EQ(v.zorcount, 65);
    EXPECT_EQ(v.zorcontrib, 10000);
    EXPECT_DOUBLE_EQ(v.zorperamt, 10000.0 / 65) << "the exact share, not the cents shown";
    EXPECT_TRUE(v.update.focus.isEmpty());

    // An amount typed to the cent stands as typed.
    ZorSheetShown p = earlierElection();
    // 200 replaces the shown 192.31. Total and count stay as the page gives them, so the amount
    // need not equal total / count.
    p.amountText = QStringLiteral("200");
    const ZorSheetVerdict t = zor_sheet_verdict(p);
    EXPECT_TRUE(t.accepted());
    EXPECT_EQ(t.zorperamt, 200);
    EXPECT_EQ(t.zorcontrib, 7500);
    EXPECT_EQ(t.zorcount, 39);

    // A negative figure loses its sign, as the boxes drop it; a later date offered counts with
    // the dates left from it.
    p = firstElection();
    // From 30 December 2011 there are 1 + 26 + 26 = 53 dates left, and 1000 / 53 = 18.867...,
    // shown as 18.87.
    p.totalText = QStringLiteral("-1000");
    p.dateText = QStringLiteral("12/30/2011");
    p.periodsText = QStringLiteral("53");
    p.amountText = QStringLiteral("18.87");
    const ZorSheetVerdict n = zor_sheet_verdict(p);
    EXPECT_TRUE(n.accepted()) << n.message.toStdString();
    // The total is taken as 1000 after the sign is dropped, so it stays within the 10000
    // allowance.
    EXPECT_EQ(n.zorcontrib, 1000);
    EXPECT_EQ(n.zorstartdate, QDate(2011, 12, 30));
}

// Each row a page state and the one verdict it gets: the first thing wrong in the order the
// page asks for it, its message, and the control to put right.
TEST(ZorSheetVerdict, TheFirstThingWrongIsToldWithTheControlToPutRight)
{
    // The shared invalid-data message is held as a QString so that rows can compare with it like
    // the other messages.
    const QString invalid = kZorInvalidData;
    struct Case {
        const char *what;
        // Each row builds its page lazily, so every case starts from a fresh builder result.
        std::function<ZorSheetShown()> page;
        QString message;
        const char *focus;
    };
    using P = ZorSheetShown;
    const Case cases[] = {
        {"retirement this year, before a date and a total that are wrong too",
         [] {
             P p = firstElection();
             // Retirement in the current year is refused before the bad date and total are looked
             // at, and focus goes to the retirement box.
             p.retireyr = 2011;
             p.dateText = QStringLiteral("abc");
             p.totalText = QStringLiteral("abc");
             return p;
         },
         kZorRetireMessage, "cmbretire"},
        {"no pay date of the cycle on file, before an empty number of deductions",
         [] {
             P p = firstElection();
             // Nothing is offered and no cycle date is stored. The message names the 26 periods a
             // year, and it wins over the empty deduction count.
             p.paydateStored = false;
             p.offered.clear();
             p.dateText.clear();
             p.periodsText.clear();
             return p;
         },
         zor_missing_paydate_message(26), "cmbzorstart"},
        {"no pay date left before retirement: late December, retiring next year",
         [] {
             P p = firstElection();
             // The current year is 2028, so the expected message names the end of 2028. The total
             // and amount are valid, so only the empty date list is wrong.
             p.thisyr = 2028;
             p.zorstartyr = 2028;
             p.retireyr = 2029;
             p.offered.clear();
             p.dateText.clear();
             p.totalText = QStringLiteral("4541.00");
             p.periodsText.clear();
             p.amountText = QStringLiteral("0.00");
             return p;
         },
         QStringLiteral("There is no pay date left for ZOR deductions before the end of 2028."),
         "cmbzorstart"},
        {"a date text that is no date, before a total of nothing",
         [] {
             P p = firstElection();
             // An unparseable date is told before the total of 0, which would be refused on its
             // own.
             p.dateText = QStringLiteral("abc");
             p.totalText = QStringLiteral("0");
             return p;
         },
         kZorPickDateMessage, "cmbzorstart"},
        {"a date off the cycle",
         [] {
             P p = firstElection();
             // 16 July is one day off the 14-day step from 15 July, so it is not among the offered
             // dates.
             p.dateText = QStringLiteral("7/16/2011");
             return p;
         },
         kZorPickDateMessage, "cmbzorstart"},
        {"a date two years ahead",
         [] {
             P p = firstElection();
             // 1/13/2013 is not a 14-day step from 15 July 2011 either. The one-year message still
             // comes first, so the year is judged before the cycle.
             p.dateText = QStringLiteral("1/13/2013");
             return p;
         },
         kZorOneYearMessage, "cmbzorstart"},
        {"a date after the window of an earlier election",
         [] {
             P p = earlierElection();
             p.thisyr = 2012;
             p.zorstartyr = 2010;
             // An election from 2010 whose dates stop at 2012. A January 2013 date is told with
             // the last year the window allows.
             p.offered = zor_paydates(QDate(2012, 7, 13), 26, 2012);
             p.dateText = QStringLiteral("1/11/2013");
             return p;
         },
         zor_last_year_message(2012), "cmbzorstart"},
        {"a total that is no amount, before a number of deductions that is none",
         [] {
             P p = firstElection();
             // The bad total is told before the bad count, which follows it in the page's order.
             p.totalText = QStringLiteral("abc");
             p.periodsText = QStringLiteral("abc");
             return p;
         },
         invalid, "txtzortotal"},
        {"a total of nothing",
         [] {
             P p = firstElection();
             p.totalText = QStringLiteral("0.00");
             return p;
         },
         invalid, "txtzortotal"},
        {"a total above the allowance is told, not held silently",
         [] {
             P p = firstElection();
             // 1e308 parses as a finite number far above 10000, so it gets the cap message and not
             // a generic refusal.
             p.totalText = QStringLiteral("1e308");
             return p;
         },
         zor_total_cap_message(10000), "txtzortotal"},
        {"a total too large to be a figure",
         [] {
             P p = firstElection();
             // 1e999 is beyond the range of a double. It still gets the cap message, the same as a
             // finite total that is too large.
             p.totalText = QStringLiteral("1e999");
             return p;
         },
         zor_total_cap_message(10000), "txtzortotal"},
        {"a total above what the amount already contributed leaves",
         [] {
             P p = earlierElection();
             p.totalText = QStringLiteral("7500.01");
             return p;
         },
         zor_total_cap_message(7500), "txtzortotal"},
        {"nothing left to allow: the total of nothing comes before the amount taken",
         [] {
             P p = earlierElection();
             // With nothing allowed, the zero total is refused as invalid data on the total box,
             // not as a cap of 0.
             p.allowance = 0;
             p.alreadyText = QStringLiteral("0.00");
             p.totalText = QStringLiteral("0.00");
             return p;
         },
         invalid, "txtzortotal"},
        {"already contributed that is no amount",
         [] {
             P p = earlierElection();
             p.alreadyText = QStringLiteral("abc");
             return p;
         },
         kZorAlreadyMessage, "txtalready"},
        {"already contributed the whole allowance, with a total within it",
         [] {
             P p = earlierElection();
             // 10000 already contributed leaves nothing, even though the total of 7500 is within
             // the allowance. The refusal lands on the already box.
             p.alreadyText = QStringLiteral("10000");
             return p;
         },
         invalid, "txtalready"},
        {"a number of deductions that is none, before an amount that is none",
         [] {
             P p = firstElection();
             p.periodsText = QStringLiteral("abc");
             p.amountText = QStringLiteral("abc");
             return p;
         },
         kZorPeriodsMessage, "cmbpayperiod"},
        {"more deductions than the dates left",
         [] {
             P p = firstElection();
             // 66 is one more than the 65 dates offered from 15 July 2011.
             p.periodsText = QStringLiteral("66");
             return p;
         },
         kZorPeriodsMessage, "cmbpayperiod"},
        {"more deductions than the dates left from a later date",
         [] {
             P p = firstElection();
             // From 30 December 2011 only 53 dates remain, and the unchanged count of 65 exceeds
             // them.
             p.dateText = QStringLiteral("12/30/2011");
             return p;
         },
         kZorPeriodsMessage, "cmbpayperiod"},
        {"an empty number of deductions",
         [] {
             P p = firstElection();
             p.periodsText.clear();
             return p;
         },
         kZorPeriodsMessage, "cmbpayperiod"},
        {"an amount per pay period that is no amount",
         [] {
             P p = firstElection();
             p.amountText = QStringLiteral("abc");
             return p;
         },
         invalid, "txtzoramt"},
        {"an amount per pay period too large to be a figure",
         [] {
             P p = firstElection();
             // Unlike the total, an amount too large to be a double is plain invalid data.
             p.amountText = QStringLiteral("1e999");
             return p;
         },
         invalid, "txtzoramt"},
        {"an amount per pay period below a cent",
         [] {
             P p = firstElection();
             // 0.004 rounds below one cent.
             p.amountText = QStringLiteral("0.004");
             return p;
         },
         invalid, "txtzoramt"},
        {"an amount above the desired net pay on the paycheck road",
         [] {
             P p = firstElection();
             // Road 2 with a net pay of 100 below the 153.85 shown is refused outright, with focus
             // on the total. Road 1 instead writes capped figures.
             p.nwhichnew = 2;
             p.newnet = 100;
             return p;
         },
         kZorPaycheckMessage, "txtzortotal"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every row must be refused with exactly its message and focus, so the check order of the
        // page is pinned down.
        const ZorSheetVerdict v = zor_sheet_verdict(c.page());
        EXPECT_FALSE(v.accepted());
        EXPECT_EQ(v.message, c.message);
        EXPECT_EQ(v.update.focus, QString::fromLatin1(c.focus));
    }
}

// Nothing contributed yet in an earlier election is an answer Next takes; leaving the box with
// it for another box is what reminds the user, and the rest of the box's rule still runs.
TEST(ZorSheetVerdict, NothingContributedYetIsTakenByNextAndRemindedByLeavingTheBox)
{
    struct Case {
        const char *already;
        int zorstatus;
        bool reminded; // leaving the box for another one
    };
    const Case cases[] = {
        {"0.00", 1, true}, {"0", 1, true}, {"", 1, true}, {"-0", 1, true}, {"0.00", 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.already << "\" status " << c.zorstatus);
        ZorSheetShown p = earlierElection();
        p.alreadyText = QString::fromLatin1(c.already);
        p.totalText = QStringLiteral("10000.00");
        p.amountText = QStringLiteral("256.41");
        // Only the empty text is refused by Next; every zero-valued text is accepted.
        if (p.alreadyText.isEmpty()) {
            // An empty box is no amount: Next asks for one, as leaving it does.
            EXPECT_EQ(zor_sheet_verdict(p).message, kZorAlreadyMessage);
            EXPECT_EQ(zor_sheet_verdict(p).update.focus, QStringLiteral("txtalready"));
        } else {
            const ZorSheetVerdict v = zor_sheet_verdict(p);
            EXPECT_TRUE(v.accepted()) << v.message.toStdString();
            // Nothing contributed leaves the full 10000, so 10000 / 39 = 256.41 per date, matching
            // the amount typed above.
            EXPECT_EQ(v.zorcontrib, 10000) << "the whole allowance, with nothing taken off";
            EXPECT_EQ(v.zorcount, 39);
            EXPECT_DOUBLE_EQ(v.zorperamt, 10000.0 / 39);
            // More than the allowance is still refused with nothing taken off.
            p.totalText = QStringLiteral("10000.01");
            EXPECT_EQ(zor_sheet_verdict(p).message, zor_total_cap_message(10000));
        }
        // zor_already is the check run on leaving the box. It fills in the total left whether or
        // not it reminds.
        const ZorAlready left = zor_already(QString::fromLatin1(c.already), c.zorstatus, 10000, 0);
        EXPECT_EQ(left.askMessage, c.reminded ? kZorAlreadyMessage : QString());
        EXPECT_EQ(left.zorcontrib, 10000);
        EXPECT_EQ(left.totalText, QStringLiteral("10000.00"));
    }
}

TEST(ZorSheetVerdict, ThePaycheckCapGivesTheCappedFiguresAndTexts)
{
    ZorSheetShown p = firstElection();
    // Road 1 with a net pay of 100 under the 153.85 shown caps the amount, and the figures are
    // still taken along with the message.
    p.nwhichnew = 1;
    p.newnet = 100;
    const ZorSheetVerdict v = zor_sheet_verdict(p);
    EXPECT_EQ(v.message, kZorPaycheckMessage);
    EXPECT_TRUE(v.takeFigures);
    EXPECT_EQ(v.zorperamt, 100);
    // 65 deductions at 100 each give 6500, which the cap writes into the total box.
    EXPECT_EQ(v.zorcontrib, 6500);
    EXPECT_EQ(v.zorcount, 65);
    ASSERT_NE(v.update.find(QStringLiteral("txtzoramt")), nullptr);
    EXPECT_EQ(v.update.find(QStringLiteral("txtzoramt"))->text, QStringLiteral("100.00"));
    EXPECT_EQ(v.update.find(QStringLiteral("txtzortotal"))->text, QStringLiteral("6500.00"));

    // On the menu road there is no cap; on the paycheck road an amount within it passes.
    p.nwhichnew = 0;
    EXPECT_TRUE(zor_sheet_verdict(p).accepted());
    p.nwhichnew = 2;
    // A net pay equal to the shown amount of 153.85 passes on road 2.
    p.newnet = 153.85;
    EXPECT_TRUE(zor_sheet_verdict(p).accepted());
}

// The cap never writes a total the page refuses: deductions at the net pay each that come to
// more than what is left of the allowance hold the total to what is left, the amount per pay
// period its share (below the net pay), told by the paycheck message alone; Next on the page
// the cap wrote takes it.
TEST(ZorSheetVerdict, ThePaycheckCapHoldsTheTotalToWhatIsLeftOfTheAllowance)
{
    struct Case {
        const char *what;
        double allowance;
        const char *already;
        double newnet;
        const char *periods;
        const char *amount;
        double zorcontrib;     // the total the cap writes
        const char *totalText; // and shows
        const char *amountText;
        double zorperamt;
    };
    const Case cases[] = {
        // 416.00 allowed, 368.88 already contributed: 47.12 left; 37 a pay period is 2
        // deductions; 2 x 28.37 = 56.74 would be more than is left.
        {"earlier election 2012, 47.12 left", 416, "368.88", 28.37, "2", "37.00", 47.12, "47.12",
         "23.56", 23.56},
        {"deductions at the net pay come to exactly what is left", 1000, "914.89", 28.37, "3",
         "40.00", 85.11, "85.11", "28.37", 28.37},
        {"a share below the net pay by a fraction of a cent, shown as the net pay", 1000, "914.90",
         28.37, "3", "40.00", 85.10, "85.10", "28.37", 85.10 / 3},
        {"deductions at the net pay within what is left", 1000, "900.00", 28.37, "3", "40.00",
         85.11, "85.11", "28.37", 28.37},
        {"nothing already contributed, the whole allowance left", 60, "0.00", 28.37, "3", "40.00",
         60, "60.00", "20.00", 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ZorSheetShown p = earlierElection();
        p.allowance = c.allowance;
        p.alreadyText = QString::fromLatin1(c.already);
        // The total is set to exactly what is left, so row one shows 416 - 368.88 = 47.12.
        p.totalText = QString::number(c.allowance - num::val(p.alreadyText), 'f', 2);
        p.periodsText = QString::fromLatin1(c.periods);
        p.amountText = QString::fromLatin1(c.amount);
        p.nwhichnew = 1;
        p.newnet = c.newnet;
        const ZorSheetVerdict v = zor_sheet_verdict(p);
        // ASSERT ends the row, so nothing below runs on a verdict that carries a different
        // message.
        ASSERT_EQ(v.message, kZorPaycheckMessage);
        EXPECT_EQ(v.update.focus, QStringLiteral("txtzortotal"));
        EXPECT_TRUE(v.takeFigures);
        EXPECT_DOUBLE_EQ(v.zorcontrib, c.zorcontrib);
        EXPECT_DOUBLE_EQ(v.zorperamt, c.zorperamt);
        // In whole cents the amount per period never exceeds the net pay. In row three, 85.10 / 3
        // = 28.3667 and 28.37 both round to 2837 cents.
        EXPECT_LE(num::cents(v.zorperamt), num::cents(c.newnet));
        ASSERT_NE(v.update.find(QStringLiteral("txtzortotal")), nullptr);
        EXPECT_EQ(v.update.find(QStringLiteral("txtzortotal"))->text,
                  QString::fromLatin1(c.totalText));
        EXPECT_EQ(v.update.find(QStringLiteral("txtzoramt"))->text,
                  QString::fromLatin1(c.amountText));

        // Next again, on the page as the cap left it: the schedule is laid out from it.
        p.totalText = v.update.find(QStringLiteral("txtzortotal"))->text;
        p.amountText = v.update.find(QStringLiteral("txtzoramt"))->text;
        const ZorSheetVerdict again = zor_sheet_verdict(p);
        EXPECT_TRUE(again.accepted()) << again.message.toStdString();
        EXPECT_DOUBLE_EQ(again.zorcontrib, c.zorcontrib);
        // The count stays what the periods box holds, since the cap changes only total and amount.
        EXPECT_EQ(again.zorcount, num::val(p.periodsText));
        EXPECT_DOUBLE_EQ(again.zorperamt, c.zorperamt);
    }
}

TEST(ZorSheetVerdict, SingleBoxRefusalsAgreeWithNext)
{
    // Equal to the cap passes; 7500.01 is one cent over it.
    EXPECT_TRUE(zor_total_refusal(QStringLiteral("7500"), 7500).isEmpty());
    EXPECT_EQ(zor_total_refusal(QStringLiteral("7500.01"), 7500), zor_total_cap_message(7500));
    EXPECT_EQ(zor_total_cap_message(7500),
              "The total you wish to contribute to ZOR cannot be more than $7,500.00.");
    EXPECT_EQ(zor_total_refusal(QStringLiteral(""), 7500), kZorInvalidData);
    // With no allowance, even a valid total of 5 is refused as invalid data.
    EXPECT_EQ(zor_total_refusal(QStringLiteral("5"), 0), kZorInvalidData);
    EXPECT_TRUE(zor_periods_refusal(QStringLiteral("3"), 3).isEmpty());
    EXPECT_EQ(zor_periods_refusal(QStringLiteral("2.5"), 3), kZorPeriodsMessage);
    EXPECT_EQ(zor_periods_refusal(QStringLiteral("0"), 3), kZorPeriodsMessage);
    EXPECT_TRUE(zor_amount_refusal(QStringLiteral("0.01")).isEmpty());
    // A negative amount is accepted, as its sign is dropped.
    EXPECT_TRUE(zor_amount_refusal(QStringLiteral("-5")).isEmpty());
    // Blank, non-numeric, symbol, zero, sub-cent, special, overflowing, very large and fraction
    // texts are each refused with the invalid-data message.
    for (const char *t : {"", " ", "abc", "$5", "0", "0.00", "0.004", "NaN", "inf", "1e999",
                          "1e308", "10000000", "1/2"})
        EXPECT_EQ(zor_amount_refusal(QString::fromLatin1(t)), kZorInvalidData) << t;
    // An empty date text is not among the offered dates, so the pick-date message is returned.
    EXPECT_EQ(zor_date_refusal(QStringLiteral(""), {QDate(2011, 7, 15)}, 2011, 2013),
              kZorPickDateMessage);
    EXPECT_TRUE(
        zor_date_refusal(QStringLiteral("7/15/2011"), {QDate(2011, 7, 15)}, 2011, 2013).isEmpty());
}

} // namespace
