/*
 * Tests for the functions that entry pages call to open each dialog modally over the application
 * window. Each test queues an answer with ModalAnswerer that drives the dialog once it appears. It
 * then calls the run function and checks the returned code, the fields written into the shared
 * state and any error messages. Finally it checks that the window is active again with no modal
 * widget left. SetUp shows the window and seeds salary, period count, tax year and commute goal
 * before every test.
 */
#include "entry/AmountDialog.h"
#include "entry/BirthDateDialog.h"
#include "entry/PercentDialog.h"
#include "entry/SalaryDialog.h"
#include "entry/TaxStatusDialog.h"
#include "entry/tests/DialogTestFixture.h"
#include "testsupport/TestApp.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// The entry pages open the dialogs through these functions, over the frame's window; each
// hands its result back through the shared state and gives the frame its activation back.
class RunDialogTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.show());
        app.state.annsalary = 52000;
        app.state.nperiods = 26;
        app.state.taxyear = 2011;
        app.state.commutegoal = 1380;
    }
    // The same press-and-release click as DialogTest's.
    static void click(QWidget *dialog, const char *name)
    {
        QWidget *w = dialog->findChild<QWidget *>(name);
        ASSERT_NE(w, nullptr) << name;
        // Checkboxes are pressed 8 pixels in from the left at mid-height, not at their centre;
        // other widgets are pressed at their centre.
        const QPoint at =
            qobject_cast<QCheckBox *>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
        QTest::mousePress(w, Qt::LeftButton, {}, at);
        // Pressing can move focus and trigger checks, so the click waits for focus routing to go
        // idle first. It releases the button only if the widget is still visible, because the
        // press may already have hidden it.
        EXPECT_TRUE(QTest::qWaitFor([] { return FocusRouter::allIdle(); }, 2000));
        if (w->isVisible()) QTest::mouseRelease(w, Qt::LeftButton, {}, at);
        EXPECT_TRUE(QTest::qWaitFor([] { return FocusRouter::allIdle(); }, 2000));
    }
    void expectFrameActiveAgain()
    {
        // Returns as soon as the window is active again, giving up after 2 seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.window->isActiveWindow(); }, 2000));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    TestApp app;
    ModalAnswerer answerer;
};

TEST_F(RunDialogTest, Salary)
{
    app.state.annsalary = 0;
    answerer.expect("frmSalary", [this](QDialog *d) {
        EXPECT_EQ(d->parentWidget(), app.window.get());
        ModalAnswerer::typeInto(d, "txtIncome", "61000");
        // Ticking ChkPeriod_0 is what gives 52 periods and salary basis 1.
        click(d, "ChkPeriod_0");
        click(d, "cmdsalok");
    });
    EXPECT_EQ(run_salary_dialog(app.ctx, app.window.get()), QDialog::Accepted);
    EXPECT_TRUE(answerer.problems.isEmpty()) << answerer.problems.join('|').toStdString();
    EXPECT_DOUBLE_EQ(app.state.annsalary, 61000);
    EXPECT_EQ(app.state.nperiods, 52);
    EXPECT_EQ(app.state.salbasis, 1);
    expectFrameActiveAgain();
}

TEST_F(RunDialogTest, AmountPopup)
{
    app.state.poptitle = "Health Insurance Premium Deduction:";
    app.state.popnote = " ";
    answerer.expect("FrmPopAmt", [](QDialog *d) {
        ModalAnswerer::typeInto(d, "txtpopamt", "2500");
        // 2500 is more than the per-period pay of 52000 / 26 = 2000, so OK shows one error and the
        // dialog stays open for the second entry.
        click(d, "cmdpopok"); // above the pay: refused, stays open
        EXPECT_TRUE(d->isVisible());
        ModalAnswerer::typeInto(d, "txtpopamt", "125.25");
        click(d, "cmdpopok");
    });
    EXPECT_EQ(run_amount_popup(app.ctx, app.window.get()), QDialog::Accepted);
    EXPECT_TRUE(answerer.problems.isEmpty()) << answerer.problems.join('|').toStdString();
    EXPECT_EQ(app.messages.errors,
              QStringList{"The deduction amount exceeds income. The data is invalid."});
    EXPECT_DOUBLE_EQ(app.state.health, 125.25);
    expectFrameActiveAgain();
}

TEST_F(RunDialogTest, TaxStatus)
{
    answerer.expect("frmtaxstatus", [](QDialog *d) {
        click(d, "chkmarr_1");
        ModalAnswerer::typeInto(d, "cmbexempt_0", "3");
        click(d, "cmdmarok");
    });
    EXPECT_EQ(run_taxstatus_dialog(app.ctx, app.window.get()), QDialog::Accepted);
    EXPECT_TRUE(answerer.problems.isEmpty()) << answerer.problems.join('|').toStdString();
    EXPECT_EQ(app.state.filestatus, "M");
    EXPECT_EQ(app.state.nfedexempt, 3);
    expectFrameActiveAgain();
}

TEST_F(RunDialogTest, PercentPopup)
{
    app.state.poptitle = "Pension Deduction*:";
    app.state.popnote = "* 414HS, 414H STD etc...";
    answerer.expect("frmPopPerc", [](QDialog *d) {
        ModalAnswerer::typeInto(d, "cmbpopperc", "5");
        click(d, "cmdperc");
    });
    EXPECT_EQ(run_percent_popup(app.ctx, app.window.get()), QDialog::Accepted);
    EXPECT_TRUE(answerer.problems.isEmpty()) << answerer.problems.join('|').toStdString();
    EXPECT_DOUBLE_EQ(app.state.pensionpct, 5);
    // 5 % of the 2000 per-period pay gives 100.
    EXPECT_DOUBLE_EQ(app.state.pension, 100);
    expectFrameActiveAgain();
}

TEST_F(RunDialogTest, BirthDate)
{
    answerer.expect("frmbirthdate", [](QDialog *d) {
        // The eight digits typed into the mask are read as month, day and year, giving 4 July
        // 1960.
        ModalAnswerer::typeInto(d, "mskbirth", "07041960");
        click(d, "cmdOk");
    });
    EXPECT_EQ(run_birthdate_dialog(app.ctx, app.window.get()), QDialog::Accepted);
    EXPECT_TRUE(answerer.problems.isEmpty()) << answerer.problems.join('|').toStdString();
    EXPECT_EQ(app.state.birthdate, QDate(1960, 7, 4));
    expectFrameActiveAgain();
}

TEST_F(RunDialogTest, CloseBoxReturnsRejectedAndStoresNothing)
{
    app.state.poptitle = "403(b) Amount:";
    app.state.amt403b = 50;
    answerer.expect("FrmPopAmt", [](QDialog *d) {
        ModalAnswerer::typeInto(d, "txtpopamt", "75");
        // Closing the dialog without OK must return Rejected and leave the earlier 50 in place.
        d->close();
    });
    EXPECT_EQ(run_amount_popup(app.ctx, app.window.get()), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(app.state.amt403b, 50);
    expectFrameActiveAgain();
}

} // namespace
