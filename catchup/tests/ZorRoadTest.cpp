#include "catchup/FrmZor.h"
#include "catchup/tests/CatchupFixture.h"
#include "data/Database.h"
#include "data/tests/ScheduleReportRecord.h"
#include "engine/CatchupStore.h"
#include "reports/ReportPrinter.h"
#include "reports/tests/CapturePresenter.h"
#include "testsupport/CaseNames.h"
#include "testsupport/ModalAnswerer.h"

#include <QCheckBox>
#include <QDialog>
#include <functional>
#include <memory>

// The catch-up road through its four pages: eligibility, the earlier years, the schedule entry
// and the schedule worksheet with its printed report; from the menu and from the comparison
// worksheet.

namespace
{

class ZorRoad : public CatchupFixture
{
  protected:
    ZorRoad() : CatchupFixture(QDate(2011, 6, 15)) {}

    void SetUp() override
    {
        CatchupFixture::SetUp();
        // The real eligibility page in place of the stand-in.
        app->pages.registerPage(QStringLiteral("frmzor"), [this] { return new FrmZor(app->ctx); });
        SharedState &s = app->state;
        s.pensysmsg = QStringLiteral("Are you a member in a Pension System? ");
        s.empclass.clear();
        s.birthdate = SharedState::zeroDate();
        s.annsalary = 0;
        s.nperiods = 0;
        printer = std::make_unique<ReportPrinter>(app->db, app->state, presenter);
        app->reports.printer = printer.get();
    }

    void TearDown() override { CatchupFixture::TearDown(); }

    void clickCheck(const QString &name, int index)
    {
        QWidget *w = control(name, index);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
        ASSERT_TRUE(settle());
    }

    // Eligibility: class civilian, born 10 May 1950 (61), employed after 1976 and a pension
    // member, 20 years of service; Next.
    void eligibility(const QString &birth)
    {
        eligibilityEntered(birth);
        click(QStringLiteral("Cmdnewnext"), 1);
        ASSERT_TRUE(settle([&] { return app->pages.top()->objectName() == u"frmzorcontr"; }))
            << app->messages.all.join(u'|').toStdString();
    }

    // The eligibility page filled in as above, without Next.
    void eligibilityEntered(const QString &birth)
    {
        {
            ModalAnswerer ans;
            if (!birth.isEmpty())
                ans.expect(QStringLiteral("frmbirthdate"),
                           ModalAnswerer::typeAndClick(QStringLiteral("mskbirth"), birth,
                                                       QStringLiteral("cmdOk")));
            clickCheck(QStringLiteral("chkclass"), 2);
            ASSERT_TRUE(settle([&] { return ans.done(); }))
                << ans.problems.join(u'\n').toStdString();
        }
        app->messages.answer(1);
        clickCheck(QStringLiteral("chkstart"), 1);
        auto *service = control<QComboBox>(QStringLiteral("cmbservice"));
        service->setCurrentIndex(19);
        emit service->activated(19);
        ASSERT_TRUE(settle());
    }

    // The menu's catch-up option, the salary dialog confirmed as it stands (or with `salary`).
    void openFromMenu(const QString &salary = QString())
    {
        app->pages.show(QStringLiteral("frmnewmn"));
        app->state.nwhichnew = 0;
        app->state.clear_zordone();
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"),
                   salary.isEmpty()
                       ? ModalAnswerer::clickOn(QStringLiteral("cmdsalok"))
                       : ModalAnswerer::typeAndClick(QStringLiteral("txtIncome"), salary,
                                                     QStringLiteral("cmdsalok")));
        app->pages.show(QStringLiteral("frmzor"));
        ASSERT_TRUE(settle([&] { return ans.done(); })) << ans.problems.join(u'\n').toStdString();
    }

    void enterYear(const QString &year, const QString &salary, const QString &contributed)
    {
        focus(QStringLiteral("cmbcatchyr"));
        choose(QStringLiteral("cmbcatchyr"), year);
        type(QStringLiteral("txtsalary"), salary);
        type(QStringLiteral("txtcontr"), contributed);
        click(QStringLiteral("Cmdsave"));
    }

    QString top() const { return app->pages.top() ? app->pages.top()->objectName() : QString(); }

    CapturePresenter presenter;
    std::unique_ptr<ReportPrinter> printer;
};

TEST_F(ZorRoad, FromTheMenuToThePrintedScheduleAndBack)
{
    // The menu's catch-up option: the salary dialog opens by itself.
    app->pages.show(QStringLiteral("frmnewmn"));
    app->state.nwhichnew = 0;
    app->state.zordone = 0;
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"),
                   ModalAnswerer::typeAndClick(QStringLiteral("txtIncome"), QStringLiteral("52000"),
                                               QStringLiteral("cmdsalok")));
        app->pages.show(QStringLiteral("frmzor"));
        ASSERT_TRUE(settle([&] { return ans.done(); })) << ans.problems.join(u'\n').toStdString();
    }
    eligibility(QStringLiteral("05101950"));
    const SharedState &s = app->state;
    EXPECT_EQ(s.empclass, QStringLiteral("C"));
    EXPECT_EQ(s.zorsalary, 52000);

    // Two earlier years: 2009 (limit 16,500) and 2010 (half of 30,000).
    enterYear(QStringLiteral("2009"), QStringLiteral("40000"), QStringLiteral("5000"));
    enterYear(QStringLiteral("2010"), QStringLiteral("30000"), QStringLiteral("10000"));
    const QList<UnderRow> under = app->db.catchup().under_rows();
    ASSERT_EQ(under.size(), 2);
    EXPECT_EQ(under[0], (UnderRow{"2009", "40000.00", "16500", "5000", "11,500"}));
    EXPECT_EQ(under[1], (UnderRow{"2010", "30000.00", "15000", "10000", "5,000"}));
    EXPECT_EQ(text(QStringLiteral("lblunder")), QStringLiteral("$16,500"));
    EXPECT_DOUBLE_EQ(s.zortotal, 16500);

    // The schedule entry: 26 deductions from 15 July 2011.
    click(QStringLiteral("Cmdnewnext"));
    ASSERT_EQ(top(), QStringLiteral("frmzorsheet"));
    EXPECT_EQ(text(QStringLiteral("txtzortotal")), QStringLiteral("16500.00"));
    EXPECT_EQ(text(QStringLiteral("cmbretire")), QStringLiteral("2015"));
    EXPECT_EQ(text(QStringLiteral("cmbzorstart")), QStringLiteral("7/15/2011"));
    type(QStringLiteral("cmbpayperiod"), QStringLiteral("26"));
    focus(QStringLiteral("txtzoramt"));
    EXPECT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("634.62"));
    click(QStringLiteral("Cmdnewnext"));
    ASSERT_EQ(top(), QStringLiteral("frmzorsheet1"));
    EXPECT_EQ(s.zordone, 1);

    // The schedule: 13 deductions in 2011, 13 in 2012 whose last takes what is left.
    const QList<ZorSheetRow> rows = app->db.catchup().schedule();
    ASSERT_EQ(rows.size(), 26);
    EXPECT_EQ(rows[0].paydate, QDate(2011, 7, 15));
    EXPECT_EQ(rows[13].paydate, QDate(2012, 1, 13));
    EXPECT_EQ(rows[13].payorder, 1);
    EXPECT_DOUBLE_EQ(rows.last().payamount, 634.50);
    EXPECT_EQ(rows.last().Flag, 1);
    EXPECT_EQ(text(QStringLiteral("lbltimes"), 0), QStringLiteral("No.1 ~ No.13"));
    EXPECT_EQ(text(QStringLiteral("lbltotal"), 0), QStringLiteral("$8,250.06"));
    EXPECT_EQ(text(QStringLiteral("lbltimes"), 1), QStringLiteral("No.14 ~ No.25"));
    EXPECT_EQ(text(QStringLiteral("lbltimes"), 4), QStringLiteral("No.26"));
    EXPECT_EQ(text(QStringLiteral("lblamount"), 4), QStringLiteral("$634.50"));
    EXPECT_EQ(text(QStringLiteral("lbltotal"), 1), QStringLiteral("$8,249.94"));
    EXPECT_EQ(text(QStringLiteral("lbltotal"), 3), QStringLiteral("$16,500.00"));
    const ZorScheduleReport report = printed_schedule_report(app->db);
    EXPECT_EQ(report.paydate, QStringLiteral("7/15/2011"));
    EXPECT_EQ(report.numpayd[1], QStringLiteral("No.14-No.25"));
    EXPECT_EQ(report.numpaydl[1], QStringLiteral("No.26"));
    EXPECT_EQ(report.paynototal, QStringLiteral("26"));
    EXPECT_EQ(report.yrpaytotal, QStringLiteral("$16,500.00"));
    EXPECT_EQ(
        app->db.report().read_record(QStringLiteral("brannix")).text(QStringLiteral("yr3goal")),
        QStringLiteral("16500"));

    // Print: the schedule report in its preview, the database open again afterwards.
    click(QStringLiteral("Cmdprint"));
    EXPECT_EQ(presenter.shown, QStringList{"rptZorSche"});
    EXPECT_TRUE(app->db.isOpen());

    // Close: back to the menu; the flow entered again starts with an empty table.
    click(QStringLiteral("cmdclose"));
    EXPECT_EQ(app->pages.loadedNames(), QStringList{"frmnewmn"});
    app->state.clear_zordone();
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"), ModalAnswerer::clickOn(QStringLiteral("cmdsalok")));
        app->pages.show(QStringLiteral("frmzor"));
        ASSERT_TRUE(settle([&] { return ans.done(); })) << ans.problems.join(u'\n').toStdString();
    }
    eligibility(QString());
    EXPECT_TRUE(app->db.catchup().under_rows().isEmpty());
    EXPECT_EQ(s.zordone, 0);
}

TEST_F(ZorRoad, FromTheWorksheetTheAmountIsCappedAndNextShowsTheCatchUpComparison)
{
    SharedState &s = app->state;
    s.annsalary = 52000;
    s.nperiods = 26;
    s.pensys = 1;
    s.newnet = 300;
    s.birthdate = QDate(1950, 5, 10);
    s.nwhichnew = 2;
    app->pages.show(QStringLiteral("frmcursheet"));
    app->pages.show(QStringLiteral("frmzor"));
    ASSERT_TRUE(settle());
    eligibility(QString());
    enterYear(QStringLiteral("2010"), QStringLiteral("60000"), QStringLiteral("0"));
    click(QStringLiteral("Cmdnewnext"));
    ASSERT_EQ(top(), QStringLiteral("frmzorsheet"));

    // 16,500 over 26 deductions is 634.62 a pay period, above the desired net pay of 300.
    type(QStringLiteral("cmbpayperiod"), QStringLiteral("26"));
    app->messages.clear();
    focus(QStringLiteral("txtzoramt"));
    EXPECT_EQ(app->messages.errors,
              QStringList{QStringLiteral("The ZOR dollar amount can't exceed your paycheck.")});
    EXPECT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("300.00"));
    EXPECT_EQ(text(QStringLiteral("txtzortotal")), QStringLiteral("7800.00"));
    click(QStringLiteral("Cmdnewnext"));
    ASSERT_EQ(top(), QStringLiteral("frmzorsheet1"));
    EXPECT_EQ(app->db.catchup().schedule().size(), 26);
    EXPECT_TRUE(control(QStringLiteral("cmdnewsheet"))->isVisible());

    click(QStringLiteral("cmdnewsheet"));
    EXPECT_EQ(s.zornext, 1);
    EXPECT_DOUBLE_EQ(s.zorperamt, 300);
    EXPECT_EQ(app->pages.loadedNames(), QStringList({"frmcursheet", "frmdcursheet"}));
}

// The earlier years of the last run are cleared as the earlier-years page opens. When the file
// cannot be written then, the page does not open: the flow stays on the eligibility page, and
// once the fault is gone Next opens the page with none of the last run's years in its total.
TEST_F(ZorRoad, EarlierYearsOfTheLastRunNeverCountWhenTheyCannotBeCleared)
{
    struct Fault {
        const char *name;
        // Injects the fault; the returned action takes it away again.
        std::function<std::function<void()>(const QString &file)> inject;
    };
    const Fault faults[] = {
        {"the file is locked by another program",
         [](const QString &file) -> std::function<void()> {
             auto other =
                 std::make_shared<SQLite::Database>(file.toStdString(), SQLite::OPEN_READWRITE);
             other->exec("BEGIN EXCLUSIVE; UPDATE brannix SET gross = 7;");
             return [other] { other->exec("ROLLBACK"); };
         }},
        {"the file refuses to let the rows go",
         [this](const QString &) -> std::function<void()> {
             database->exec(
                 QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON zorunder "
                                "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
             return [this] { database->exec(QStringLiteral("DROP TRIGGER keep")); };
         }},
    };
    app->state.birthdate = QDate(1950, 5, 10);
    for (const Fault &f : faults) {
        SCOPED_TRACE(f.name);
        // A run with 2008 saved ($15,500 less $8,500), then Close.
        openFromMenu(QStringLiteral("52000"));
        eligibility(QString());
        enterYear(QStringLiteral("2008"), QStringLiteral("40000"), QStringLiteral("8500"));
        ASSERT_EQ(app->db.catchup().under_rows().size(), 1);
        click(QStringLiteral("cmdclose"));
        ASSERT_EQ(app->pages.loadedNames(), QStringList{"frmnewmn"});

        // The next run meets the fault as the earlier-years page opens.
        openFromMenu();
        eligibilityEntered(QString());
        app->messages.clear();
        const std::function<void()> lift = f.inject(database->path());
        click(QStringLiteral("Cmdnewnext"), 1);
        ASSERT_EQ(app->messages.errors.size(), 1) << app->messages.all.join(u'|').toStdString();
        EXPECT_EQ(top(), QStringLiteral("frmzor"));
        ASSERT_FALSE(app->pages.isLoaded(QStringLiteral("frmzorcontr")));

        // The fault gone, Next again: only what is entered now counts.
        lift();
        app->messages.clear();
        click(QStringLiteral("Cmdnewnext"), 1);
        ASSERT_EQ(top(), QStringLiteral("frmzorcontr"))
            << app->messages.all.join(u'|').toStdString();
        EXPECT_TRUE(app->db.catchup().under_rows().isEmpty());
        enterYear(QStringLiteral("2010"), QStringLiteral("30000"), QStringLiteral("2500"));
        EXPECT_EQ(text(QStringLiteral("lblunder")), QStringLiteral("$12,500"));
        EXPECT_DOUBLE_EQ(app->state.zortotal, 12500);
        EXPECT_TRUE(app->messages.errors.isEmpty()) << app->messages.all.join(u'|').toStdString();
        click(QStringLiteral("cmdclose"));
    }
}

} // namespace
