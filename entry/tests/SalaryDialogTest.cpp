/*
 * Drives the salary dialog through the shared DialogTest fixture. It checks the widgets, the
 * placement, the values worked out at opening, and how clicks, typed amounts and keys change the
 * shared state. Each test builds a fresh dialog with make, which hands it the fixture's state,
 * message log, clock and help recorder, so state or the clock must be set before make to affect
 * what the dialog reads when built. Tests that use focus or keys call open first. Clicks on the
 * frequency and basis boxes write nperiods and salbasis at once, while the salary reaches
 * annsalary through OK.
 */
#include "entry/SalaryDialog.h"
#include "entry/tests/DialogTestFixture.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

class SalaryDialogTest : public DialogTest
{
  protected:
    // Builds a dialog on the fixture's state, messages, clock and help recorder. The opening tests
    // show the constructor already reads state and the clock, so both must be set before this
    // call.
    std::unique_ptr<SalaryDialog> make()
    {
        return std::make_unique<SalaryDialog>(state, messages, clock, &help);
    }
    // Lists the indices of the ticked boxes among the five frequency boxes, in order, so a single
    // tick reads as a one-element list and no tick as an empty list.
    static QList<int> ticked(const SalaryDialog &d)
    {
        QList<int> on;
        for (int i = 0; i < 5; ++i)
            if (d.ChkPeriod(i)->isChecked()) on << i;
        return on;
    }
};

TEST_F(SalaryDialogTest, IsBuiltAsDesigned)
{
    auto d = make();
    EXPECT_EQ(d->objectName(), "frmSalary");
    EXPECT_EQ(d->windowTitle(), "Ormell");
    EXPECT_EQ(d->findChild<QLabel *>("Label1")->text(), "   Salary Information");
    EXPECT_EQ(d->findChild<QGroupBox *>("Frame1")->title(), "Gross Salary");
    EXPECT_EQ(d->findChild<QGroupBox *>("Framfrq")->title(), "Pay Frequency (Select one)");
    EXPECT_EQ(d->findChild<QLabel *>("lbldollar_1")->text(), "$");
    EXPECT_EQ(d->ChkAnnu(0)->text(), "Annually");
    EXPECT_EQ(d->ChkAnnu(1)->text(), "Per Pay Period");
    const QStringList freq{"Weekly", "Biweekly", "Semi-Monthly", "Monthly", "Annually"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d->ChkPeriod(i)->text(), freq[i]);
    EXPECT_EQ(d->cmdsalok()->text(), "OK");
    EXPECT_EQ(d->cmdhelp()->text(), "Help");
    EXPECT_FALSE(d->cmdsalok()->autoDefault());
    EXPECT_FALSE(d->cmdhelp()->autoDefault());

    // The texts above hold before showing, but visibility and focus need the dialog open. Only the
    // first three frequency boxes are shown, and the fourth is also disabled.
    open(*d);
    EXPECT_TRUE(d->ChkPeriod(0)->isVisible());
    EXPECT_TRUE(d->ChkPeriod(2)->isVisible());
    EXPECT_FALSE(d->ChkPeriod(3)->isVisible());
    EXPECT_FALSE(d->ChkPeriod(3)->isEnabled());
    EXPECT_FALSE(d->ChkPeriod(4)->isVisible());
    EXPECT_EQ(focusName(), "txtIncome");
    // Focus order: amount, basis pair, visible frequencies, OK, Help.
    QStringList order;
    // Seven tabs from the amount box walk the two basis boxes, the three shown frequencies and
    // both buttons; the hidden fourth and fifth boxes are passed over.
    for (int i = 0; i < 7; ++i) {
        key(Qt::Key_Tab);
        order << focusName();
    }
    EXPECT_EQ(order, QStringList({"ChkAnnu_0", "ChkAnnu_1", "ChkPeriod_0", "ChkPeriod_1",
                                  "ChkPeriod_2", "cmdsalok", "cmdhelp"}));
}

TEST_F(SalaryDialogTest, IsCentredOnTheStandardPageArea)
{
    state.mdileft = 1500;
    state.mditop = 900;
    auto d = make();
    // With the left and top set above, the expected figures give x = 1500 + 5600 − 2880 = 4220
    // twips and y = 900 + 4200 − 1680 = 3420 twips, each turned into pixels by px. The dialog must
    // stand there both when built and after it is shown.
    const QPoint centre(px(get_center(state, d->widthTwips(), true)),
                        px(get_center(state, d->heightTwips(), false)));
    EXPECT_EQ(centre, QPoint(px(1500 + 5600 - 5760 / 2), px(900 + 4200 - 3360 / 2)));
    EXPECT_EQ(d->pos(), centre);
    open(*d);
    EXPECT_EQ(d->pos(), centre); // showing it does not move it elsewhere
}

TEST_F(SalaryDialogTest, FirstOpeningTicksBiweeklyAndAnnuallyByTheYearRule)
{
    struct Case {
        QDate today;
        int periods;
    };
    // A zero salary counts as a first opening: the box stays empty, Biweekly and Annually are
    // ticked and salbasis is reset to 1. Whatever nperiods held, it is recomputed from the clock's
    // year, giving 27 for one of these years and 26 for the other two.
    for (const Case &c :
         {Case{QDate(2011, 6, 15), 26}, Case{QDate(2004, 3, 1), 27}, Case{QDate(2005, 1, 1), 26}}) {
        SCOPED_TRACE(c.today.toString().toStdString());
        clock.set(c.today);
        state.annsalary = 0;
        state.nperiods = 52; // whatever was there before
        state.salbasis = 2;
        auto d = make();
        EXPECT_EQ(d->txtIncome()->text(), "");
        EXPECT_EQ(ticked(*d), QList<int>{1});
        EXPECT_TRUE(d->ChkAnnu(0)->isChecked());
        EXPECT_FALSE(d->ChkAnnu(1)->isChecked());
        EXPECT_EQ(state.nperiods, c.periods);
        EXPECT_EQ(state.salbasis, 1);
    }
}

TEST_F(SalaryDialogTest, ReopeningShowsWholeDollarsAndTicksTheStoredFrequencyAgain)
{
    struct Case {
        int stored;
        int year;
        int box;
        int after;
    };
    // Each case gives the stored count, the year, the box expected ticked and the count
    // afterwards. A biweekly 26 or 27 ticks box 1 and is recomputed for the year, so 27 becomes 26
    // and 26 becomes 27 as that year demands. A weekly 53 ticks box 0 and becomes 52; 24, 12 and 1
    // keep their boxes and counts.
    const Case cases[] = {{27, 2011, 1, 26}, {26, 2004, 1, 27}, {53, 2011, 0, 52},
                          {24, 2011, 2, 24}, {12, 2011, 3, 12}, {1, 2011, 4, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        clock.set(QDate(c.year, 5, 1));
        state.annsalary = 32098.56;
        state.nperiods = std::int16_t(c.stored);
        state.salbasis = 2;
        auto d = make();
        // The stored 32098.56 is shown rounded to whole dollars with no decimals, unlike the two
        // decimals the box shows once it is left.
        EXPECT_EQ(d->txtIncome()->text(), "32099");
        EXPECT_EQ(ticked(*d), QList<int>{c.box});
        EXPECT_EQ(state.nperiods, c.after);
        EXPECT_TRUE(d->ChkAnnu(0)->isChecked());
        EXPECT_EQ(state.salbasis, 1);
    }
    // A count no box stands for ticks nothing and stays.
    state.nperiods = 2;
    auto d = make();
    EXPECT_TRUE(ticked(*d).isEmpty());
    EXPECT_EQ(state.nperiods, 2);
}

TEST_F(SalaryDialogTest, ConfirmingAReopenedDialogRoundsTheSalaryToWholeDollars)
{
    state.annsalary = 32098.56;
    state.nperiods = 26;
    auto d = make();
    open(*d);
    click(d->cmdsalok());
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // OK on an unchanged reopened dialog takes the shown 32099, so the stored cents are lost.
    EXPECT_DOUBLE_EQ(state.annsalary, 32099);
    EXPECT_TRUE(messages.all.isEmpty());
}

TEST_F(SalaryDialogTest, OkStoresTheAnnualSalaryFromTheAmountAndBasis)
{
    struct Case {
        const char *amount;
        int basis;     // box index of ChkAnnu to click, -1 to leave "Annually"
        int frequency; // box index of ChkPeriod to click, -1 to leave Biweekly
        int year;
        double salary;
        int periods;
    };
    // Per pay period, the amount is multiplied by the period count: 2000 × 26 = 52000, 2000 × 27 =
    // 54000, 1000 × 53 weekly = 53000, 1500 × 24 = 36000, and 1500.50 × 24 = 36012 with the
    // thousands comma accepted. An annual amount is stored as typed except that a minus sign is
    // dropped, so -48000 stores 48000.
    const Case cases[] = {
        {"2000", 1, -1, 2011, 52000, 26},    {"2000", 1, -1, 2004, 54000, 27},
        {"52000", -1, 0, 2011, 52000, 52},   {"52000", -1, 2, 2011, 52000, 24},
        {"1000", 1, 0, 2004, 53000, 53},     {"1500", 1, 2, 2011, 36000, 24},
        {"1", -1, -1, 2011, 1, 26},          {"-48000", -1, -1, 2011, 48000, 26},
        {"1,500.50", 1, 2, 2011, 36012, 24},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        clock.set(QDate(c.year, 7, 1));
        // Each case starts from a default state with the form size set again and a cleared message
        // log, so no value or message from an earlier case carries over.
        state = SharedState();
        set_formsize(state);
        messages.clear();
        auto d = make();
        open(*d);
        type("txtIncome", c.amount);
        if (c.basis >= 0) click(d->ChkAnnu(c.basis));
        if (c.frequency >= 0) click(d->ChkPeriod(c.frequency));
        click(d->cmdsalok());
        EXPECT_TRUE(messages.all.isEmpty()) << messages.all.join('|').toStdString();
        EXPECT_FALSE(d->isVisible());
        EXPECT_DOUBLE_EQ(state.annsalary, c.salary);
        EXPECT_EQ(state.nperiods, c.periods);
        // salbasis records the basis: 2 when Per Pay Period was clicked, 1 when Annually was left
        // ticked.
        EXPECT_EQ(state.salbasis, c.basis == 1 ? 2 : 1);
    }
}

TEST_F(SalaryDialogTest, TheYearIsTakenAtTheClick)
{
    auto d = make();
    EXPECT_EQ(state.nperiods, 26);
    open(*d);
    // The period count comes from the clock at the moment a frequency is clicked, not when the
    // dialog was built. Weekly on the last day of one year gives 53, then biweekly on the next day
    // gives 26.
    clock.set(QDate(2004, 12, 31));
    click(d->ChkPeriod(0));
    EXPECT_EQ(state.nperiods, 53);
    clock.set(QDate(2005, 1, 1));
    click(d->ChkPeriod(1));
    EXPECT_EQ(state.nperiods, 26);
    EXPECT_EQ(ticked(*d), QList<int>{1});
}

TEST_F(SalaryDialogTest, LeavingTheAmountNormalisesIt)
{
    struct Case {
        const char *typed;
        const char *shown;
    };
    // Leaving the box rewrites its text. A minus sign is dropped, and text that does not parse
    // wholly becomes "0". A number gets two decimals with rounding, so 0.999 shows 1.00, and a
    // thousands comma is removed.
    const Case cases[] = {{"-500", "500.00"}, {"abc", "0"},      {"1234.5", "1234.50"},
                          {"12abc", "0"},     {"0.999", "1.00"}, {"1,500", "1500.00"}};
    auto d = make();
    open(*d);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        type("txtIncome", c.typed);
        key(Qt::Key_Tab);
        EXPECT_EQ(d->txtIncome()->text(), c.shown);
    }
    // An emptied box becomes "0".
    click(d->txtIncome());
    d->txtIncome()->selectAll();
    key(Qt::Key_Delete);
    key(Qt::Key_Tab);
    EXPECT_EQ(d->txtIncome()->text(), "0");
    EXPECT_TRUE(messages.all.isEmpty());
    // Leaving the box stores no salary and shows no message; storing is left to OK.
    EXPECT_DOUBLE_EQ(state.annsalary, 0);
}

TEST_F(SalaryDialogTest, AnAmountBelowOneOrTooLargeToShowWholeIsRefused)
{
    // An amount whose size is under 1, including empty, non-numeric and zero text, gets belowOne,
    // and an annual figure over 9,999,999.99 gets tooLarge. Per pay period the bound applies to
    // the amount × 26: 384615.38 × 26 = 9,999,999.88 is taken, while 384615.39 × 26 =
    // 10,000,000.14 is refused.
    const char *const belowOne = "Enter the salary information.";
    const char *const tooLarge = "The annual salary cannot be more than $9,999,999.99.";
    struct Case {
        const char *amount;
        int basis;           // box index of ChkAnnu to click, -1 to leave "Annually"
        const char *refusal; // nullptr: taken
    } cases[] = {
        {"0.99", -1, belowOne},     {"abc", -1, belowOne},         {"", -1, belowOne},
        {"0", -1, belowOne},        {"-0.5", -1, belowOne},        {"9999999.99", -1, nullptr},
        {"10000000", -1, tooLarge}, {"99999999999", -1, tooLarge}, {"384615.38", 1, nullptr},
        {"384615.39", 1, tooLarge}, {"1e300", -1, tooLarge}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        state = SharedState();
        set_formsize(state);
        messages.clear();
        auto d = make();
        open(*d);
        type("txtIncome", c.amount);
        if (c.basis >= 0) click(d->ChkAnnu(c.basis));
        click(d->cmdsalok());
        // A refusal keeps the dialog open with nothing stored, and both the widget focus and the
        // fixture's logical focus stay on the amount box. Closing the dialog and letting events
        // settle keeps it from reaching the next case.
        if (c.refusal) {
            EXPECT_EQ(messages.errors, QStringList{c.refusal});
            EXPECT_TRUE(d->isVisible());
            EXPECT_DOUBLE_EQ(state.annsalary, 0);
            EXPECT_EQ(focusName(), "txtIncome");
            EXPECT_EQ(logicalName(), "txtIncome");
            d->close();
            rest();
        } else {
            EXPECT_TRUE(messages.errors.isEmpty()) << messages.all.join('|').toStdString();
            EXPECT_FALSE(d->isVisible());
            // Both accepted cases land between 9,999,999 and the bound, one typed annually and one
            // per period.
            EXPECT_LE(state.annsalary, 9999999.99);
            EXPECT_GT(state.annsalary, 9999999);
        }
    }
}

TEST_F(SalaryDialogTest, NoFrequencyIsRefusedAndBiweeklyGetsTheFocus)
{
    auto d = make();
    open(*d);
    type("txtIncome", "40000");
    // Clicking the only ticked frequency unticks it and sets nperiods to 0, leaving no frequency
    // chosen.
    click(d->ChkPeriod(1)); // the ticked box: unticked
    EXPECT_TRUE(ticked(*d).isEmpty());
    EXPECT_EQ(state.nperiods, 0);
    click(d->cmdsalok());
    EXPECT_EQ(messages.errors, QStringList{"Select the pay frequency."});
    EXPECT_TRUE(d->isVisible());
    EXPECT_DOUBLE_EQ(state.annsalary, 0);
    // With no box ticked, the refusal still sends the focus to the Biweekly box.
    EXPECT_EQ(focusName(), "ChkPeriod_1");
    // Ticking one then lets OK through.
    click(d->ChkPeriod(2));
    click(d->cmdsalok());
    EXPECT_FALSE(d->isVisible());
    EXPECT_DOUBLE_EQ(state.annsalary, 40000);
    // Box 2 is Semi-Monthly, so 24 periods, and the annual basis keeps 40000 as typed.
    EXPECT_EQ(state.nperiods, 24);
}

TEST_F(SalaryDialogTest, TheAmountIsCheckedBeforeTheFrequency)
{
    auto d = make();
    open(*d);
    click(d->ChkPeriod(1));
    click(d->cmdsalok());
    // With no amount typed, the amount's refusal is the only message, so that OK does not go on to
    // check the frequency.
    EXPECT_EQ(messages.errors, QStringList{"Enter the salary information."});
}

TEST_F(SalaryDialogTest, FrequencyBoxesStayExclusive)
{
    auto d = make();
    open(*d);
    // Ticking one frequency unticks the others and sets nperiods from it: weekly gives 52, then
    // semi-monthly gives 24.
    click(d->ChkPeriod(0));
    EXPECT_EQ(ticked(*d), QList<int>{0});
    EXPECT_EQ(state.nperiods, 52);
    click(d->ChkPeriod(2));
    EXPECT_EQ(ticked(*d), QList<int>{2});
    EXPECT_EQ(state.nperiods, 24);
}

TEST_F(SalaryDialogTest, BasisPairKeepsExactlyOneTicked)
{
    auto d = make();
    open(*d);
    click(d->ChkAnnu(1));
    EXPECT_FALSE(d->ChkAnnu(0)->isChecked());
    EXPECT_TRUE(d->ChkAnnu(1)->isChecked());
    // salbasis follows the ticked box at each click, not only at OK.
    EXPECT_EQ(state.salbasis, 2);
    click(d->ChkAnnu(1)); // unticking "Per Pay Period" falls back to "Annually"
    EXPECT_TRUE(d->ChkAnnu(0)->isChecked());
    EXPECT_FALSE(d->ChkAnnu(1)->isChecked());
    EXPECT_EQ(state.salbasis, 1);
    click(d->ChkAnnu(0)); // clicking the ticked "Annually" keeps it
    EXPECT_TRUE(d->ChkAnnu(0)->isChecked());
    EXPECT_FALSE(d->ChkAnnu(1)->isChecked());
    EXPECT_EQ(state.salbasis, 1);
}

TEST_F(SalaryDialogTest, EnterInTheAmountMovesToAnnuallyAndDoesNotAccept)
{
    auto d = make();
    open(*d);
    type("txtIncome", "45000");
    // Return in the amount box moves the focus to Annually instead of pressing OK. Leaving the box
    // formats the amount without storing it.
    key(Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(focusName(), "ChkAnnu_0");
    EXPECT_EQ(d->txtIncome()->text(), "45000.00"); // the box was left
    EXPECT_DOUBLE_EQ(state.annsalary, 0);
    EXPECT_TRUE(messages.all.isEmpty());
    key(Qt::Key_Enter); // on a check box: nothing
    EXPECT_TRUE(d->isVisible());
    key(Qt::Key_Escape); // as the close box: no salary stored
    EXPECT_FALSE(d->isVisible());
    EXPECT_DOUBLE_EQ(state.annsalary, 0);
}

TEST_F(SalaryDialogTest, EachRefusalSendsTheFocusToItsField)
{
    auto d = make();
    open(*d);
    type("txtIncome", "0.5");
    click(d->cmdsalok());
    EXPECT_EQ(focusName(), "txtIncome");
    // The amount box's GotFocus set focusonce back, so the next refusal moves it again.
    click(d->ChkPeriod(1));
    type("txtIncome", "40000");
    click(d->cmdsalok());
    // The message log is not cleared between the two OKs, so it holds both refusals in order.
    EXPECT_EQ(messages.errors,
              QStringList({"Enter the salary information.", "Select the pay frequency."}));
    EXPECT_EQ(focusName(), "ChkPeriod_1");
}

TEST_F(SalaryDialogTest, CloseBoxKeepsTheSalaryAndTheTickedFrequency)
{
    state.annsalary = 30000;
    state.nperiods = 26;
    auto d = make();
    open(*d);
    type("txtIncome", "2000");
    click(d->ChkAnnu(1));
    click(d->ChkPeriod(0));
    // The close box rejects the dialog and stores no typed amount. The frequency and basis clicks
    // had already written nperiods and salbasis, and those stay.
    closeBox();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(state.annsalary, 30000);
    EXPECT_EQ(state.nperiods, 52);
    EXPECT_EQ(state.salbasis, 2);
}

TEST_F(SalaryDialogTest, CloseBoxWithNoFrequencyRestoresTheOpeningValues)
{
    state.annsalary = 30000;
    state.nperiods = 24;
    auto d = make();
    open(*d);
    click(d->ChkAnnu(1));
    click(d->ChkPeriod(2)); // unticked: no frequency
    EXPECT_EQ(state.nperiods, 0);
    EXPECT_EQ(state.salbasis, 2);
    // When no frequency is ticked at closing, nperiods returns to the value read at opening and
    // salbasis to 1, the basis the opening set; the salary is untouched.
    closeBox();
    EXPECT_DOUBLE_EQ(state.annsalary, 30000);
    EXPECT_EQ(state.nperiods, 24);
    EXPECT_EQ(state.salbasis, 1);
}

TEST_F(SalaryDialogTest, HelpOpensContext15)
{
    auto d = make();
    open(*d);
    click(d->cmdhelp());
    ASSERT_EQ(help.requests.size(), 1);
    EXPECT_EQ(help.requests[0].page, "frmSalary");
    // Help asks the recorder for the dialog's page with context 15 and leaves the dialog open.
    EXPECT_EQ(help.requests[0].context, 15);
    EXPECT_TRUE(d->isVisible());
}

TEST_F(SalaryDialogTest, RunsModallyWithARefusalInside)
{
    auto d = make();
    ModalAnswerer answerer;
    // run blocks in the dialog's own event loop, so the answerer drives it from inside once a
    // dialog named frmSalary appears. The first OK, with an empty amount, is refused and the
    // dialog stays up.
    answerer.expect("frmSalary", [&](QDialog *dlg) {
        ASSERT_TRUE(rest([&] { return focusName() == "txtIncome"; }));
        click(dlg->findChild<QPushButton *>("cmdsalok"));
        EXPECT_EQ(messages.errors, QStringList{"Enter the salary information."});
        EXPECT_TRUE(dlg->isVisible());
        ModalAnswerer::typeInto(dlg, "txtIncome", "2500");
        click(dlg->findChild<QCheckBox *>("ChkAnnu_1"));
        click(dlg->findChild<QCheckBox *>("ChkPeriod_2"));
        click(dlg->findChild<QPushButton *>("cmdsalok"));
    });
    EXPECT_EQ(d->run(), QDialog::Accepted);
    EXPECT_TRUE(answerer.done());
    EXPECT_TRUE(answerer.problems.isEmpty()) << answerer.problems.join('|').toStdString();
    // 2500 per period on Semi-Monthly gives 2500 × 24 = 60000, with salbasis 2 for the per-period
    // basis.
    EXPECT_DOUBLE_EQ(state.annsalary, 60000);
    EXPECT_EQ(state.nperiods, 24);
    EXPECT_EQ(state.salbasis, 2);
}

} // namespace
