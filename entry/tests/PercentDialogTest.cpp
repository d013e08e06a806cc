/*
 * Tests for the percentage pop-up. The dialog's title, taken from the shared state, picks a kind,
 * and the kind picks which state field is preselected, which list is offered and where the entered
 * value is stored. A fixture builds each dialog over the shared state, the message sink, the clock
 * and the help recorder. Values are typed into the editable list and committed when focus leaves
 * it. The tests then check the stored field, the shown text and any messages.
 */
#include "entry/PercentDialog.h"
#include "entry/tests/DialogTestFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

class PercentDialogTest : public DialogTest
{
  protected:
    // With 52000 a year over 26 periods, each period pays 2000, so a pension percentage p gives an
    // amount of 2000 × p × 0.01.
    PercentDialogTest()
    {
        state.annsalary = 52000;
        state.nperiods = 26;
    }
    // Title and note go into the state before construction because the dialog reads them, and the
    // preselected value, while it is being built.
    std::unique_ptr<PercentDialog> make(const QString &title, const QString &note = {})
    {
        state.poptitle = title;
        state.popnote = note;
        return std::make_unique<PercentDialog>(state, messages, clock, &help);
    }
    // Types into the list's text line and leaves it with Tab (to OK).
    void enter(const QString &text)
    {
        // The Tab moves focus to OK, and that focus loss is what makes the dialog check and store
        // the typed text.
        type("cmbpopperc", text);
        key(Qt::Key_Tab);
    }
};

TEST_F(PercentDialogTest, IsBuiltAsDesigned)
{
    auto d = make("Pension Deduction*:", "* 414HS, 414H STD etc...");
    EXPECT_EQ(d->objectName(), "frmPopPerc");
    EXPECT_EQ(d->windowTitle(), "Ormell");
    EXPECT_EQ(d->frmpoptitle()->text(), "Pension Deduction*:");
    EXPECT_TRUE(d->frmpoptitle()->font().bold());
    EXPECT_EQ(d->frmpoptitle()->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    EXPECT_EQ(d->lblpopmask()->text(), "* 414HS, 414H STD etc...");
    EXPECT_EQ(d->findChild<QLabel *>("lblperc1")->text(), "Percentage:");
    EXPECT_EQ(d->findChild<QLabel *>("lblperc")->text(), "%");
    EXPECT_TRUE(d->cmbpopperc()->isEditable());
    EXPECT_EQ(d->cmdperc()->text(), "OK");
    EXPECT_EQ(d->cmdhelp()->text(), "Help");
    // With autoDefault off, Return does not press OK; RunsModally relies on this.
    EXPECT_FALSE(d->cmdperc()->autoDefault());
    open(*d);
    EXPECT_EQ(focusName(), "cmbpopperc");
    QStringList order;
    // Starting from the list, two Tabs must reach OK and then Help.
    for (int i = 0; i < 2; ++i) {
        key(Qt::Key_Tab);
        order << focusName();
    }
    EXPECT_EQ(order, QStringList({"cmdperc", "cmdhelp"}));
}

TEST_F(PercentDialogTest, TheTitleSelectsWhatIsAsked)
{
    struct Case {
        const char *title;
        int kind;
        // A member pointer lets one table name the field that each title's kind reads and writes.
        double SharedState::*variable;
    };
    const Case cases[] = {
        {"Pension Deduction*:", 1, &SharedState::pensionpct},
        {"Desired Roth 457 Deferral Percentage*:", 9, &SharedState::roth457rate1},
        {"Desired 457 Plan Deferral Percentage*:", 3, &SharedState::velrate1},
        {"Desired Roth 401(k) Deferral Percentage*:", 7, &SharedState::rothrate1},
        {"Desired Pretax 401(k) Deferral Percentage*:", 5, &SharedState::rate401k1},
        {"Current Roth 457 Deferral Percentage*:", 10, &SharedState::roth457rate},
        {"Roth 457 Deferral Percentage*:", 10, &SharedState::roth457rate},
        {"Current 457 Plan Deferral Percentage*:", 4, &SharedState::velrate},
        {"457 Plan Deferral Percentage*:", 4, &SharedState::velrate},
        {"Current Roth 401(k) Deferral Percentage*:", 8, &SharedState::rothrate},
        {"Current Pretax 401(k) Deferral Percentage*:", 6, &SharedState::rate401k},
        {"Pretax 401(k) Deferral Percentage*:", 6, &SharedState::rate401k},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(PercentDialog::kind_of(c.title), c.kind);
        // The kind's own variable is the one preselected and stored.
        state = SharedState();
        set_formsize(state);
        state.annsalary = 52000;
        state.nperiods = 26;
        // 4.5 is in every list, so it must show as preselected.
        state.*c.variable = 4.5;
        auto d = make(c.title);
        EXPECT_EQ(d->cmbpopperc()->currentText(), "4.5");
        open(*d);
        enter("6");
        EXPECT_DOUBLE_EQ(state.*c.variable, 6);
        // Each dialog is closed and events are drained before the next one is built.
        d->close();
        rest();
    }
    // Only the exact titles in the table are recognised; other text gives kind 0.
    EXPECT_EQ(PercentDialog::kind_of("Savings"), 0);
    EXPECT_EQ(PercentDialog::kind_of("Desired savings"), 0);
}

TEST_F(PercentDialogTest, TheListsRunInHalfPercents)
{
    // The pension's list to 10 %, a deferral's to 50 % without 0.5, and only 0 for a title
    // that asks for nothing.
    struct Case {
        const char *title;
        qsizetype count;
        QStringList first;
        const char *last;
    };
    // The pension list runs from 0 to 10 in steps of 0.5, which is 21 entries. The deferral list
    // is 0 followed by 1 to 50 in steps of 0.5, which is 1 + 99 = 100 entries. Kind 0 offers only
    // 0. maxperc equals the last entry.
    const Case cases[] = {
        {"Pension Deduction*:", 21, {"0", "0.5", "1", "1.5", "2"}, "10"},
        {"Current 457 Plan Deferral Percentage*:", 100, {"0", "1", "1.5", "2"}, "50"},
        {"Savings", 1, {"0"}, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        auto d = make(c.title);
        QStringList items;
        for (int i = 0; i < d->cmbpopperc()->count(); ++i)
            items << d->cmbpopperc()->itemText(i);
        EXPECT_EQ(items.size(), c.count);
        EXPECT_EQ(items.mid(0, c.first.size()), c.first);
        EXPECT_EQ(items.last(), c.last);
        EXPECT_DOUBLE_EQ(d->maxperc(), QString::fromLatin1(c.last).toDouble());
    }
}

TEST_F(PercentDialogTest, TheStoredValueIsPreselectedWhenTheListHoldsIt)
{
    struct Case {
        const char *title;
        double stored;
        const char *shown;
    };
    // A stored value is looked up in the list after rounding to one decimal, so 0.46 shows 0.5 and
    // 2.47 shows 2.5. Values with no matching entry show 0: 3.3 and 12 for the pension, 0.5 and
    // 7.3 for a deferral.
    const Case cases[] = {
        {"Pension Deduction*:", 3.3, "0"},
        {"Pension Deduction*:", 3.5, "3.5"},
        {"Pension Deduction*:", 0, "0"},
        {"Pension Deduction*:", 10, "10"},
        {"Pension Deduction*:", 12, "0"},
        {"Pension Deduction*:", 0.46, "0.5"},
        {"Current Roth 401(k) Deferral Percentage*:", 2.47, "2.5"},
        {"Current Roth 401(k) Deferral Percentage*:", 0.5, "0"},
        {"Current Roth 401(k) Deferral Percentage*:", 7, "7"},
        {"Current Roth 401(k) Deferral Percentage*:", 7.3, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + std::to_string(c.stored));
        // Both fields are set so that either kind finds its value.
        state.pensionpct = c.stored;
        state.rothrate = c.stored;
        auto d = make(c.title);
        EXPECT_EQ(d->cmbpopperc()->currentText(), c.shown);
    }
}

TEST_F(PercentDialogTest, PensionIsStoredWithItsAmountWhenTheListLosesTheFocus)
{
    struct Case {
        const char *typed;
        const char *shown;
        double pct;
    };
    // Invalid text, negatives and values above 10 all become 0 without any message. 2.345 stays
    // shown as typed but is stored rounded to 2.35, giving an amount of 2000 × 2.35 × 0.01 = 47.
    const Case cases[] = {{"3.3", "3.3", 3.3},   {"12", "0", 0},   {"abc", "0", 0},
                          {"-1", "0", 0},        {"10", "10", 10}, {"2.345", "2.345", 2.35},
                          {"0.25", "0.25", 0.25}};
    auto d = make("Pension Deduction*:");
    open(*d);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        type("cmbpopperc", c.typed);
        key(Qt::Key_Tab);
        EXPECT_EQ(d->cmbpopperc()->currentText(), c.shown);
        EXPECT_DOUBLE_EQ(state.pensionpct, c.pct);
        EXPECT_DOUBLE_EQ(state.pension, 52000.0 / 26 * c.pct * 0.01);
        // Backtab returns focus from OK to the list for the next case.
        key(Qt::Key_Backtab);
    }
    EXPECT_TRUE(messages.all.isEmpty());
}

TEST_F(PercentDialogTest, DeferralFollowsTheHalfPercentRule)
{
    struct Case {
        const char *typed;
        const char *shown;
        double stored;
    };
    // These cases fix the deferral rule without restating it. 7.3 stores 7, 2.25 stores 2 and
    // 2.444 stores 2, while 7.5 and 2.48 are kept. 0.5, 0.25, anything above 50 and unparsable
    // text all store 0, and only the last group is also shown as 0.
    const Case cases[] = {
        {"7.3", "7.3", 7},   {"0.5", "0.5", 0}, {"7.5", "7.5", 7.5}, {"2.48", "2.48", 2.48},
        {"50", "50", 50},    {"50.5", "0", 0},  {"1", "1", 1},       {"2.25", "2.25", 2},
        {"0.25", "0.25", 0}, {"abc", "0", 0},   {"-3", "0", 0},      {"2.444", "2.444", 2},
    };
    auto d = make("Desired Pretax 401(k) Deferral Percentage*:");
    open(*d);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        type("cmbpopperc", c.typed);
        key(Qt::Key_Tab);
        EXPECT_EQ(d->cmbpopperc()->currentText(), c.shown);
        EXPECT_NEAR(state.rate401k1, c.stored, 1e-6);
        key(Qt::Key_Backtab);
    }
    EXPECT_DOUBLE_EQ(state.rate401k, 0); // the current column is another kind
    EXPECT_TRUE(messages.all.isEmpty());
}

TEST_F(PercentDialogTest, PickingFromTheListAndOkStoresTheValue)
{
    auto d = make("Current 457 Plan Deferral Percentage*:");
    open(*d);
    // 12.5 is an entry of the deferral list, so selecting it needs no typing.
    d->cmbpopperc()->setCurrentIndex(d->cmbpopperc()->findText("12.5"));
    click(d->cmdperc());
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(state.velrate, 12.5);
}

TEST_F(PercentDialogTest, OkOnAStoredValueOutsideTheListStoresWhatTheListShows)
{
    // 3.3 is not in the pension list, so the list shows 0. Pressing OK then overwrites both the
    // percentage and the amount of 66 with 0.
    state.pensionpct = 3.3;
    state.pension = 66;
    auto d = make("Pension Deduction*:");
    open(*d);
    EXPECT_EQ(d->cmbpopperc()->currentText(), "0");
    click(d->cmdperc());
    EXPECT_FALSE(d->isVisible());
    EXPECT_DOUBLE_EQ(state.pensionpct, 0);
    EXPECT_DOUBLE_EQ(state.pension, 0);
}

TEST_F(PercentDialogTest, AnUnknownTitleStoresNothing)
{
    state.pensionpct = 2;
    state.velrate = 3;
    // This title has kind 0, so nothing is stored and both pre-set fields must survive.
    auto d = make("Savings Percentage:");
    open(*d);
    enter("5");
    EXPECT_EQ(d->cmbpopperc()->currentText(), "0"); // above the list's largest value, 0
    click(d->cmdperc());
    EXPECT_FALSE(d->isVisible());
    EXPECT_DOUBLE_EQ(state.pensionpct, 2);
    EXPECT_DOUBLE_EQ(state.velrate, 3);
}

TEST_F(PercentDialogTest, CloseBoxStoresNothingOfItsOwn)
{
    state.velrate1 = 4;
    auto d = make("Desired 457 Plan Deferral Percentage*:");
    open(*d);
    // The text is typed but focus never leaves the list, so nothing is committed before the close
    // box rejects the dialog.
    type("cmbpopperc", "9");
    closeBox();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(state.velrate1, 4);
}

TEST_F(PercentDialogTest, HelpContextDependsOnTheKind)
{
    // Kind 1 maps to context 10; kinds 4 and 0 both map to 28.
    EXPECT_EQ(PercentDialog::help_context(1), 10);
    EXPECT_EQ(PercentDialog::help_context(4), 28);
    EXPECT_EQ(PercentDialog::help_context(0), 28);
    auto d = make("Pension Deduction*:");
    open(*d);
    click(d->cmdhelp());
    ASSERT_EQ(help.requests.size(), 1);
    EXPECT_EQ(help.requests[0].page, "frmPopPerc");
    EXPECT_EQ(help.requests[0].context, 10);
    // Help leaves the dialog open.
    EXPECT_TRUE(d->isVisible());
}

TEST_F(PercentDialogTest, RunsModally)
{
    auto d = make("Current Roth 457 Deferral Percentage*:");
    ModalAnswerer answerer;
    answerer.expect("frmPopPerc", [&](QDialog *dlg) {
        // The answerer runs inside the modal loop, so it first waits until the list has focus.
        ASSERT_TRUE(rest([&] { return focusName() == "cmbpopperc"; }));
        ModalAnswerer::typeInto(dlg, "cmbpopperc", "7.3");
        key(Qt::Key_Return); // Enter closes nothing
        EXPECT_TRUE(dlg->isVisible());
        click(dlg->findChild<QPushButton *>("cmdperc"));
    });
    EXPECT_EQ(d->run(), QDialog::Accepted);
    EXPECT_TRUE(answerer.problems.isEmpty()) << answerer.problems.join('|').toStdString();
    // The current Roth 457 kind stores 7.3 as 7.
    EXPECT_DOUBLE_EQ(state.roth457rate, 7);
}

} // namespace
