/*
 * Drives the real Program through the paycheck comparison and checks the pages and figures it
 * reaches. Each test starts the program through program_road::start on the test database with a
 * fixed date, which leaves the menu on top, and stops it afterwards. A step that raises modal
 * dialogs first queues the expected dialogs in order on a ModalAnswerer, with their answers, then
 * clicks, then waits with settle until the answerer is done and the wanted page is on top. The
 * answerer's problems are printed when a wait runs out. The tests vary the pension answer and the
 * other deductions, and check the frame's colour beside each page.
 */
#include "app/Program.h"
#include "app/tests/AppTestFiles.h"
#include "app/tests/ProgramRoad.h"
#include "data/tests/TestDatabase.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Settle.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Page.h"

#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

// One paycheck comparison through the real program: menu, entry page and its dialogs, the
// worksheet, its chart and printed report, and back to the menu.

namespace
{

using Action = ModalAnswerer::Action;

class PaycheckRoad : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // start uses ASSERT itself, so wrapping it stops SetUp if the program cannot start or
        // never reaches the menu; the fixed date keeps the clock the same on every run.
        ASSERT_NO_FATAL_FAILURE(program_road::start(program, db.path(), QDate(2011, 6, 15)));
    }

    // stop resets the program and then delivers deferred deletes, so the windows it left are
    // destroyed before the next test.
    void TearDown() override { program_road::stop(program); }

    // Empty when no page is on top, so a wait for a page name simply keeps waiting.
    QString top() const { return program_road::top(*program); }
    Page *page(const char *name) const { return program->pages.page(QLatin1String(name)); }
    QString text(const char *pageName, const char *control, int index = -1) const
    {
        return text_of(page(pageName), QLatin1String(control), index);
    }
    void click(const char *pageName, const char *control, int index = -1)
    {
        QWidget *w = need<QWidget>(page(pageName), QLatin1String(control), index);
        // A check box is clicked 8 px in and halfway down, on its box; a height of 20 gives (8,
        // 10). Any other control is clicked at (4, 4).
        QTest::mouseClick(w, Qt::LeftButton, {},
                          qobject_cast<QCheckBox *>(w) ? QPoint(8, w->height() / 2) : QPoint(4, 4));
    }
    void chooseComparison()
    {
        // Index 2 of the menu's lblnet labels is the paycheck comparison, clicked on its label as
        // a user would.
        QWidget *option = need<QWidget>(page("frmnewmn"), QStringLiteral("lblnet"), 2);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(3, 3));
    }

    // Salary, tax status, the deductions, the 457 plan at 5 % now and 10 % desired.
    void expectPaystub(ModalAnswerer &ans, const QString &other)
    {
        program_road::expect_worked_paystub(ans, other);
    }

    // Declared before program, so when the fixture is destroyed the program goes first and the
    // database outlives it.
    TestDatabase db; // the worked example's tax tables
    std::unique_ptr<Program> program;
};

TEST_F(PaycheckRoad, MenuEntryWorksheetChartReportAndBackKeepsTheInputs)
{
    {
        ModalAnswerer ans;
        expectPaystub(ans, QStringLiteral("20"));
        chooseComparison();
        ASSERT_TRUE(settle([&] { return ans.done(); }, 30000))
            << ans.problems.join(u'\n').toStdString();
    }
    ASSERT_EQ(top(), QStringLiteral("frmcur"));
    // 52000 a year over 26 biweekly pay periods gives this gross of 2000.00.
    EXPECT_EQ(text("frmcur", "txtgross"), QStringLiteral("2000.00"));

    {
        ModalAnswerer ans;
        // cmdyesno_1 answers the pension question No, so pensys stays 0 below, and the note is
        // then acknowledged; the wait also needs the worksheet on top.
        ans.expect(QStringLiteral("frmerror1"),
                   ModalAnswerer::clickOn(QStringLiteral("cmdyesno_1")))
            .expect(QStringLiteral("frmnewnt"),
                    ModalAnswerer::clickOn(QStringLiteral("cmdnoteok")));
        click("frmcur", "Cmdnewwork");
        ASSERT_TRUE(settle([&] { return ans.done() && top() == u"frmcursheet"; }, 10000))
            << ans.problems.join(u'\n').toStdString();
    }
    EXPECT_EQ(program->state.pensys, 0);
    EXPECT_EQ(text("frmcursheet", "lblnewgross"), QStringLiteral("$1,660.00"));
    EXPECT_EQ(text("frmcursheet", "lbladjgross"), QStringLiteral("$1,755.00"));
    EXPECT_EQ(text("frmcursheet", "lbltax", 1), QStringLiteral("$295.80"));
    EXPECT_EQ(text("frmcursheet", "lbltax", 0), QStringLiteral("$317.65"));
    EXPECT_EQ(text("frmcursheet", "lblficamed", 1), QStringLiteral("$26.83"));
    EXPECT_EQ(text("frmcursheet", "lblficamed", 0), QStringLiteral("$104.53"));
    // The two columns differ by 1317.38 - 1312.83 = 4.55, the amount lblnetdifamt shows.
    EXPECT_EQ(text("frmcursheet", "lblnet", 1), QStringLiteral("$1,317.38"));
    EXPECT_EQ(text("frmcursheet", "lblnet", 0), QStringLiteral("$1,312.83"));
    EXPECT_EQ(text("frmcursheet", "lblnetdifamt"), QStringLiteral("$4.55"));

    // The chart, and back.
    click("frmcursheet", "cmdchart");
    ASSERT_TRUE(settle([&] { return top() == u"frmcurpie"; }));
    // The chart's first label names the 457 plan at its current 5 % rate, not the desired 10 %.
    EXPECT_EQ(text("frmcurpie", "txtlabel", 0), QStringLiteral("457 - 5.0%"));
    click("frmcurpie", "Cmdprev");
    ASSERT_TRUE(settle([&] { return top() == u"frmcursheet"; }));

    // The printed report in its preview; the database is open again afterwards.
    {
        ModalAnswerer ans;
        // The report preview is checked by its title and dismissed with reject.
        ans.expect(QStringLiteral("rptCur"), [](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("ORMELL Current Report"));
            d->reject();
        });
        click("frmcursheet", "cmdprint");
        ASSERT_TRUE(settle([&] { return ans.done(); }, 15000))
            << ans.problems.join(u'\n').toStdString();
    }
    EXPECT_TRUE(program->db.isOpen());
    EXPECT_EQ(program->state.maxlimit, program->state.maxamt);

    // Close returns to the menu; the comparison again keeps the inputs and asks the salary
    // with them filled in.
    click("frmcursheet", "cmdclose");
    // Close unloads the entry page as well as the worksheet, leaving the menu on top.
    ASSERT_TRUE(settle([&] { return top() == u"frmnewmn"; }));
    EXPECT_FALSE(program->pages.isLoaded(QStringLiteral("frmcur")));
    {
        ModalAnswerer ans;
        QString income;
        bool biweekly = false;
        // The salary dialog is read before its OK: it must come up holding 52000, with the
        // biweekly box (ChkPeriod index 1) checked.
        ans.expect(QStringLiteral("frmSalary"), [&](QDialog *d) {
            income = text_of(d, QStringLiteral("txtIncome"));
            biweekly = need<QCheckBox>(d, QStringLiteral("ChkPeriod"), 1)->isChecked();
            ModalAnswerer::click(d, QStringLiteral("cmdsalok"));
        });
        // The fresh page asks again box by box; leaving each dialog by its close box keeps
        // what was entered before, and the boxes show it.
        const auto closeBox = [](QDialog *d) { d->close(); };
        ans.expect(QStringLiteral("frmtaxstatus"), closeBox)
            .expect(QStringLiteral("frmPopPerc"), closeBox);
        // Five amount dialogs, as many as the worked paystub answered.
        for (int i = 0; i < 5; ++i)
            ans.expect(QStringLiteral("FrmPopAmt"), closeBox);
        ans.expect(QStringLiteral("frmselPlan"), closeBox);
        chooseComparison();
        ASSERT_TRUE(settle([&] { return ans.done(); }, 20000))
            << ans.problems.join(u'\n').toStdString();
        EXPECT_EQ(income, QStringLiteral("52000"));
        EXPECT_TRUE(biweekly);
    }
    // The state keeps the first pass's answers (52000, a desired rate of 10, other deductions of
    // 20), and the entry boxes show the current rate of 5.0.
    EXPECT_EQ(program->state.annsalary, 52000);
    EXPECT_EQ(program->state.velrate1, 10);
    EXPECT_EQ(program->state.other, 20);
    EXPECT_EQ(text("frmcur", "txtCommute"), QStringLiteral("100.00"));
    EXPECT_EQ(text("frmcur", "txtother"), QStringLiteral("20.00"));
    EXPECT_EQ(text("frmcur", "txtvelrate"), QStringLiteral("5.0"));
    EXPECT_EQ(text("frmcur", "txtvel1amt"), QStringLiteral("190.00"));
}

TEST_F(PaycheckRoad, YesToThePensionQuestionCountsFicaOnBothColumns)
{
    {
        ModalAnswerer ans;
        expectPaystub(ans, QStringLiteral("20"));
        chooseComparison();
        ASSERT_TRUE(settle([&] { return ans.done(); }, 30000))
            << ans.problems.join(u'\n').toStdString();
    }
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmerror1"), ModalAnswerer::clickOn(QStringLiteral("cmdyesno_0")))
        .expect(QStringLiteral("frmnewnt"), ModalAnswerer::clickOn(QStringLiteral("cmdnoteok")));
    click("frmcur", "Cmdnewwork");
    ASSERT_TRUE(settle([&] { return ans.done() && top() == u"frmcursheet"; }, 10000));
    EXPECT_EQ(program->state.pensys, 1);
    EXPECT_EQ(text("frmcursheet", "lblficamed", 1), QStringLiteral("$104.53"));
    EXPECT_EQ(text("frmcursheet", "lblnet", 1), QStringLiteral("$1,239.68"));
}

// Other deductions of 1500 raise an extra frmerror dialog between the pension question and the
// note; its message is kept so the test can check that it is not empty.
TEST_F(PaycheckRoad, OverdrawnPaycheckDropsTheOtherDeductions)
{
    {
        ModalAnswerer ans;
        expectPaystub(ans, QStringLiteral("1500"));
        chooseComparison();
        ASSERT_TRUE(settle([&] { return ans.done(); }, 30000))
            << ans.problems.join(u'\n').toStdString();
    }
    ModalAnswerer ans;
    QString overdraw;
    ans.expect(QStringLiteral("frmerror1"), ModalAnswerer::clickOn(QStringLiteral("cmdyesno_1")))
        .expect(QStringLiteral("frmerror"),
                [&](QDialog *d) {
                    overdraw = text_of(d, QStringLiteral("lblmsg"));
                    d->accept();
                })
        .expect(QStringLiteral("frmnewnt"), ModalAnswerer::clickOn(QStringLiteral("cmdnoteok")));
    click("frmcur", "Cmdnewwork");
    ASSERT_TRUE(settle([&] { return ans.done() && top() == u"frmcursheet"; }, 10000))
        << ans.problems.join(u'\n').toStdString();
    EXPECT_FALSE(overdraw.isEmpty());
    // The other deductions drop to 0, so each net is 20.00 above the first test's, where other was
    // 20: 1312.83 becomes 1332.83 and 1317.38 becomes 1337.38.
    EXPECT_EQ(program->state.other, 0);
    EXPECT_EQ(text("frmcursheet", "lblnet", 0), QStringLiteral("$1,332.83"));
    EXPECT_EQ(text("frmcursheet", "lblnet", 1), QStringLiteral("$1,337.38"));
    EXPECT_EQ(text("frmcur", "txtother"), QStringLiteral("0.00"));
}

} // namespace

// The frame is wider than most pages: the room beside and below the page on top has the page's
// own colour, whatever page it is, so no strip of another colour shows beside it.
TEST_F(PaycheckRoad, NothingOfAnotherColourShowsBesideThePage)
{
    // Grabs the MDI area's viewport and samples three pixels outside the page: 2 px right of its
    // right edge near the top, and near the viewport's top-right and bottom-right corners. Each
    // must equal the colour of the page's background role.
    const auto expectRoomInPageColour = [&](const char *name) {
        Page *p = page(name);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(top(), QLatin1String(name));
        QWidget *room = program->frame.area()->viewport();
        const QImage shot = room->grab().toImage();
        const QColor colour = p->palette().color(p->backgroundRole());
        // The page's bottom-right corner in viewport coordinates; an 800 px wide page at the
        // origin gives x 800 and a first sample at (802, 5).
        const QPoint corner = p->mapTo(room, QPoint(p->width(), p->height()));
        // An ASSERT inside this void lambda only returns from the lambda, so after a failure here
        // the test goes on to its next page.
        ASSERT_LT(corner.x(), shot.width()) << name << " fills the frame's width";
        for (const QPoint at : {QPoint(corner.x() + 2, 5), QPoint(shot.width() - 3, 5),
                                QPoint(shot.width() - 3, shot.height() - 3)})
            EXPECT_EQ(shot.pixelColor(at), colour)
                << name << " at " << at.x() << "," << at.y() << ": "
                << shot.pixelColor(at).name().toStdString() << " beside "
                << colour.name().toStdString();
    };
    ASSERT_EQ(top(), QStringLiteral("frmnewmn"));
    expectRoomInPageColour("frmnewmn");
    {
        ModalAnswerer ans;
        expectPaystub(ans, QStringLiteral("20"));
        chooseComparison();
        ASSERT_TRUE(settle([&] { return ans.done(); }, 30000))
            << ans.problems.join(u'\n').toStdString();
    }
    expectRoomInPageColour("frmcur");
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmerror1"),
                   ModalAnswerer::clickOn(QStringLiteral("cmdyesno_1")))
            .expect(QStringLiteral("frmnewnt"),
                    ModalAnswerer::clickOn(QStringLiteral("cmdnoteok")));
        click("frmcur", "Cmdnewwork");
        ASSERT_TRUE(settle([&] { return ans.done() && top() == u"frmcursheet"; }, 10000))
            << ans.problems.join(u'\n').toStdString();
    }
    click("frmcursheet", "cmdchart");
    ASSERT_TRUE(settle([&] { return top() == u"frmcurpie"; }));
    expectRoomInPageColour("frmcurpie");
    // Back on the entry page after the worksheet has gone.
    click("frmcurpie", "Cmdprev");
    ASSERT_TRUE(settle([&] { return top() == u"frmcursheet"; }));
    click("frmcursheet", "Cmdprev");
    ASSERT_TRUE(settle([&] { return top() == u"frmcur"; }));
    expectRoomInPageColour("frmcur");
}
