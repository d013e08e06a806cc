/*
 * Drives the tax status dialog through the DialogTest fixture. It checks the layout, how the
 * dialog reads the filing status and three exemption counts from the shared state, and when edits
 * are written back. The fixture starts each test with a salary, pay periods and tax year set, and
 * make builds a dialog on that state, so changes to state must come before make. The tests show
 * two moments of storing: a status box or count list writes its value when it loses the focus, and
 * OK writes what is still pending before closing.
 */
#include "entry/TaxStatusDialog.h"
#include "entry/tests/DialogTestFixture.h"
#include "testsupport/WheelTurn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

class TaxStatusDialogTest : public DialogTest
{
  protected:
    // Gives every test a nonzero salary, so OK's status check that depends on a salary is active
    // unless a test clears it.
    TaxStatusDialogTest()
    {
        state.annsalary = 52000;
        state.nperiods = 26;
        state.taxyear = 2011;
    }
    std::unique_ptr<TaxStatusDialog> make()
    {
        return std::make_unique<TaxStatusDialog>(state, messages, clock, &help);
    }
    // Builds "S", "M", "SM" or "" from the two ticks, so a broken pair shows as both letters or as
    // nothing rather than passing as one status.
    static QString status(const TaxStatusDialog &d)
    {
        return QString(d.chkmarr(0)->isChecked() ? "S" : "") +
               (d.chkmarr(1)->isChecked() ? "M" : "");
    }
};

TEST_F(TaxStatusDialogTest, IsBuiltAsDesigned)
{
    // The tax year is set before make because the note under the lists quotes it, as the expected
    // text shows.
    state.taxyear = 2009;
    auto d = make();
    EXPECT_EQ(d->objectName(), "frmtaxstatus");
    EXPECT_EQ(d->windowTitle(), "Ormell");
    EXPECT_EQ(d->findChild<QLabel *>("Label1")->text(), "Tax Status*");
    EXPECT_EQ(d->findChild<QGroupBox *>("Frame1")->title(), "Marital Status");
    EXPECT_EQ(d->findChild<QGroupBox *>("Frame2")->title(), "Number of Exemptions Claimed");
    EXPECT_EQ(d->chkmarr(0)->text(), "Single");
    EXPECT_EQ(d->chkmarr(1)->text(), "Married");
    EXPECT_EQ(d->findChild<QLabel *>("Label2_0")->text(), "Federal ...............");
    EXPECT_EQ(d->findChild<QLabel *>("Label2_1")->text(), "State ...................");
    EXPECT_EQ(d->findChild<QLabel *>("Label2_2")->text(), "City ......................");
    EXPECT_EQ(d->lbltaxnote()->text(),
              "* The tax tables used in this software are for 2009.  You will need to download "
              "this software annually for updated tax tables.");
    // Each of the three lists holds the counts 0 to 99 as 100 items and is editable, so a count
    // can also be typed.
    for (int i = 0; i < 3; ++i) {
        QComboBox *list = d->cmbexempt(i);
        ASSERT_EQ(list->count(), 100);
        EXPECT_EQ(list->itemText(0), "0");
        EXPECT_EQ(list->itemText(99), "99");
        EXPECT_TRUE(list->isEditable());
    }
    EXPECT_EQ(d->cmdmarok()->text(), "OK");
    EXPECT_EQ(d->cmdhelp()->text(), "Help");
    EXPECT_FALSE(d->cmdmarok()->autoDefault());
    open(*d);
    EXPECT_EQ(focusName(), "chkmarr_0");
    QStringList order;
    // From Single, six tabs cover Married, the three lists and both buttons.
    for (int i = 0; i < 6; ++i) {
        key(Qt::Key_Tab);
        order << focusName();
    }
    EXPECT_EQ(order, QStringList({"chkmarr_1", "cmbexempt_0", "cmbexempt_1", "cmbexempt_2",
                                  "cmdmarok", "cmdhelp"}));
}

TEST_F(TaxStatusDialogTest, OpensWithTheStoredStatusAndCounts)
{
    struct Case {
        const char *stored;
        const char *ticked;
    };
    // An empty or unknown stored status ticks Single, while S and M tick their own box. The counts
    // go straight from the three state fields into the three lists.
    for (const Case &c : {Case{"", "S"}, Case{"S", "S"}, Case{"M", "M"}, Case{"X", "S"}}) {
        SCOPED_TRACE(c.stored);
        state.filestatus = c.stored;
        state.nfedexempt = 3;
        state.nstexempt = 0;
        state.ncityexempt = 12;
        auto d = make();
        EXPECT_EQ(status(*d), c.ticked);
        EXPECT_EQ(d->cmbexempt(0)->currentText(), "3");
        EXPECT_EQ(d->cmbexempt(1)->currentText(), "0");
        EXPECT_EQ(d->cmbexempt(2)->currentText(), "12");
    }
}

TEST_F(TaxStatusDialogTest, OkAtOnceStoresSingleWhenNothingWasEntered)
{
    state.filestatus = "";
    auto d = make();
    open(*d);
    // With nothing entered, OK stores the Single that the opening ticked, not the empty stored
    // status.
    click(d->cmdmarok());
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(state.filestatus, "S");
    EXPECT_TRUE(messages.all.isEmpty());
}

TEST_F(TaxStatusDialogTest, StatusBoxesBehaveAsAPairWithSingleAsFallback)
{
    auto d = make();
    open(*d);
    click(d->chkmarr(1));
    EXPECT_EQ(status(*d), "M");
    click(d->chkmarr(1)); // unticking Married falls back to Single
    EXPECT_EQ(status(*d), "S");
    click(d->chkmarr(0)); // a ticked Single stays ticked
    EXPECT_EQ(status(*d), "S");
    click(d->chkmarr(1));
    EXPECT_EQ(status(*d), "M");
    // From Married, clicking Single switches back, so the pair never shows both.
    click(d->chkmarr(0));
    EXPECT_EQ(status(*d), "S");
}

TEST_F(TaxStatusDialogTest, StatusIsStoredWhenTheBoxLosesTheFocus)
{
    state.filestatus = "S";
    auto d = make();
    open(*d);
    click(d->chkmarr(1));
    EXPECT_EQ(status(*d), "M");
    EXPECT_EQ(state.filestatus, "S"); // not yet: Married still has the focus
    // Tabbing away from Married is what stores M.
    key(Qt::Key_Tab);
    EXPECT_EQ(state.filestatus, "M");
    click(d->chkmarr(0));
    // Clicking OK takes the focus from Single, and S is stored by the time the dialog has closed.
    click(d->cmdmarok());
    EXPECT_EQ(state.filestatus, "S");
    EXPECT_FALSE(d->isVisible());
}

TEST_F(TaxStatusDialogTest, CountsAreCheckedAndStoredWhenTheListLosesTheFocus)
{
    struct Case {
        const char *typed;
        const char *shown;
        int stored;
    };
    // The cases run against each list in turn. A count that rounds into 0 to 99 keeps its typed
    // text and stores the rounded value: 2.6 stores 3, 99.4 stores 99 and 2.5 stores 2. One that
    // goes past 99, such as 100, 150 or 99.5, or that does not parse, is replaced by "0" and
    // stores 0. A minus sign is dropped, so -4 shows and stores 4, while -150 still fails.
    const Case cases[] = {
        {"3", "3", 3},        {"150", "0", 0},  {"abc", "0", 0},  {"2.6", "2.6", 3},
        {"99", "99", 99},     {"100", "0", 0},  {"-4", "4", 4},   {"-150", "0", 0},
        {"99.4", "99.4", 99}, {"99.5", "0", 0}, {"1e30", "0", 0}, {"2.5", "2.5", 2},
    };
    auto d = make();
    open(*d);
    for (int list = 0; list < 3; ++list) {
        const QString name = QStringLiteral("cmbexempt_%1").arg(list);
        for (const Case &c : cases) {
            SCOPED_TRACE(name.toStdString() + " " + c.typed);
            type(name, c.typed);
            key(Qt::Key_Tab);
            EXPECT_EQ(d->cmbexempt(list)->currentText(), c.shown);
            // The stored fields are read after each Tab so that each case is checked against the
            // list it was typed in.
            const int stored[] = {state.nfedexempt, state.nstexempt, state.ncityexempt};
            EXPECT_EQ(stored[list], c.stored);
        }
    }
    EXPECT_TRUE(messages.all.isEmpty());
}

TEST_F(TaxStatusDialogTest, PickingFromTheListStoresTheCount)
{
    auto d = make();
    open(*d);
    click(d->cmbexempt(1));
    // Clicking the list first gives it the focus, so the focus change at OK stores the new index 7
    // as the count.
    d->cmbexempt(1)->setCurrentIndex(7); // as a pick from the drop-down
    click(d->cmdmarok());
    EXPECT_EQ(state.nstexempt, 7);
    EXPECT_FALSE(d->isVisible());
}

// The wheel over a list that has not the focus changes no count and moves no focus; in the
// list that has it, it picks the next count, stored when the list is left.
TEST_F(TaxStatusDialogTest, TheWheelStepsOnlyTheListThatHasTheFocus)
{
    auto d = make();
    open(*d);
    QComboBox *list = d->cmbexempt(1);
    ASSERT_EQ(list->currentText(), "0");
    for (int notches : {-1, 1}) {
        SCOPED_TRACE(notches);
        ASSERT_TRUE(wheel::turn(list, notches));
        EXPECT_TRUE(rest());
        EXPECT_EQ(list->currentText(), "0");
        EXPECT_EQ(focusName(), "chkmarr_0");
        EXPECT_EQ(logicalName(), "chkmarr_0");
    }

    click(list);
    ASSERT_EQ(logicalName(), "cmbexempt_1");
    // One notch of -1 in the focused list moves from item 0 to item 1; nstexempt gets it only on
    // the Tab.
    ASSERT_TRUE(wheel::turn(list, -1));
    EXPECT_TRUE(rest());
    EXPECT_EQ(list->currentText(), "1");
    EXPECT_EQ(logicalName(), "cmbexempt_1");
    key(Qt::Key_Tab);
    EXPECT_EQ(state.nstexempt, 1);
    // The other two counts stay at 0, so the wheel touched only the focused list.
    EXPECT_EQ(state.nfedexempt, 0);
    EXPECT_EQ(state.ncityexempt, 0);
    EXPECT_TRUE(messages.all.isEmpty());
}

TEST_F(TaxStatusDialogTest, OkCommitsTheCountBeingTyped)
{
    auto d = make();
    open(*d);
    type("cmbexempt_2", "5");
    // The 5 is still in the list's edit when OK is clicked, and it is stored by the time the
    // dialog has closed.
    click(d->cmdmarok());
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(state.ncityexempt, 5);
}

TEST_F(TaxStatusDialogTest, EnterInAListDoesNotCloseAndEscapeActsAsTheCloseBox)
{
    auto d = make();
    open(*d);
    type("cmbexempt_0", "2");
    // Return in an editable list neither accepts nor closes the dialog; Escape then rejects it as
    // the close box does.
    key(Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
}

TEST_F(TaxStatusDialogTest, CloseBoxKeepsWhatTheFocusChangesStored)
{
    state.filestatus = "S";
    state.nfedexempt = 1;
    auto d = make();
    open(*d);
    click(d->chkmarr(1));
    type("cmbexempt_0", "4"); // Married lost the focus: stored
    closeBox();               // the count still being typed is not
    EXPECT_EQ(d->result(), QDialog::Rejected);
    // Married was stored when the focus moved to the list, but the 4 typed afterwards never left
    // the list, so the federal count keeps 1.
    EXPECT_EQ(state.filestatus, "M");
    EXPECT_EQ(state.nfedexempt, 1);
}

TEST_F(TaxStatusDialogTest, OkRefusesNoStatusWhileASalaryIsEntered)
{
    // The pair never ends empty through its own clicks; code that clears both boxes without
    // their click handlers is what OK guards against.
    for (const double salary : {52000.0, 0.0}) {
        SCOPED_TRACE(salary);
        messages.clear();
        state.annsalary = salary;
        auto d = make();
        open(*d);
        click(d->chkmarr(1));
        // setChecked skips the click handlers that keep one box ticked, so both boxes end up
        // clear.
        d->chkmarr(0)->setChecked(false);
        d->chkmarr(1)->setChecked(false);
        click(d->cmdmarok());
        // The empty status is refused only while a salary is stored; with a zero salary, OK
        // accepts it.
        if (salary != 0) {
            EXPECT_EQ(messages.errors, QStringList{"Invalid Married Status data"});
            EXPECT_TRUE(d->isVisible());
            closeBox();
        } else {
            EXPECT_TRUE(messages.all.isEmpty());
            EXPECT_FALSE(d->isVisible());
            EXPECT_EQ(d->result(), QDialog::Accepted);
        }
    }
}

TEST_F(TaxStatusDialogTest, HelpOpensContext2)
{
    auto d = make();
    open(*d);
    click(d->cmdhelp());
    // Help records one request for the dialog's page with context 2.
    ASSERT_EQ(help.requests.size(), 1);
    EXPECT_EQ(help.requests[0].page, "frmtaxstatus");
    EXPECT_EQ(help.requests[0].context, 2);
}

TEST_F(TaxStatusDialogTest, RunsModally)
{
    state.filestatus = "S";
    auto d = make();
    ModalAnswerer answerer;
    answerer.expect("frmtaxstatus", [&](QDialog *dlg) {
        // The answerer first waits until the opening focus lands on Single.
        ASSERT_TRUE(rest([&] { return focusName() == "chkmarr_0"; }));
        click(dlg->findChild<QCheckBox *>("chkmarr_1"));
        ModalAnswerer::typeInto(dlg, "cmbexempt_0", "2");
        // 150 is out of range for the state list, so it is stored as 0, while the federal and city
        // counts take 2 and 1.
        ModalAnswerer::typeInto(dlg, "cmbexempt_1", "150");
        ModalAnswerer::typeInto(dlg, "cmbexempt_2", "1");
        click(dlg->findChild<QPushButton *>("cmdmarok"));
    });
    EXPECT_EQ(d->run(), QDialog::Accepted);
    EXPECT_TRUE(answerer.problems.isEmpty()) << answerer.problems.join('|').toStdString();
    EXPECT_EQ(state.filestatus, "M");
    EXPECT_EQ(state.nfedexempt, 2);
    EXPECT_EQ(state.nstexempt, 0);
    EXPECT_EQ(state.ncityexempt, 1);
}

} // namespace
