/*
 * Tests AmountDialog through its controls: keys, Tab, clicks and the close box. They read back the
 * shown text, the recorded messages and the shared state. The fixture fixes a pay of 2,000 a
 * period (52,000 over 26 periods) and a yearly commuter goal of 1,380. make() sets poptitle and
 * popnote before building, because the dialog reads its title, kind and stored amount when it is
 * constructed. Each case builds a fresh dialog and clears messages, so no message or state from
 * one case reaches the next.
 */
#include "entry/AmountDialog.h"
#include "entry/tests/DialogTestFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// Compared as whole strings, so any change to the wording shows up here.
const QString kIncomeMessage = "The deduction amount exceeds income. The data is invalid.";
const QString kGoalMessage = "The annual goal amount cannot exceed $5,000.";
const QString kCommuteMessage = "The monthly amount cannot exceed $115.";

class AmountDialogTest : public DialogTest
{
  protected:
    AmountDialogTest()
    {
        state.annsalary = 52000; // 2,000 a pay period
        state.nperiods = 26;
        // 1,380 a year is 115 a month, the figure in kCommuteMessage.
        state.commutegoal = 1380;
    }
    std::unique_ptr<AmountDialog> make(const QString &title, const QString &note = {})
    {
        state.poptitle = title;
        state.popnote = note;
        return std::make_unique<AmountDialog>(state, messages, clock, &help);
    }
    // Types an amount and leaves the box with Tab.
    void enter(AmountDialog &d, const QString &text)
    {
        type("txtpopamt", text);
        ASSERT_EQ(focusName(), "txtpopamt");
        key(Qt::Key_Tab);
        (void)d;
    }
    static bool annual(const AmountDialog &d)
    {
        // Exactly one basis must be ticked at any time; the result is true for "Annually".
        EXPECT_NE(d.chkpop(0)->isChecked(), d.chkpop(1)->isChecked()) << "one basis ticked";
        return d.chkpop(0)->isChecked();
    }
};

TEST_F(AmountDialogTest, IsBuiltAsDesigned)
{
    auto d = make("HCFSA Deduction*:", "* Health Care Flexible Spending Account.");
    EXPECT_EQ(d->objectName(), "FrmPopAmt");
    EXPECT_EQ(d->windowTitle(), "Ormell");
    EXPECT_EQ(d->frmpoptitle()->text(), "HCFSA Deduction*:");
    EXPECT_TRUE(d->frmpoptitle()->font().bold());
    EXPECT_EQ(d->lblpopmask()->text(), "* Health Care Flexible Spending Account.");
    EXPECT_EQ(d->findChild<QLabel *>("lblpreamt")->text(), "Amount:");
    EXPECT_EQ(d->findChild<QLabel *>("lbldollar")->text(), "$");
    EXPECT_EQ(d->chkpop(1)->text(), "Per Pay Period");
    EXPECT_EQ(d->chkpop(0)->text(), "Annually");
    EXPECT_EQ(d->cmdpopok()->text(), "OK");
    EXPECT_EQ(d->cmdhelp()->text(), "Help");
    EXPECT_FALSE(d->cmdpopok()->autoDefault());
    open(*d);
    EXPECT_EQ(focusName(), "txtpopamt");
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        key(Qt::Key_Tab);
        order << focusName();
    }
    // "Per Pay Period" (chkpop_1) comes before "Annually" (chkpop_0) in tab order, though its
    // element number is higher.
    EXPECT_EQ(order, QStringList({"chkpop_1", "chkpop_0", "cmdpopok", "cmdhelp"}));
}

TEST_F(AmountDialogTest, TheTitleSelectsTheKind)
{
    struct Case {
        const char *title;
        int mode;
        int context;
    };
    // Each title maps to a kind, and each kind to a help context. None gives context 0. "Pendrel:"
    // is the commuter kind.
    const Case cases[] = {
        {"Health Insurance Premium Deduction:", AmountDialog::Health, 38},
        {"DOVRA Deduction*:", AmountDialog::Dovra, 39},
        {"HCFSA Deduction*:", AmountDialog::Hcfsa, 40},
        {"Other Deductions* (All Post-Tax):", AmountDialog::Other, 12},
        {"403(b) Amount:", AmountDialog::Plan403b, 48},
        {"Pendrel:", AmountDialog::Commute, 42},
        {"hcfsa deduction:", AmountDialog::None, 0}, // this word counts only as typed
        {"dovra deduction:", AmountDialog::Dovra, 39},
        {"Other health costs", AmountDialog::Health, 38}, // the first match wins
        {"Savings bonds", AmountDialog::None, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(AmountDialog::mode_of(c.title), c.mode);
        EXPECT_EQ(AmountDialog::help_context(c.mode), c.context);
    }
}

TEST_F(AmountDialogTest, OpensWithTheStoredAmountPerPayPeriod)
{
    state.health = 85.5;
    auto d = make("Health Insurance Premium Deduction:");
    EXPECT_EQ(d->txtpopamt()->text(), "85.50");
    EXPECT_FALSE(annual(*d));
    state.dovra = 0;
    auto e = make("DOVRA Deduction*:");
    EXPECT_EQ(e->txtpopamt()->text(), "");
    EXPECT_FALSE(annual(*e));
    state.amt403b = 1234.567;
    auto f = make("403(b) Amount:");
    EXPECT_EQ(f->txtpopamt()->text(), "1234.57");
}

TEST_F(AmountDialogTest, OkStoresTheAmountPerPayPeriodInTheKindsVariable)
{
    struct Case {
        const char *title;
        const char *typed;
        bool yearly;
        double SharedState::*variable;
        double stored;
    };
    // Yearly entries are divided by the 26 periods and rounded to cents: 1300 gives 50, 5000 gives
    // 192.307…, stored as 192.31, and 1000 gives 38.46. "5,000" is read with its separator, and
    // "-40.126" is stored without its sign as 40.13.
    const Case cases[] = {
        {"Health Insurance Premium Deduction:", "85.5", false, &SharedState::health, 85.5},
        {"Health Insurance Premium Deduction:", "1300", true, &SharedState::health, 50},
        {"DOVRA Deduction*:", "192.31", false, &SharedState::dovra, 192.31},
        {"DOVRA Deduction*:", "5,000", true, &SharedState::dovra, 192.31},
        {"HCFSA Deduction*:", "5000", true, &SharedState::hcfsa, 192.31},
        {"Other Deductions* (All Post-Tax):", "-40.126", false, &SharedState::other, 40.13},
        {"403(b) Amount:", "1000", true, &SharedState::amt403b, 38.46},
        {"403(b) Amount:", "300", false, &SharedState::amt403b, 300},
        {"Pendrel:", "100", false, &SharedState::commute, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + c.typed);
        messages.clear();
        auto d = make(c.title);
        open(*d);
        if (c.yearly) click(d->chkpop(0));
        type("txtpopamt", c.typed);
        click(d->cmdpopok());
        // No message of any kind may appear, not only no error.
        EXPECT_TRUE(messages.all.isEmpty()) << messages.all.join('|').toStdString();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(state.*c.variable, c.stored);
    }
}

TEST_F(AmountDialogTest, LeavingTheAmountNormalisesIt)
{
    auto d = make("Health Insurance Premium Deduction:");
    open(*d);
    struct Case {
        const char *typed;
        const char *shown;
    };
    // Non-numbers show 0.00, the minus sign is dropped, and the thousands separator is removed.
    for (const Case &c : {Case{"abc", "0.00"}, Case{"-12.5", "12.50"}, Case{"7", "7.00"},
                          Case{"1,250.4", "1250.40"}}) {
        SCOPED_TRACE(c.typed);
        enter(*d, c.typed);
        EXPECT_EQ(d->txtpopamt()->text(), c.shown);
    }
    // An emptied box becomes 0.00 too.
    click(d->txtpopamt());
    d->txtpopamt()->selectAll();
    key(Qt::Key_Delete);
    key(Qt::Key_Tab);
    EXPECT_EQ(d->txtpopamt()->text(), "0.00");
    EXPECT_TRUE(messages.all.isEmpty());
}

TEST_F(AmountDialogTest, TheYearlyGoalOf5000IsCheckedOnLeavingTheBox)
{
    for (const char *title : {"DOVRA Deduction*:", "HCFSA Deduction*:"}) {
        SCOPED_TRACE(title);
        messages.clear();
        auto d = make(title);
        open(*d);
        // 192.31 × 26 = 5,000.06, which passes; 192.32 × 26 = 5,000.32 is refused, so the allowed
        // slack lies between those two.
        enter(*d, "192.31"); // 5,000.06 a year: within the slack
        EXPECT_TRUE(messages.all.isEmpty());
        EXPECT_EQ(d->txtpopamt()->text(), "192.31");
        EXPECT_EQ(focusName(), "chkpop_1");

        enter(*d, "192.32"); // 5,000.32 a year
        EXPECT_EQ(messages.errors, QStringList{kGoalMessage});
        EXPECT_EQ(d->txtpopamt()->text(), "0.00");
        // A refused amount is reset to 0.00 and the focus is kept in the box, both as seen by the
        // window system and by the dialog's own record of it.
        EXPECT_EQ(focusName(), "txtpopamt");
        EXPECT_EQ(logicalName(), "txtpopamt");
        EXPECT_TRUE(d->isVisible());

        messages.clear();
        click(d->chkpop(0)); // yearly: 5,000 passes, 5,001 does not
        enter(*d, "5000");
        EXPECT_TRUE(messages.all.isEmpty());
        click(d->txtpopamt());
        enter(*d, "5001");
        EXPECT_EQ(messages.errors, QStringList{kGoalMessage});
        EXPECT_EQ(d->txtpopamt()->text(), "0.00");
        d->close();
        rest();
    }
}

TEST_F(AmountDialogTest, TheGoalHoldsOnlyForTheTwoSpendingAccounts)
{
    // 260,000 over 26 periods is 10,000 a period, so 400 a period passes the income check and only
    // the goal check could refuse it.
    state.annsalary = 260000; // 10,000 a pay period
    for (const char *title : {"Health Insurance Premium Deduction:",
                              "Other Deductions* (All Post-Tax):", "403(b) Amount:"}) {
        SCOPED_TRACE(title);
        messages.clear();
        auto d = make(title);
        open(*d);
        // 400 × 26 = 10,400 a year, well over 5,000, yet no goal message appears for these kinds.
        enter(*d, "400"); // 10,400 a year
        EXPECT_TRUE(messages.all.isEmpty());
        EXPECT_EQ(d->txtpopamt()->text(), "400.00");
        d->close();
        rest();
    }
}

TEST_F(AmountDialogTest, ChangingTheBasisDoesNotRepeatTheGoalCheck)
{
    auto d = make("DOVRA Deduction*:");
    open(*d);
    click(d->chkpop(0));
    enter(*d, "1000");   // a year: fine
    // The goal is checked only when the box is left, so switching the basis after a passing yearly
    // entry lets 1,000 a period through to OK.
    click(d->chkpop(1)); // now 1,000 a pay period, not checked again
    click(d->cmdpopok());
    EXPECT_TRUE(messages.all.isEmpty());
    EXPECT_DOUBLE_EQ(state.dovra, 1000);
}

TEST_F(AmountDialogTest, CommuterAmountIsHeldToTheMonthlyLimit)
{
    struct Case {
        const char *typed;
        bool yearly;
        int periods;
        const char *shown;   // after leaving the box
        bool annualAfter;    // basis ticked after leaving the box
        int messagesOnLeave; // limit messages when leaving the box
        double stored;       // after OK
        int messagesInAll;
    };
    // Limit 115 a month. A yearly 100 at 26 periods stays yearly and is stored as 100 / 26 = 3.85;
    // 115 at 24 periods is stored as 4.79. With one period, 1,000 is kept, but 2,000 is cut to the
    // yearly goal of 1,380. Yearly 1,200 and 4,000 at 26 periods come back per period as 50.00 and
    // 166.67, and 166.67 is held to 115 at OK with a second message.
    const Case cases[] = {
        {"150", false, 26, "115.00", false, 1, 115, 1},
        {"115", false, 26, "115.00", false, 0, 115, 0},
        {"1200", true, 26, "50.00", false, 0, 50, 0},
        {"4000", true, 26, "166.67", false, 1, 115, 2},
        {"100", true, 26, "100.00", true, 0, 3.85, 0}, // a yearly amount within a month's limit
        {"115", true, 24, "115.00", true, 0, 4.79, 0},
        {"1000", true, 1, "1000.00", true, 0, 1000, 0},
        {"2000", true, 1, "1380.00", true, 1, 1380, 1},
    };
    state.annsalary = 260000;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.yearly ? " a year at " : " a period at ") +
                     std::to_string(c.periods));
        messages.clear();
        state.nperiods = std::int16_t(c.periods);
        state.commute = 0;
        auto d = make("Pendrel:");
        open(*d);
        if (c.yearly) click(d->chkpop(0));
        type("txtpopamt", c.typed);
        key(Qt::Key_Tab);
        EXPECT_EQ(d->txtpopamt()->text(), c.shown);
        EXPECT_EQ(annual(*d), c.annualAfter);
        EXPECT_EQ(messages.errors.size(), c.messagesOnLeave);
        click(d->cmdpopok());
        EXPECT_FALSE(d->isVisible());
        EXPECT_NEAR(state.commute, c.stored, 1e-9);
        EXPECT_EQ(messages.errors.size(), c.messagesInAll);
        for (const QString &m : messages.errors)
            EXPECT_EQ(m, kCommuteMessage);
    }
}

TEST_F(AmountDialogTest, TheCommuterLimitMessageNamesTheMonthlyFigure)
{
    // The monthly limit is commutegoal / 12: 2,760 gives 230, 1,500 gives 125, and 14,000 gives
    // 1,166.67. A whole figure ends its message with a full stop; a figure with cents has none.
    state.commutegoal = 2760; // 230 a month
    auto d = make("Pendrel:");
    open(*d);
    enter(*d, "231");
    EXPECT_EQ(messages.errors, QStringList{"The monthly amount cannot exceed $230."});
    EXPECT_EQ(d->txtpopamt()->text(), "230.00");
    messages.clear();
    state.commutegoal = 1500; // 125 a month
    auto e = make("Pendrel:");
    open(*e);
    enter(*e, "125.5");
    EXPECT_EQ(messages.errors, QStringList{"The monthly amount cannot exceed $125."});
    state.commutegoal = 14000; // 1,166.67 a month
    messages.clear();
    auto f = make("Pendrel:");
    open(*f);
    enter(*f, "2000");
    EXPECT_EQ(messages.errors, QStringList{"The monthly amount cannot exceed $1,166.67"});
    EXPECT_EQ(f->txtpopamt()->text(), "1166.67");
}

TEST_F(AmountDialogTest, CommuterAmountIsCheckedAgainWhenTheBasisIsLeft)
{
    auto d = make("Pendrel:");
    open(*d);
    enter(*d, "100"); // a pay period: within the limit
    EXPECT_EQ(d->txtpopamt()->text(), "100.00");
    click(d->chkpop(0)); // now a year: leaving the box re-checks it, the basis stays yearly
    EXPECT_TRUE(annual(*d));
    key(Qt::Key_Tab);
    EXPECT_EQ(d->txtpopamt()->text(), "100.00");
    EXPECT_TRUE(annual(*d));
    // The user may now type the yearly figure; it is divided when stored.
    type("txtpopamt", "100");
    key(Qt::Key_Tab);
    EXPECT_EQ(d->txtpopamt()->text(), "100.00");
    click(d->cmdpopok());
    EXPECT_TRUE(messages.all.isEmpty());
    // 100 a year over 26 periods is 3.846…, stored as 3.85.
    EXPECT_DOUBLE_EQ(state.commute, 3.85);
}

TEST_F(AmountDialogTest, OkRefusesDeductionsAboveTheGrossPay)
{
    state.health = 60;
    auto d = make("Health Insurance Premium Deduction:");
    open(*d);
    // One cent over the 2,000 pay per period is refused; the stored 60 stays and the focus returns
    // to the box.
    type("txtpopamt", "2000.01");
    click(d->cmdpopok());
    EXPECT_EQ(messages.errors, QStringList{kIncomeMessage});
    EXPECT_TRUE(d->isVisible());
    EXPECT_DOUBLE_EQ(state.health, 60);
    EXPECT_EQ(focusName(), "txtpopamt");
    // The stored amount of this kind is replaced, not added: 2,000 fits exactly.
    messages.clear();
    type("txtpopamt", "2000");
    click(d->cmdpopok());
    EXPECT_TRUE(messages.all.isEmpty());
    EXPECT_DOUBLE_EQ(state.health, 2000);
}

TEST_F(AmountDialogTest, WhenTheOthersExceedThePayEveryAmountIsRefusedAndTheCloseBoxKeepsTheOld)
{
    // The other deductions already total 2,100, over the 2,000 pay, so even 0 for DOVRA is refused
    // and only the close box can end the dialog.
    state.other = 1500;
    state.amt403b = 600;
    state.dovra = 25;
    auto d = make("DOVRA Deduction*:");
    open(*d);
    EXPECT_EQ(d->txtpopamt()->text(), "25.00");
    for (const char *typed : {"10", "0"}) {
        SCOPED_TRACE(typed);
        messages.clear();
        type("txtpopamt", typed);
        click(d->cmdpopok());
        EXPECT_EQ(messages.errors, QStringList{kIncomeMessage});
        EXPECT_TRUE(d->isVisible());
    }
    closeBox();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(state.dovra, 25);
}

TEST_F(AmountDialogTest, CloseBoxStoresNothing)
{
    state.hcfsa = 40;
    auto d = make("HCFSA Deduction*:");
    open(*d);
    // Even after the box is left, the close box keeps the old 40.
    enter(*d, "55");
    closeBox();
    EXPECT_DOUBLE_EQ(state.hcfsa, 40);
}

TEST_F(AmountDialogTest, HelpOpensTheKindsContext)
{
    auto d = make("Pendrel:");
    open(*d);
    click(d->cmdhelp());
    ASSERT_EQ(help.requests.size(), 1);
    EXPECT_EQ(help.requests[0].page, "FrmPopAmt");
    // 42 is the commuter kind's context, paired with the dialog's own name as the page.
    EXPECT_EQ(help.requests[0].context, 42);
}

TEST_F(AmountDialogTest, RunsModallyAndRefusesTheGoalInside)
{
    auto d = make("DOVRA Deduction*:");
    ModalAnswerer answerer;
    answerer.expect("FrmPopAmt", [&](QDialog *dlg) {
        ASSERT_TRUE(rest([&] { return focusName() == "txtpopamt"; }));
        ModalAnswerer::typeInto(dlg, "txtpopamt", "192.32");
        click(dlg->findChild<QCheckBox *>("chkpop_0")); // leaves the box: refused, focus back
        EXPECT_EQ(messages.errors, QStringList{kGoalMessage});
        EXPECT_EQ(focusName(), "txtpopamt");
        EXPECT_EQ(d->txtpopamt()->text(), "0.00");
        // The focus went back to the box before the release: the click did not happen.
        EXPECT_FALSE(d->chkpop(0)->isChecked());
        click(dlg->findChild<QCheckBox *>("chkpop_0"));
        EXPECT_TRUE(d->chkpop(0)->isChecked());
        ModalAnswerer::typeInto(dlg, "txtpopamt", "5,000");
        click(dlg->findChild<QPushButton *>("cmdpopok"));
    });
    // 192.32 a period is refused on leaving the box; 5,000 a year is then accepted and stored as
    // 192.31 a period.
    EXPECT_EQ(d->run(), QDialog::Accepted);
    EXPECT_TRUE(answerer.done());
    EXPECT_TRUE(answerer.problems.isEmpty()) << answerer.problems.join('|').toStdString();
    EXPECT_DOUBLE_EQ(state.dovra, 192.31);
}

} // namespace
