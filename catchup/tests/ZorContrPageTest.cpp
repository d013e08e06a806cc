/*
 * Drives the catch-up earlier-years page, named by kPage, through a CatchupFixture. Each test
 * opens the page, acts on its controls by name with focus, choose, type and click, and reads back
 * box texts, the rows of table zorunder, the shared state and the collected messages. A year's
 * salary and contribution are checked as their boxes are left. OK writes the year's row, and the
 * page then adds up the saved rows into lblunder and zortotal, capped at a limit that depends on
 * the election year. Questions are answered in advance with messages.answer, and errors and
 * questions collect in order until messages.clear. Later tests unload and reopen the page, inject
 * database faults or write odd rows straight into the file to see how the page reports them.
 */
#include "catchup/tests/CatchupFixture.h"
#include "testsupport/CaseNames.h"

#include "data/Database.h"
#include "engine/CatchupStore.h"
#include "entry/SalaryBound.h"
#include "ui/HandlerGuard.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>

namespace
{

// The page's object name, used to open it, to test whether it is still loaded, and as the page a
// help request names.
const QString kPage = QStringLiteral("frmzorcontr");

// Shared helpers for the tests below; the page, database and message log come from CatchupFixture.
class ZorContrPage : public CatchupFixture
{
  protected:
    // Reads the saved rows afresh on each call, so each check sees the table as the last action
    // left it; a list kept from earlier would not show later saves.
    QList<UnderRow> rows() { return app->db.catchup().under_rows(); }

    // One year entered box by box and saved with OK.
    void enterYear(const QString &year, const QString &salary, const QString &contributed)
    {
        // Every choice in these tests is made with the combo focused first; this helper keeps that
        // order.
        focus(QStringLiteral("cmbcatchyr"));
        choose(QStringLiteral("cmbcatchyr"), year);
        type(QStringLiteral("txtsalary"), salary);
        type(QStringLiteral("txtcontr"), contributed);
        // The contributed box is never left before OK here, so the click is what takes its figure;
        // on a year already saved OK asks before overwriting, as the overwrite test shows.
        click(QStringLiteral("Cmdsave"));
    }
};

TEST_F(ZorContrPage, OpensOnAFirstElectionWithEmptyTableAndTheThreeYearMaximum)
{
    // A row written before the page opens stands for an earlier visit; the empty rows() check
    // further down shows that opening clears the table.
    database->exec(
        QStringLiteral("INSERT INTO zorunder VALUES ('2001', '1.00', '8500', '0', '8,500')"));
    open(kPage);
    shoot(QStringLiteral("frmzorcontr.png"));
    const SharedState &s = app->state;
    // The two chkzor boxes act as Yes and No, and Yes is ticked on opening.
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("chkzor"), 0)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("chkzor"), 1)->isChecked());
    // Status 0 marks a first election, whose start year is 2006 here and whose window gives the
    // $46,000 limit below.
    EXPECT_EQ(s.zorstatus, 0);
    EXPECT_EQ(s.zorstartyr, 2006);
    // An empty total label means nothing has been added up yet.
    EXPECT_EQ(text(QStringLiteral("lblunder")), QString());
    // 2006, 2007 and 2008: 15,000 + 15,500 + 15,500.
    EXPECT_EQ(text(QStringLiteral("lblzormax")),
              QStringLiteral("(Limited to a maximum of $46,000.00)"));
    EXPECT_TRUE(rows().isEmpty()) << "the earlier years of another visit are gone";
    // For the default class the catch-up years run from 1986 to 2005, the first of them selected;
    // class C starts at 1987, as the next test shows.
    const QStringList years = items(QStringLiteral("cmbcatchyr"));
    EXPECT_EQ(years.first(), QStringLiteral("1986"));
    EXPECT_EQ(years.last(), QStringLiteral("2005"));
    EXPECT_EQ(text(QStringLiteral("cmbcatchyr")), QStringLiteral("1986"));
    // The election-year combo lists newest first, 2006 down to 1986, and stays hidden while Yes is
    // ticked.
    EXPECT_EQ(items(QStringLiteral("cmbzoryr")).first(), QStringLiteral("2006"));
    EXPECT_EQ(items(QStringLiteral("cmbzoryr")).last(), QStringLiteral("1986"));
    EXPECT_FALSE(control(QStringLiteral("cmbzoryr"))->isVisible());
    EXPECT_TRUE(control(QStringLiteral("framtotal"))->isEnabled());
    EXPECT_EQ(text(QStringLiteral("lblzor"), 3),
              QStringLiteral("Calculate your total underutilized contributions for ZOR:"));
    EXPECT_EQ(text(QStringLiteral("lblzor"), 5),
              QStringLiteral("5)  Underutilized Contributions (#3-4)"));
    EXPECT_EQ(text(QStringLiteral("Cmdsave")), QStringLiteral("OK"));
    EXPECT_TRUE(app->messages.all.isEmpty()) << app->messages.all.join('|').toStdString();
}

TEST_F(ZorContrPage, CivilianClassStartsTheYearsAt1987)
{
    // Class C moves the first catch-up year from 1986 to 1987.
    app->state.empclass = QStringLiteral("C");
    open(kPage);
    EXPECT_EQ(items(QStringLiteral("cmbcatchyr")).first(), QStringLiteral("1987"));
}

// Worked case for 2001: the salary 20000 shows as 20000.00 once left, the year's limit is 8500,
// and 8500 less the 2000 contributed gives 6500 underutilized.
TEST_F(ZorContrPage, AYearIsEnteredSavedAndTotalled)
{
    open(kPage);
    focus(QStringLiteral("cmbcatchyr"));
    choose(QStringLiteral("cmbcatchyr"), QStringLiteral("2001"));
    type(QStringLiteral("txtsalary"), QStringLiteral("20000"));
    focus(QStringLiteral("txtcontr"));
    EXPECT_EQ(text(QStringLiteral("txtsalary")), QStringLiteral("20000.00"));
    // For 2001 the limit is 8500, which is below half the salary, 10000.
    EXPECT_EQ(text(QStringLiteral("txtmax")), QStringLiteral("8500"));
    type(QStringLiteral("txtcontr"), QStringLiteral("2000"));
    focus(QStringLiteral("txtunder"));
    EXPECT_EQ(text(QStringLiteral("txtunder")), QStringLiteral("6500"));
    // The arrow appears once the underutilized amount is worked out; the empty-box test shows it
    // hidden after a refused save.
    EXPECT_TRUE(control(QStringLiteral("picarrow"))->isVisible());
    click(QStringLiteral("Cmdsave"));

    ASSERT_EQ(rows().size(), 1);
    // The row keeps the salary with two decimals, the limit and contribution as entered, and the
    // underutilized amount grouped with a comma.
    EXPECT_EQ(rows()[0], (UnderRow{"2001", "20000.00", "8500", "2000", "6,500"}));
    // A successful save moves to the next year and clears the boxes, so years can be entered one
    // after another.
    EXPECT_EQ(text(QStringLiteral("cmbcatchyr")), QStringLiteral("2002"));
    EXPECT_EQ(text(QStringLiteral("txtsalary")), QString());
    // The label shows the sum of saved rows with a dollar sign and grouping, while zortotal holds
    // the same sum as a number.
    EXPECT_EQ(text(QStringLiteral("lblunder")), QStringLiteral("$6,500"));
    EXPECT_DOUBLE_EQ(app->state.zortotal, 6500);
    EXPECT_EQ(focused(), QStringLiteral("cmbcatchyr"));
    EXPECT_TRUE(app->messages.all.isEmpty()) << app->messages.all.join('|').toStdString();
}

// Grouped input is read as one number: 50,000 is fifty thousand, not 50. For 2005 the limit is
// 14000 although half the salary is 25000, so the underutilized amount is 14000 - 1500 = 12500.
TEST_F(ZorContrPage, GroupedFiguresAreReadWhole)
{
    open(kPage);
    focus(QStringLiteral("cmbcatchyr"));
    choose(QStringLiteral("cmbcatchyr"), QStringLiteral("2005"));
    type(QStringLiteral("txtsalary"), QStringLiteral("50,000"));
    type(QStringLiteral("txtcontr"), QStringLiteral("1,500"));
    focus(QStringLiteral("txtunder"));
    EXPECT_EQ(text(QStringLiteral("txtsalary")), QStringLiteral("50000.00"));
    EXPECT_EQ(text(QStringLiteral("txtmax")), QStringLiteral("14000"));
    EXPECT_EQ(text(QStringLiteral("txtcontr")), QStringLiteral("1500"));
    EXPECT_EQ(text(QStringLiteral("txtunder")), QStringLiteral("12500"));
}

// 16999 / 2 = 8499.5 shows as the limit until the limit box itself is entered and left, which
// rounds it to 8500; a contribution of 8501 is then above it.
TEST_F(ZorContrPage, MaximumIsHalfTheSalaryAndTheContributionIsHeldToIt)
{
    open(kPage);
    focus(QStringLiteral("cmbcatchyr"));
    choose(QStringLiteral("cmbcatchyr"), QStringLiteral("2001"));
    type(QStringLiteral("txtsalary"), QStringLiteral("16999"));
    focus(QStringLiteral("txtcontr"));
    EXPECT_EQ(text(QStringLiteral("txtmax")), QStringLiteral("8499.5"));
    focus(QStringLiteral("txtmax"));
    focus(QStringLiteral("txtcontr"));
    EXPECT_EQ(text(QStringLiteral("txtmax")), QStringLiteral("8500")) << "whole dollars once left";
    type(QStringLiteral("txtcontr"), QStringLiteral("8501"));
    focus(QStringLiteral("txtunder"));
    // A refused contribution gives one error and keeps focus in the contributed box; the accepted
    // 8500 that follows adds no message, so the count stays 1.
    EXPECT_EQ(app->messages.errors, QStringList{QStringLiteral("Invalid contributed amount.")});
    EXPECT_EQ(focused(), QStringLiteral("txtcontr"));
    type(QStringLiteral("txtcontr"), QStringLiteral("8500"));
    focus(QStringLiteral("txtunder"));
    EXPECT_EQ(text(QStringLiteral("txtunder")), QStringLiteral("0"));
    EXPECT_EQ(app->messages.errors.size(), 1);
}

TEST_F(ZorContrPage, SavedYearReloadsAndIsOverwrittenOnlyOnYes)
{
    open(kPage);
    enterYear(QStringLiteral("2001"), QStringLiteral("20000"), QStringLiteral("2000"));
    enterYear(QStringLiteral("2002"), QStringLiteral("30000"), QStringLiteral("1000"));
    ASSERT_EQ(rows().size(), 2);
    // 2001 gives 6500 and 2002 gives 11000 - 1000 = 10000, so the total is 16500.
    EXPECT_EQ(text(QStringLiteral("lblunder")), QStringLiteral("$16,500"));

    // Choosing 2001 again shows its saved row; OK asks before overwriting, No keeps it.
    focus(QStringLiteral("cmbcatchyr"));
    choose(QStringLiteral("cmbcatchyr"), QStringLiteral("2001"));
    // Choosing a saved year fills the boxes from its row, with the amount grouped as it is stored.
    EXPECT_EQ(text(QStringLiteral("txtsalary")), QStringLiteral("20000.00"));
    EXPECT_EQ(text(QStringLiteral("txtcontr")), QStringLiteral("2000"));
    EXPECT_EQ(text(QStringLiteral("txtunder")), QStringLiteral("6,500"));
    // Answer 0 is taken as No: the row stays as saved, yet the page still moves on to 2002.
    app->messages.answer(0);
    click(QStringLiteral("Cmdsave"));
    EXPECT_EQ(app->messages.questions,
              QStringList{QStringLiteral("The 2001 data is in file. Overwrite it?")});
    EXPECT_EQ(rows()[0], (UnderRow{"2001", "20000.00", "8500", "2000", "6,500"}));
    EXPECT_EQ(text(QStringLiteral("cmbcatchyr")), QStringLiteral("2002"));
    EXPECT_EQ(text(QStringLiteral("txtsalary")), QStringLiteral("30000.00"))
        << "the next year's saved row shows";

    // The reloaded 2002 is saved again with its own figures after a new contribution: Yes.
    type(QStringLiteral("txtcontr"), QStringLiteral("500"));
    // Answer 1 is Yes: 2002 is rewritten with 11000 - 500 = 10500, and the total becomes 6500 +
    // 10500 = 17000.
    app->messages.answer(1);
    click(QStringLiteral("Cmdsave"));
    // Overwriting replaces the row rather than adding one, so the count stays at two.
    ASSERT_EQ(rows().size(), 2);
    EXPECT_EQ(rows()[1], (UnderRow{"2002", "30000.00", "11000", "500", "10,500"}));
    EXPECT_EQ(text(QStringLiteral("lblunder")), QStringLiteral("$17,000"));
    EXPECT_DOUBLE_EQ(app->state.zortotal, 17000);
}

// Any key pressed on the focused OK button saves, not only Return.
TEST_F(ZorContrPage, AnyKeyOnOkSavesOnce)
{
    open(kPage);
    focus(QStringLiteral("cmbcatchyr"));
    choose(QStringLiteral("cmbcatchyr"), QStringLiteral("2001"));
    type(QStringLiteral("txtsalary"), QStringLiteral("20000"));
    type(QStringLiteral("txtcontr"), QStringLiteral("2000"));
    focus(QStringLiteral("Cmdsave"));
    QTest::keyClick(control(QStringLiteral("Cmdsave")), Qt::Key_X);
    ASSERT_TRUE(settle());
    ASSERT_EQ(rows().size(), 1) << "a letter on OK saves";
    EXPECT_EQ(text(QStringLiteral("cmbcatchyr")), QStringLiteral("2002"));

    // The year saved again with Return: the overwrite question comes once.
    focus(QStringLiteral("cmbcatchyr"));
    choose(QStringLiteral("cmbcatchyr"), QStringLiteral("2001"));
    focus(QStringLiteral("Cmdsave"));
    // Return on OK must not save twice: there is one overwrite question and still one row for
    // 2001.
    QTest::keyClick(control(QStringLiteral("Cmdsave")), Qt::Key_Return);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app->messages.questions,
              QStringList{QStringLiteral("The 2001 data is in file. Overwrite it?")});
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(ZorContrPage, TotalAboveTheThreeYearMaximumIsCappedWithItsMessage)
{
    // With the clock at mid-2006 the window's limit is $46,000, as in the opening test.
    app->clock.set(QDate(2006, 6, 15));
    open(kPage);
    // Each year at salary 100000 contributes nothing, so each saved row is that year's whole
    // limit.
    for (const char *y : {"2002", "2003", "2004", "2005"})
        enterYear(QString::fromLatin1(y), QStringLiteral("100000"), QStringLiteral("0"));
    // 11,000 + 12,000 + 13,000 + 14,000 = 50,000 against 46,000.
    EXPECT_EQ(app->messages.errors,
              QStringList{QStringLiteral(
                  "Your underutilized contribution is limited to a maximum of $46000!")});
    // Only the last save crosses the limit (36,000 after 2004), so there is one error, and the
    // label and zortotal are held at 46,000.
    EXPECT_EQ(text(QStringLiteral("lblunder")), QStringLiteral("$46,000"));
    EXPECT_DOUBLE_EQ(app->state.zortotal, 46000);
    // After a capped save the boxes are not cleared, and focus goes to Next rather than back to
    // the year.
    EXPECT_EQ(text(QStringLiteral("txtcontr")), QStringLiteral("0")) << "the boxes keep the year";
    EXPECT_EQ(focused(), QStringLiteral("Cmdnewnext"));
}

// The contributed box is left empty, so OK refuses with one message, saves nothing and sends focus
// to Next with the arrow hidden.
TEST_F(ZorContrPage, EmptyBoxIsRefusedAtSave)
{
    open(kPage);
    focus(QStringLiteral("cmbcatchyr"));
    type(QStringLiteral("txtsalary"), QStringLiteral("20000"));
    click(QStringLiteral("Cmdsave"));
    EXPECT_EQ(app->messages.errors, QStringList{QStringLiteral("Please fill out each field.")});
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(focused(), QStringLiteral("Cmdnewnext"));
    EXPECT_FALSE(control(QStringLiteral("picarrow"))->isVisible());
}

TEST_F(ZorContrPage, FailedWriteShowsTheDatabaseErrorAndKeepsTheEntry)
{
    open(kPage);
    // A trigger that aborts every insert makes the save fail with the database's own message.
    database->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON zorunder "
                                  "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END"));
    enterYear(QStringLiteral("2001"), QStringLiteral("20000"), QStringLiteral("2000"));
    ASSERT_EQ(app->messages.errors.size(), 1);
    EXPECT_TRUE(app->messages.errors[0].contains(QStringLiteral("the disk is full")))
        << app->messages.errors[0].toStdString();
    // The entry is kept as it stood at OK, so it can be saved again once the write succeeds.
    EXPECT_EQ(text(QStringLiteral("cmbcatchyr")), QStringLiteral("2001"));
    EXPECT_EQ(text(QStringLiteral("txtsalary")), QStringLiteral("20000.00"));
    EXPECT_EQ(text(QStringLiteral("txtunder")), QStringLiteral("6,500"));
    EXPECT_EQ(text(QStringLiteral("lblunder")), QStringLiteral("$0")) << "nothing was saved";
    app->messages.clear();
    // With no saved year, Next is refused and the schedule entry page is never loaded.
    click(QStringLiteral("Cmdnewnext"));
    EXPECT_EQ(app->messages.errors,
              QStringList{
                  QStringLiteral("Please input previous underutilized contribution information.")});
    EXPECT_FALSE(app->pages.isLoaded(QStringLiteral("frmzorsheet")));
}

TEST_F(ZorContrPage, EarlierElectionAsksTheInitialYearAndJudgesTheWindow)
{
    open(kPage);
    // Ticking No means an earlier election: the status becomes 1 and the election-year combo
    // appears.
    click(QStringLiteral("chkzor"), 1);
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("chkzor"), 1)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("chkzor"), 0)->isChecked());
    EXPECT_EQ(app->state.zorstatus, 1);
    EXPECT_TRUE(control(QStringLiteral("cmbzoryr"))->isVisible());

    struct Case {
        const char *year;
        int status;
        const char *message;
        bool entry;
    };
    // Each election year yields a status, one message and whether the entry frame is enabled: 2004
    // and 2006 give a limit, while 2003 gives status 2 and closes the entry.
    const Case cases[] = {
        {"2004", 1, "Your underutilized contribution is limited to a maximum of $42000!", true},
        {"2003", 2,
         "You are not eligible for ZOR because three consecutive years has already elapsed "
         "since you started using ZOR.",
         false},
        {"2006", 1, "Your underutilized contribution is limited to a maximum of $46000!", true},
    };
    for (const Case &c : cases) {
        // Messages are cleared for each case, so each case sees only its own message.
        app->messages.clear();
        focus(QStringLiteral("cmbzoryr"));
        choose(QStringLiteral("cmbzoryr"), QString::fromLatin1(c.year));
        EXPECT_EQ(app->state.zorstartyr, QString::fromLatin1(c.year).toInt()) << c.year;
        EXPECT_EQ(app->state.zorstatus, c.status) << c.year;
        EXPECT_EQ(app->messages.errors, QStringList{QString::fromLatin1(c.message)}) << c.year;
        EXPECT_EQ(control(QStringLiteral("framtotal"))->isEnabled(), c.entry) << c.year;
    }

    // A status of 2 refuses Next.
    focus(QStringLiteral("cmbzoryr"));
    choose(QStringLiteral("cmbzoryr"), QStringLiteral("2002"));
    // 2002 is chosen before the clear, so only the Next refusal is checked, not the message of the
    // choice itself.
    app->messages.clear();
    click(QStringLiteral("Cmdnewnext"));
    EXPECT_EQ(app->messages.errors, QStringList{QStringLiteral(
                                        "You are not eligible for ZOR because you already used ZOR "
                                        "for three consecutive years.")});

    // Clicking the ticked No switches back to Yes and a first election.
    click(QStringLiteral("chkzor"), 1);
    // No is unticked again and Yes comes back with status 0 and start year 2006, as on opening.
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("chkzor"), 0)->isChecked());
    EXPECT_EQ(app->state.zorstatus, 0);
    EXPECT_EQ(app->state.zorstartyr, 2006);
    EXPECT_TRUE(control(QStringLiteral("framtotal"))->isEnabled());
    // Clicking the ticked Yes keeps it ticked.
    click(QStringLiteral("chkzor"), 0);
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("chkzor"), 0)->isChecked());
}

TEST_F(ZorContrPage, NextNeedsASavedYearThenShowsTheScheduleEntry)
{
    open(kPage);
    // Next refuses until a year is saved and returns focus to the year combo.
    click(QStringLiteral("Cmdnewnext"));
    EXPECT_EQ(app->messages.errors,
              QStringList{
                  QStringLiteral("Please input previous underutilized contribution information.")});
    EXPECT_EQ(focused(), QStringLiteral("cmbcatchyr"));
    app->messages.clear();
    enterYear(QStringLiteral("2005"), QStringLiteral("40000"), QStringLiteral("4000"));
    // The arrow picture works like Next: the schedule entry page comes on top while this page
    // stays loaded beneath it.
    click(QStringLiteral("picnext"));
    EXPECT_EQ(app->pages.top(), app->pages.page(QStringLiteral("frmzorsheet")));
    EXPECT_TRUE(app->pages.isLoaded(kPage));
}

TEST_F(ZorContrPage, HelpAndClose)
{
    open(kPage);
    // Help records one request naming this page; Close unloads this page and the eligibility page
    // frmzor, leaving the menu on top.
    click(QStringLiteral("cmdhelp"));
    ASSERT_EQ(app->help.requests.size(), 1);
    EXPECT_EQ(app->help.requests[0].page, kPage);
    click(QStringLiteral("cmdclose"));
    EXPECT_FALSE(app->pages.isLoaded(kPage));
    EXPECT_FALSE(app->pages.isLoaded(QStringLiteral("frmzor")));
    EXPECT_EQ(app->pages.top(), app->pages.page(QStringLiteral("frmnewmn")));
}

// A figure the page refuses never reaches a saved year or the total, and every figure shows in
// its picture: 2001 saved first ($6,500), then 2002 (limit 11,000) entered as in each case.
TEST_F(ZorContrPage, RefusedFiguresLeaveTheTotalAsItWasAndEveryFigureShowsInItsPicture)
{
    // Named once because most refused cases expect it twice: once when the contributed box is left
    // and again at OK.
    const QString invalid = QStringLiteral("Invalid contributed amount.");
    struct Case {
        const char *salary;
        const char *contributed; // nullptr: the salary is refused, nothing more is typed
        const char *salaryShown; // the salary box once left
        const char *maxShown;    // the maximum box once the salary is left
        QStringList errors;      // every message, in order
        const char *underSaved;  // the 2002 row's amount, or nullptr when nothing is saved
        const char *total;       // the total label afterwards
        const char *salaryAfter = nullptr; // typed again after the amount contributed
    };
    // Half of 30000 is above 11000, so 2002 gives 11000 for 30000 and for 9999999.99. 16999.01
    // gives 8499.505, which is saved as 8,500, making 6500 + 8500 = 15000. Salaries of 10000000
    // and above are refused with the bound text before anything else is typed.
    const Case cases[] = {
        {"30000", "99999999999", "30000.00", "11000", {invalid, invalid}, nullptr, "$6,500"},
        {"30000", "1e308", "30000.00", "11000", {invalid, invalid}, nullptr, "$6,500"},
        {"30000", "11001", "30000.00", "11000", {invalid, invalid}, nullptr, "$6,500"},
        {"30000", "11000", "30000.00", "11000", {}, "0", "$6,500"},
        // A lower salary after the amount contributed lowers the maximum below it.
        {"30000", "11000", "30000.00", "11000", {invalid}, nullptr, "$6,500", "10000"},
        {"0.000000001", "0", "0.00", "0", {}, "0", "$6,500"},
        {"0.004", "0", "0.00", "0", {}, "0", "$6,500"},
        {"16999.01", "0", "16999.01", "8499.505", {}, "8,500", "$15,000"},
        {"9999999.99", "1000", "9999999.99", "11000", {}, "10,000", "$16,500"},
        {"10000000", nullptr, "10000000", "", {salary_bound_text()}, nullptr, "$6,500"},
        {"1e308", nullptr, "1e308", "", {salary_bound_text()}, nullptr, "$6,500"},
        {"1e999", nullptr, "1e999", "", {salary_bound_text()}, nullptr, "$6,500"},
        {"30000", "1e999", "30000.00", "11000", {invalid, invalid}, nullptr, "$6,500"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.salary) + " / " + (c.contributed ? c.contributed : "-"));
        // Each case starts with a fresh page: unloading, flushing the deferred deletes, then
        // opening again clears the table, so 2001 is saved anew and the total begins at $6,500.
        app->pages.unload(kPage);
        TestApp::flushDeletes();
        open(kPage);
        enterYear(QStringLiteral("2001"), QStringLiteral("20000"), QStringLiteral("2000"));
        ASSERT_EQ(text(QStringLiteral("lblunder")), QStringLiteral("$6,500"));
        app->messages.clear();

        focus(QStringLiteral("cmbcatchyr"));
        choose(QStringLiteral("cmbcatchyr"), QStringLiteral("2002"));
        type(QStringLiteral("txtsalary"), QString::fromLatin1(c.salary));
        if (c.contributed) {
            focus(QStringLiteral("txtcontr"));
            EXPECT_EQ(text(QStringLiteral("txtsalary")), QString::fromLatin1(c.salaryShown));
            EXPECT_EQ(text(QStringLiteral("txtmax")), QString::fromLatin1(c.maxShown));
            type(QStringLiteral("txtcontr"), QString::fromLatin1(c.contributed));
            focus(QStringLiteral("txtunder"));
            if (c.salaryAfter)
                type(QStringLiteral("txtsalary"), QString::fromLatin1(c.salaryAfter));
        }
        click(QStringLiteral("Cmdsave"));
        // The lists are joined so that a mismatch prints every message in order.
        EXPECT_EQ(app->messages.errors.join(u'|').toStdString(), c.errors.join(u'|').toStdString());
        // A refused salary stays as typed with focus on it, and no contribution was typed for that
        // case.
        if (!c.contributed) {
            EXPECT_EQ(text(QStringLiteral("txtsalary")), QString::fromLatin1(c.salaryShown))
                << "what was typed stays";
            EXPECT_EQ(focused(), QStringLiteral("txtsalary"));
        }
        const QList<UnderRow> saved = rows();
        if (c.underSaved) {
            ASSERT_EQ(saved.size(), 2);
            EXPECT_EQ(saved[1].under, QString::fromLatin1(c.underSaved));
        } else {
            EXPECT_EQ(saved.size(), 1) << "nothing refused is saved";
            // A refused contribution keeps focus in the contributed box, as in the half-salary
            // test.
            if (c.contributed) {
                EXPECT_EQ(focused(), QStringLiteral("txtcontr"));
            }
        }
        EXPECT_EQ(text(QStringLiteral("lblunder")), QString::fromLatin1(c.total));
        // What the page works out shows in its picture (a refused typed text stays as typed).
        for (const char *box : {"txtmax", "txtunder", "lblunder"})
            EXPECT_FALSE(text(QString::fromLatin1(box)).contains(u'e')) << box;
    }
}

// A contributed figure the page refuses is mended in its box: one too large to show whole stays
// as it was typed, sign and all, not as the largest number; one that shows whole loses its sign.
TEST_F(ZorContrPage, ARefusedContributedFigureTooLargeToShowWholeStaysAsTyped)
{
    // Each pair is what is typed and what the box shows after it is left.
    const std::pair<const char *, const char *> cases[] = {
        {"-1e999", "-1e999"}, {"1e999", "1e999"},           {"-1e308", "-1e308"},
        {"-1e15", "-1e15"},   {"-1,000e400", "-1,000e400"}, {"-12000", "12000"}};
    for (const auto &[typed, shown] : cases) {
        SCOPED_TRACE(typed);
        app->pages.unload(kPage);
        TestApp::flushDeletes();
        open(kPage);
        app->messages.clear();
        focus(QStringLiteral("cmbcatchyr"));
        choose(QStringLiteral("cmbcatchyr"), QStringLiteral("2002"));
        type(QStringLiteral("txtsalary"), QStringLiteral("30000"));
        type(QStringLiteral("txtcontr"), QString::fromLatin1(typed));
        focus(QStringLiteral("txtunder"));
        EXPECT_EQ(app->messages.errors, QStringList{QStringLiteral("Invalid contributed amount.")});
        EXPECT_EQ(text(QStringLiteral("txtcontr")), QString::fromLatin1(shown));
        // A refused contribution leaves the underutilized box empty rather than showing a worked
        // figure.
        EXPECT_EQ(text(QStringLiteral("txtunder")), QString());
        EXPECT_EQ(focused(), QStringLiteral("txtcontr"));
    }
}

// With the database file deleted under it, the page goes on: each control reads the file, and
// the save that cannot write shows the one message the program gives for that fault anywhere,
// keeping what was entered.
TEST_F(ZorContrPage, WithTheFileDeletedTheFaultReadsAsEverywhereAndTheEntryStays)
{
    open(kPage);
    enterYear(QStringLiteral("2001"), QStringLiteral("20000"), QStringLiteral("2000"));
    ASSERT_EQ(rows().size(), 1);
    // The file is removed while the page and its connection are still open.
    ASSERT_TRUE(QFile::remove(database->path()));
    // The message of this fault at the handler boundary.
    run_guarded(app->pages.top(), [this] { app->db.check_file(); });
    ASSERT_EQ(app->messages.errors.size(), 1);
    const QString fault = app->messages.errors[0];
    ASSERT_TRUE(fault.contains(QStringLiteral("is gone"))) << fault.toStdString();

    // The actions run in this order on the same page, each after the messages are cleared.
    const std::pair<const char *, std::function<void()>> actions[] = {
        {"No", [this] { click(QStringLiteral("chkzor"), 1); }},
        {"an initial year",
         [this] {
             focus(QStringLiteral("cmbzoryr"));
             choose(QStringLiteral("cmbzoryr"), QStringLiteral("2005"));
         }},
        {"Yes", [this] { click(QStringLiteral("chkzor"), 0); }},
        {"a catch-up year",
         [this] {
             focus(QStringLiteral("cmbcatchyr"));
             choose(QStringLiteral("cmbcatchyr"), QStringLiteral("2002"));
         }},
        {"the boxes",
         [this] {
             type(QStringLiteral("txtsalary"), QStringLiteral("30000"));
             type(QStringLiteral("txtcontr"), QStringLiteral("1000"));
             focus(QStringLiteral("txtunder"));
         }},
        {"OK", [this] { click(QStringLiteral("Cmdsave")); }},
        {"Help", [this] { click(QStringLiteral("cmdhelp")); }},
    };
    int faults = 0;
    for (const auto &[name, action] : actions) {
        app->messages.clear();
        action();
        // Only messages naming the lost file are compared; other errors an action may raise are
        // not checked.
        for (const QString &m : app->messages.errors) {
            // Whatever fails fails as the fault does at the boundary, never in other words.
            if (m.contains(QStringLiteral("is gone"))) {
                EXPECT_EQ(m.toStdString(), fault.toStdString()) << name;
                ++faults;
            }
        }
        // No action may close the page.
        ASSERT_TRUE(app->pages.isLoaded(kPage)) << name;
    }
    // At least the save must have met the fault.
    EXPECT_GE(faults, 1) << "the save could not write";
    // The entry from the last actions stays: 2002 with 30000 and 1000, and its underutilized
    // amount 11000 - 1000 = 10,000.
    EXPECT_EQ(text(QStringLiteral("cmbcatchyr")), QStringLiteral("2002"));
    EXPECT_EQ(text(QStringLiteral("txtsalary")), QStringLiteral("30000.00"));
    EXPECT_EQ(text(QStringLiteral("txtcontr")), QStringLiteral("1000"));
    EXPECT_EQ(text(QStringLiteral("txtunder")), QStringLiteral("10,000"));
}

// Saved years whose amount is no number, as another tool may leave them in the file: each is
// told by its row of the file, as the checks at opening tell a bad row, and the total counts
// the others.
TEST_F(ZorContrPage, SavedAmountThatIsNoNumberIsToldByItsRowOfTheFile)
{
    open(kPage);
    // Written after opening, since opening clears the table: row 1 sets only the year, row 2 has a
    // non-numeric amount and row 3 has 500.
    database->exec(
        QStringLiteral("INSERT INTO zorunder (catchyr) VALUES ('abc');"
                       "INSERT INTO zorunder VALUES ('2002', '1.00', '8500', '0', 'lots');"
                       "INSERT INTO zorunder VALUES ('2003', '1.00', '8500', '0', '500');"));
    app->messages.clear();
    focus(QStringLiteral("cmbcatchyr")); // the total of the saved years is taken again

    // Each message starts with the file's own path.
    const QString file = QStringLiteral("The database file ") + database->path();
    // Rows 1 and 2 each get their own message naming the field, table and row, and both are left
    // out of the total.
    EXPECT_EQ(app->messages.errors,
              (QStringList{file + " has no number in field under of table zorunder (row 1); that "
                                  "row is left out of the total.",
                           file + " has no number in field under of table zorunder (row 2); that "
                                  "row is left out of the total."}))
        << app->messages.errors.join('|').toStdString();
    // Only the third row counts, so the total is $500.
    EXPECT_EQ(text(QStringLiteral("lblunder")), QStringLiteral("$500"));
}

} // namespace
