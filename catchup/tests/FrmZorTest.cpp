#include "catchup/FrmZor.h"
#include "catchup/CatchupFlow.h"
#include "engine/SharedState.h"
#include "engine/ZorEligibility.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Settle.h"
#include "testsupport/TestApp.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

namespace
{

using Action = ModalAnswerer::Action;

class StubPage : public Page
{
  public:
    StubPage(AppContext &ctx, const QString &name) : Page(ctx, name) {}
};

Action answerSalary(const QString &value)
{
    return ModalAnswerer::typeAndClick(QStringLiteral("txtIncome"), value,
                                       QStringLiteral("cmdsalok"));
}

Action answerBirth(const QString &digits)
{
    return ModalAnswerer::typeAndClick(QStringLiteral("mskbirth"), digits, QStringLiteral("cmdOk"));
}

const QString kPension = QStringLiteral("Are you a member in a Pension System? ");

class FrmZorTest : public ::testing::Test
{
  protected:
    explicit FrmZorTest(QDate today = QDate(2011, 6, 15)) : app(QString(), today)
    {
        app.state.pensysmsg = kPension;
        app.pages.registerPage(QStringLiteral("frmzor"), [this] { return new FrmZor(app.ctx); });
        for (const char *name : {"frmnewmn", "frmcursheet", "frmzorcontr"}) {
            const QString n = QString::fromLatin1(name);
            app.pages.registerPage(n, [this, n] { return new StubPage(app.ctx, n); });
        }
    }

    // Opens the page on the menu road; the salary dialog that opens at once gets `salary`
    // (empty: it is closed by its box).
    void openFromMenu(const QString &salary = QStringLiteral("52000"))
    {
        ASSERT_TRUE(app.show());
        app.pages.show(QStringLiteral("frmnewmn"));
        app.state.nwhichnew = 0;
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"), [&](QDialog *d) {
            // Biweekly is ticked before the dialog opens.
            periodsWhenAsked = app.state.nperiods;
            if (salary.isEmpty())
                d->close();
            else
                answerSalary(salary)(d);
        });
        app.pages.show(QStringLiteral("frmzor"));
        ASSERT_TRUE(settle([&] { return ans.done(); })) << ans.problems.join(u'\n').toStdString();
    }

    void openFromWorksheet()
    {
        ASSERT_TRUE(app.show());
        app.pages.show(QStringLiteral("frmcursheet"));
        app.state.nwhichnew = 2;
        app.pages.show(QStringLiteral("frmzor"));
        ASSERT_TRUE(settle());
    }

    FrmZor *page() { return static_cast<FrmZor *>(app.pages.page(QStringLiteral("frmzor"))); }
    QString text(const QString &name, int index = -1) { return text_of(page(), name, index); }
    QCheckBox *check(const char *name, int index)
    {
        return need<QCheckBox>(page(), QString::fromLatin1(name), index);
    }
    QString logical()
    {
        QWidget *w = page()->router().logical();
        return w ? w->objectName() : QString();
    }
    void clickOn(const QString &name, int index = -1)
    {
        QWidget *w = need<QWidget>(page(), name, index);
        const QPoint at =
            qobject_cast<QCheckBox *>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        settle();
    }
    // Clicks a class box; the date of birth is asked next while the birth box is empty.
    void clickClass(int index, const QString &birth = QString())
    {
        ModalAnswerer ans;
        if (!birth.isEmpty()) ans.expect(QStringLiteral("frmbirthdate"), answerBirth(birth));
        clickOn(QStringLiteral("chkclass"), index);
        ASSERT_TRUE(settle([&] { return ans.done(); })) << ans.problems.join(u'\n').toStdString();
    }
    void chooseService(int years)
    {
        auto *list = need<QComboBox>(page(), QStringLiteral("cmbservice"));
        list->setCurrentIndex(years - 1);
        emit list->activated(years - 1);
        settle();
    }
    void next() { clickOn(QStringLiteral("Cmdnewnext"), 1); }

    TestApp app;
    int periodsWhenAsked = -1;
};

TEST_F(FrmZorTest, MenuRoadEntersSalaryClassBirthServiceAndGoesOnWhenEligible)
{
    openFromMenu();
    const SharedState &s = app.state;
    EXPECT_EQ(periodsWhenAsked, 26);
    EXPECT_EQ(s.annsalary, 52000);
    EXPECT_EQ(s.nperiods, 26);
    EXPECT_EQ(text("txtgross"), "2000.00");
    EXPECT_TRUE(check("ChkPeriod", 1)->isChecked());
    EXPECT_EQ(logical(), "ChkPeriod_0");
    EXPECT_EQ(s.zorperiods, 26);
    EXPECT_EQ(need<QComboBox>(page(), QStringLiteral("cmbservice"))->count(), 100);
    EXPECT_EQ(need<QComboBox>(page(), QStringLiteral("cmbservice"))->currentIndex(), -1);

    clickClass(2, QStringLiteral("05101950"));
    EXPECT_EQ(s.empclass, "C");
    EXPECT_EQ(text("txtbirth"), "05/10/1950");
    EXPECT_EQ(text("lblage"), "61");
    EXPECT_EQ(s.curage, 61);

    app.messages.answer(1);
    clickOn(QStringLiteral("chkstart"), 1);
    EXPECT_EQ(app.messages.questions, QStringList{kPension});
    EXPECT_EQ(s.pensys, 1);
    chooseService(20);

    next();
    EXPECT_TRUE(app.messages.errors.isEmpty()) << app.messages.errors.join(u'\n').toStdString();
    ASSERT_TRUE(settle([&] { return app.pages.page(QStringLiteral("frmzorcontr")) != nullptr; }));
    EXPECT_EQ(app.pages.loadedNames(), (QStringList{"frmnewmn", "frmzor", "frmzorcontr"}));
    EXPECT_EQ(s.zorsalary, 52000);
    EXPECT_EQ(s.zorperiods, 26);
    EXPECT_EQ(s.zorbirth, QDate(1950, 5, 10));
    if (const QByteArray dir = qgetenv("ORMELL_SHOT_DIR"); !dir.isEmpty()) {
        app.pages.unload(QStringLiteral("frmzorcontr"));
        settle();
        page()->window()->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/frmzor.png"));
    }
}

TEST_F(FrmZorTest, NextRefusesInTheRulesOrder)
{
    openFromMenu(QString()); // no salary
    const SharedState &s = app.state;
    next();
    EXPECT_EQ(app.messages.errors, QStringList{"Enter the salary information"});

    // With a salary: the date of birth, asked once per page load.
    app.state.annsalary = 52000;
    app.messages.clear();
    {
        // The focus goes to the birth box, which asks for the date: closed without one.
        ModalAnswerer ans;
        ans.failOnProblems = false; // a second asking, should the box take the focus again
        ans.expect(QStringLiteral("frmbirthdate"), [](QDialog *d) { d->close(); });
        next();
        EXPECT_TRUE(settle([&] { return ans.done(); }));
        next();
        settle();
    }
    EXPECT_EQ(app.messages.errors, QStringList{"Invalid Birth Date."});
    EXPECT_TRUE(text("txtbirth").isEmpty());
    EXPECT_TRUE(text("lblage").isEmpty());
    EXPECT_EQ(logical(), "txtbirth");

    // A date of birth, then service that cannot fit the age.
    app.state.birthdate = QDate(1981, 1, 1); // 30
    clickOn(QStringLiteral("chkclass"), 1);
    EXPECT_EQ(text("lblage"), "30");
    chooseService(20);
    app.messages.clear();
    next();
    EXPECT_EQ(app.messages.errors, QStringList{"The years of service with the City is invalid."});
    EXPECT_EQ(logical(), "cmbservice");

    // The class rule: managerial without a commencement year.
    chooseService(5);
    app.messages.clear();
    next();
    EXPECT_EQ(app.messages.errors, QStringList{zor_message(5)});
    EXPECT_EQ(s.zormsg, zor_message(5));
    // Before 1976 at 30: message 2. No class: message 4.
    clickOn(QStringLiteral("chkstart"), 0);
    app.messages.clear();
    next();
    EXPECT_EQ(app.messages.errors, QStringList{zor_message(2)});
    clickOn(QStringLiteral("chkclass"), 1); // unticks the class
    EXPECT_EQ(s.empclass, "");
    app.messages.clear();
    next();
    EXPECT_EQ(app.messages.errors, QStringList{zor_message(4)});
    // Uniformed with 5 years: message 1.
    clickOn(QStringLiteral("chkclass"), 0);
    app.messages.clear();
    next();
    EXPECT_EQ(app.messages.errors, QStringList{zor_message(1)});
    EXPECT_FALSE(app.pages.page(QStringLiteral("frmzorcontr")));
}

TEST_F(FrmZorTest, PayFrequencyStaysChosenAndASalaryWithoutAStepIsRefused)
{
    openFromMenu();
    const SharedState &s = app.state;
    clickOn(QStringLiteral("ChkPeriod"), 2);
    EXPECT_EQ(s.nperiods, 24);
    EXPECT_FALSE(check("ChkPeriod", 1)->isChecked());
    // Clicking the ticked box keeps it ticked.
    clickOn(QStringLiteral("ChkPeriod"), 2);
    EXPECT_TRUE(check("ChkPeriod", 2)->isChecked());
    EXPECT_EQ(s.nperiods, 24);
    clickOn(QStringLiteral("ChkPeriod"), 0);
    EXPECT_EQ(s.nperiods, 52);

    // A monthly salary from elsewhere cannot be laid out on pay dates.
    app.state.nperiods = 12;
    app.state.birthdate = QDate(1950, 5, 10);
    next();
    EXPECT_EQ(app.messages.errors, QStringList{"Select the pay frequency."});
}

// What the eligibility page works from follows a changed gross pay: a new salary from the salary
// picture, or a gross pay per period that stays while the pay frequency changes.
TEST_F(FrmZorTest, AChangedGrossPayChangesTheSalary)
{
    struct Case {
        const char *name;
        std::function<void()> change;
        const char *gross;
        double annsalary;
        int nperiods;
    };
    const Case cases[] = {
        {"a new annual salary through the salary picture",
         [this] {
             ModalAnswerer ans;
             ans.expect(QStringLiteral("frmSalary"), answerSalary(QStringLiteral("65000")));
             clickOn(QStringLiteral("picsal"));
             ASSERT_TRUE(settle([&] { return ans.done(); }))
                 << ans.problems.join(u'\n').toStdString();
         },
         "2500.00", 65000, 26},
        {"semi-monthly, then the gross box visited: 24 times 2,000.00",
         [this] {
             clickOn(QStringLiteral("ChkPeriod"), 2);
             clickOn(QStringLiteral("txtgross"));
         },
         "2000.00", 48000, 24},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.pages.unload(QStringLiteral("frmzor"));
        TestApp::flushDeletes();
        app.state.annsalary = 0;
        app.state.nperiods = 0;
        openFromMenu();
        ASSERT_EQ(text("txtgross"), "2000.00");
        ASSERT_EQ(app.state.zorsalary, 52000);
        c.change();
        EXPECT_EQ(text("txtgross"), QLatin1String(c.gross));
        EXPECT_DOUBLE_EQ(app.state.annsalary, c.annsalary);
        EXPECT_DOUBLE_EQ(app.state.zorsalary, c.annsalary);
        EXPECT_EQ(app.state.nperiods, c.nperiods);
        EXPECT_TRUE(app.messages.errors.isEmpty()) << app.messages.errors.join(u'|').toStdString();
    }
}

// A gross pay left as the box shows it, rounded to cents, is no change: the salary stays as
// typed, not the shown gross pay times the pay periods.
TEST_F(FrmZorTest, AGrossPayLeftAsShownKeepsTheSalary)
{
    openFromMenu(QStringLiteral("52001"));
    ASSERT_EQ(text("txtgross"), "2000.04");
    clickOn(QStringLiteral("txtgross"));
    EXPECT_EQ(text("txtgross"), "2000.04");
    EXPECT_DOUBLE_EQ(app.state.annsalary, 52001);
    EXPECT_DOUBLE_EQ(app.state.zorsalary, 52001);
    EXPECT_TRUE(app.messages.errors.isEmpty()) << app.messages.errors.join(u'|').toStdString();
}

// A gross pay in the box while no salary is known makes the salary, the gross pay times the pay
// periods, by the rule the entry pages keep too; the salary dialog offers it when it next opens:
// at once after a click on the salary picture, and when the gross box is entered again once it
// has been left (leaving it with no salary brings the focus back to it).
TEST_F(FrmZorTest, AGrossPayWithoutASalaryMakesTheSalary)
{
    struct Case {
        const char *name;
        std::function<void()> road;
        const char *gross = "1500";
        double salary = 39000; // the gross pay x 26
        const char *offered = "39000";
        const char *shown = "1500.00";
    };
    // Leaving the box makes the salary and brings the focus back; it is entered again after a
    // click elsewhere.
    const auto leftThenEnteredAgain = [this](double salary) {
        return [this, salary] {
            clickOn(QStringLiteral("txtgross"));
            EXPECT_DOUBLE_EQ(app.state.annsalary, salary);
            EXPECT_EQ(logical(), "txtgross");
            clickOn(QStringLiteral("ChkPeriod"), 1);
            clickOn(QStringLiteral("txtgross"));
        };
    };
    const Case cases[] = {
        {"the salary picture", [this] { clickOn(QStringLiteral("picsal")); }},
        {"the gross box left, then entered again", leftThenEnteredAgain(39000)},
        // Cents alone make a salary too: the box lets the user go the second time.
        {"cents alone, the gross box left, then entered again", leftThenEnteredAgain(13), "0.50",
         13, "13", "0.50"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.pages.unload(QStringLiteral("frmzor"));
        TestApp::flushDeletes();
        app.state.annsalary = 0;
        app.state.nperiods = 0;
        openFromMenu(QString()); // the salary dialog closed: no salary, biweekly
        ASSERT_EQ(app.state.annsalary, 0);
        ASSERT_EQ(app.state.nperiods, 26);
        set_text(page(), QStringLiteral("txtgross"), QString::fromLatin1(c.gross));
        QString offered;
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"), [&](QDialog *d) {
            offered = text_of(d, QStringLiteral("txtIncome"));
            d->close();
        });
        c.road();
        ASSERT_TRUE(settle([&] { return ans.done(); })) << ans.problems.join(u'\n').toStdString();
        EXPECT_EQ(offered, QString::fromLatin1(c.offered));
        EXPECT_DOUBLE_EQ(app.state.annsalary, c.salary);
        EXPECT_DOUBLE_EQ(app.state.zorsalary, c.salary);
        EXPECT_EQ(text("txtgross"), QString::fromLatin1(c.shown));
        EXPECT_TRUE(app.messages.errors.isEmpty()) << app.messages.errors.join(u'|').toStdString();
    }
}

class FrmZor2004Test : public FrmZorTest
{
  protected:
    FrmZor2004Test() : FrmZorTest(QDate(2004, 3, 1)) {}
};

TEST_F(FrmZor2004Test, BiweeklyAndWeeklyCount27And53)
{
    openFromMenu();
    EXPECT_EQ(periodsWhenAsked, 27);
    clickOn(QStringLiteral("ChkPeriod"), 0);
    EXPECT_EQ(app.state.nperiods, 53);
}

TEST_F(FrmZorTest, CommencementBoxesFollowTheClassAndManagerialAfter1976AsksAboutThePension)
{
    openFromMenu();
    SharedState &s = app.state;
    s.birthdate = QDate(1950, 5, 10);
    // "After 1976" before any class: no question yet.
    clickOn(QStringLiteral("chkstart"), 1);
    EXPECT_TRUE(app.messages.questions.isEmpty());
    // Managerial then meets employment after 1976: asked now.
    app.messages.answer(0);
    clickOn(QStringLiteral("chkclass"), 1);
    EXPECT_EQ(app.messages.questions, QStringList{kPension});
    EXPECT_EQ(s.pensys, 0);

    // Uniformed hides the commencement boxes; Managerial shows them again as they were.
    clickOn(QStringLiteral("chkclass"), 0);
    EXPECT_FALSE(check("chkstart", 0)->isVisible());
    EXPECT_FALSE(check("chkstart", 1)->isVisible());
    EXPECT_FALSE(need<QWidget>(page(), QStringLiteral("lblman"))->isVisible());
    app.messages.answer(1);
    clickOn(QStringLiteral("chkclass"), 1);
    EXPECT_TRUE(check("chkstart", 1)->isVisible());
    EXPECT_TRUE(check("chkstart", 1)->isChecked());
    EXPECT_EQ(s.pensys, 1);

    // Unticking the ticked box ticks "Before or in 1976"; no question.
    app.messages.clear();
    clickOn(QStringLiteral("chkstart"), 1);
    EXPECT_TRUE(check("chkstart", 0)->isChecked());
    EXPECT_FALSE(check("chkstart", 1)->isChecked());
    EXPECT_TRUE(app.messages.questions.isEmpty());
}

TEST_F(FrmZorTest, FromTheWorksheetNothingThePaycheckUsesChanges)
{
    SharedState &s = app.state;
    s.annsalary = 52000;
    s.nperiods = 26;
    s.pensys = 1;
    openFromWorksheet();
    EXPECT_EQ(text("txtgross"), "2,000.00");
    EXPECT_TRUE(need<QLineEdit>(page(), QStringLiteral("txtgross"))->isReadOnly());
    EXPECT_FALSE(need<QWidget>(page(), QStringLiteral("picsal"))->isVisible());
    EXPECT_TRUE(check("ChkPeriod", 1)->isChecked());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(check("ChkPeriod", i)->isEnabled()) << i;

    s.birthdate = QDate(1950, 5, 10);
    clickOn(QStringLiteral("chkclass"), 2);
    clickOn(QStringLiteral("chkstart"), 1);
    EXPECT_TRUE(app.messages.questions.isEmpty());
    EXPECT_EQ(s.pensys, 1);
    chooseService(10);
    next();
    EXPECT_TRUE(app.messages.errors.isEmpty()) << app.messages.errors.join(u'\n').toStdString();
    EXPECT_EQ(s.annsalary, 52000);
    EXPECT_EQ(s.nperiods, 26);
    EXPECT_TRUE(app.pages.page(QStringLiteral("frmzorcontr")));

    // Closing the flow from the next page leaves the worksheet on top again, no menu.
    close_zor(app.ctx);
    settle();
    TestApp::flushDeletes();
    EXPECT_EQ(app.pages.loadedNames(), QStringList{"frmcursheet"});
}

TEST_F(FrmZorTest, PreviousGoesBackToWhereTheFlowStarted)
{
    openFromMenu();
    clickOn(QStringLiteral("Cmdperv"));
    TestApp::flushDeletes();
    EXPECT_EQ(app.pages.loadedNames(), QStringList{"frmnewmn"});
    EXPECT_EQ(app.pages.top()->objectName(), "frmnewmn");

    app.state.annsalary = 52000;
    app.state.nperiods = 26;
    openFromWorksheet();
    clickOn(QStringLiteral("picprev"));
    TestApp::flushDeletes();
    EXPECT_EQ(app.pages.loadedNames(), (QStringList{"frmnewmn", "frmcursheet"}));

    // Help opens this page's topic.
    app.pages.show(QStringLiteral("frmzor"));
    settle();
    clickOn(QStringLiteral("cmdhelp"));
    ASSERT_FALSE(app.help.requests.isEmpty());
    EXPECT_EQ(app.help.requests.last().page, "frmzor");
}

} // namespace
