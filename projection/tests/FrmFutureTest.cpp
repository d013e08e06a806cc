#include "engine/Numbers.h"
#include "projection/tests/EntryPagesFixture.h"

#include <QApplication>
#include <QLineEdit>

namespace
{

class FrmFutureTest : public EntryPagesTest
{
  protected:
    FrmFutureTest()
    {
        // Only the showing of the balance page counts here.
        app.pages.registerPage(QStringLiteral("frmnow"),
                               [this] { return new StandIn(app.ctx, QStringLiteral("frmnow")); });
    }

    // The salary, the pension percentage and the commuter amount asked as the focus moves.
    void expectPaystub(ModalAnswerer &ans)
    {
        ans.expect(QStringLiteral("frmSalary"), answerSalary(QStringLiteral("52000")))
            .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("0")))
            .expect(QStringLiteral("FrmPopAmt"), answerAmount(QStringLiteral("100")));
    }

    // Opens the page and enters a paystub with the 457 plan at 5 % (and a 403(b) amount of 50).
    void enterSimple(bool with403b = false)
    {
        ModalAnswerer ans;
        expectPaystub(ans);
        ans.expect(QStringLiteral("frmselPlan"),
                   answerPlans(with403b ? QStringLiteral("10010") : QStringLiteral("10000")))
            .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("5")));
        if (with403b) ans.expect(QStringLiteral("FrmPopAmt"), answerAmount(QStringLiteral("50")));
        open(QStringLiteral("frmfuture"));
        ASSERT_TRUE(settle([&] { return ans.done(); }, 20000)) << problems(ans).toStdString();
        ASSERT_TRUE(ans.problems.isEmpty()) << problems(ans).toStdString();
        app.messages.clear();
    }

    QString box(const QString &name, int index = -1) { return text_of(future(), name, index); }
};

TEST_F(FrmFutureTest, ThePaystubIsEnteredBoxByBoxEachDialogOnceAndNextShowsTheBalancePage)
{
    ModalAnswerer ans;
    expectPaystub(ans);
    ans.expect(QStringLiteral("frmselPlan"), answerPlans(QStringLiteral("10011")))
        .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("5")))
        .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("3")))
        .expect(QStringLiteral("FrmPopAmt"), answerAmount(QStringLiteral("100")));
    Page *page = open(QStringLiteral("frmfuture"));
    ASSERT_TRUE(settle([&] { return ans.done(); }, 20000)) << problems(ans).toStdString();
    EXPECT_TRUE(ans.problems.isEmpty()) << problems(ans).toStdString();

    const SharedState &s = app.state;
    EXPECT_EQ(s.annsalary, 52000);
    EXPECT_EQ(s.nperiods, 26);
    EXPECT_EQ(s.commute, 100);
    EXPECT_EQ(s.selplan, QStringLiteral("10011"));
    EXPECT_EQ(s.velrate, 5);
    EXPECT_EQ(s.roth457rate, 3);
    EXPECT_EQ(s.amt403b, 100);
    EXPECT_DOUBLE_EQ(s.velamt, 95); // 5 % of 2,000 less the commuter 100
    EXPECT_DOUBLE_EQ(s.roth457amt, 57);

    EXPECT_EQ(box("txtgross"), QStringLiteral("2000.00"));
    EXPECT_EQ(box("lbltitle"), QStringLiteral("Biweekly Paycheck Deduction Information"));
    EXPECT_EQ(box("txtCommute"), QStringLiteral("100.00"));
    EXPECT_EQ(box("txtvelrate"), QStringLiteral("5.0"));
    EXPECT_EQ(box("txtvelamt"), QStringLiteral("95.00"));
    EXPECT_EQ(box("txtRoth457amt"), QStringLiteral("57.00"));
    EXPECT_EQ(box("txt403bamt"), QStringLiteral("100.00"));
    EXPECT_EQ(box("framplan"), QStringLiteral("457 and 403(b) Plan"));
    // One column of plan frames, stacked in the slots in order: 457, Roth 457, 403(b).
    EXPECT_EQ(top_of(page, "fram457"), 240);
    EXPECT_EQ(top_of(page, "framroth457"), 1080);
    EXPECT_EQ(top_of(page, "fram403b"), 1880);
    EXPECT_FALSE(need<QWidget>(page, "fram401k")->isVisibleTo(page));
    EXPECT_FALSE(need<QWidget>(page, "framroth")->isVisibleTo(page));
    const bool ticked[5] = {true, false, true, false, true};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(need<QCheckBox>(page, "chkplan", i)->isChecked(), ticked[i]) << i;
    // The flexible spending boxes never show on this page.
    EXPECT_FALSE(need<QWidget>(page, "framflex")->isVisibleTo(page));
    EXPECT_FALSE(need<QWidget>(page, "framflex")->isEnabled());
    EXPECT_EQ(logical(page), QStringLiteral("Cmdnewwork"));
    EXPECT_TRUE(app.messages.all.isEmpty()) << app.messages.all.join(u'\n').toStdString();
    if (const QByteArray dir = qgetenv("ORMELL_SHOT_DIR"); !dir.isEmpty())
        page->window()->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/frmfuture.png"));

    clickOn(page, QStringLiteral("Cmdnewwork"));
    ASSERT_TRUE(settle([&] { return app.pages.isLoaded(QStringLiteral("frmnow")); }));
    EXPECT_TRUE(app.pages.isLoaded(QStringLiteral("frmfuture")));
    EXPECT_EQ(app.pages.top()->objectName(), QStringLiteral("frmnow"));
}

TEST_F(FrmFutureTest, NextWithoutSalarySaysSoAndChecksNothingElse)
{
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmSalary"), [](QDialog *d) { d->close(); });
    Page *page = open(QStringLiteral("frmfuture"));
    ASSERT_TRUE(settle([&] { return ans.done(); }));
    // Even a 403(b) amount far above the maximum is not looked at without a salary.
    app.state.nperiods = 26;
    app.state.amt403b = 5000;
    clickOn(page, QStringLiteral("Cmdnewwork"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(app.messages.all, QStringList{QStringLiteral("please input salary information.")});
    EXPECT_FALSE(app.pages.isLoaded(QStringLiteral("frmnow")));
}

struct Max403bCase {
    const char *what;
    QDate birth;       // invalid: none given
    double maxlimit;   // the maximum last stored by the entry
    double amt403b;    // per pay period, biweekly
    const char *shown; // the maximum in the message; nullptr: Next goes on
};

class Max403b : public FrmFutureTest, public ::testing::WithParamInterface<Max403bCase>
{
};

TEST_P(Max403b, TheAnnualisedAmountIsHeldToTheMaximumForTheAge)
{
    const Max403bCase c = GetParam();
    enterSimple(true);
    SharedState &s = app.state;
    s.maxamt = 15000;
    s.maxover50 = 20000;
    s.maxlimit = c.maxlimit;
    s.birthdate = c.birth;
    s.amt403b = c.amt403b;
    set_text(future(), QStringLiteral("txt403bamt"), num::format(c.amt403b, "0.00"));
    // A refused amount is asked again at once, in the 403(b) entry showing it.
    ModalAnswerer ans;
    QString askedFor;
    if (c.shown)
        ans.expect(QStringLiteral("FrmPopAmt"), [&](QDialog *d) {
            askedFor = text_of(d, QStringLiteral("txtpopamt"));
            ModalAnswerer::typeInto(d, QStringLiteral("txtpopamt"), QStringLiteral("500"));
            ModalAnswerer::click(d, QStringLiteral("cmdpopok"));
        });
    clickOn(future(), QStringLiteral("Cmdnewwork"));
    ASSERT_TRUE(settle([&] { return ans.done(); }));
    ASSERT_TRUE(settle());
    if (!c.shown) {
        EXPECT_TRUE(app.messages.all.isEmpty()) << app.messages.all.join(u'\n').toStdString();
        EXPECT_TRUE(app.pages.isLoaded(QStringLiteral("frmnow"))) << c.what;
        return;
    }
    EXPECT_EQ(app.messages.all,
              QStringList{QStringLiteral("Your 403(b) Plan contribution per pay period, when "
                                         "annualized, exceeds the ") +
                          QLatin1String(c.shown) +
                          QStringLiteral(" maximum dollar amount. Please re-enter your 403(b) "
                                         "contribution.")})
        << c.what;
    EXPECT_FALSE(app.pages.isLoaded(QStringLiteral("frmnow")));
    EXPECT_EQ(ans.seen, QStringList{QStringLiteral("FrmPopAmt")}) << "the 403(b) entry, once";
    EXPECT_EQ(askedFor, num::format(c.amt403b, "0.00")) << "it offers the amount refused";
    EXPECT_EQ(s.amt403b, 500);
    EXPECT_EQ(box("txt403bamt"), QStringLiteral("500.00"));
}

// Next refuses the 403(b) amount and puts the focus on its box, which asks for the amount again
// at once: the amount re-entered there is the one Next then takes.
TEST_F(FrmFutureTest, ARefused403bAmountIsAskedAgainAtOnceAndTheNewOneIsTaken)
{
    enterSimple(true);
    SharedState &s = app.state;
    s.amt403b = 700; // 18,200 a year, above the 16,500
    set_text(future(), QStringLiteral("txt403bamt"), QStringLiteral("700.00"));
    ModalAnswerer ans;
    QString title;
    ans.expect(QStringLiteral("FrmPopAmt"), [&](QDialog *d) {
        title = s.poptitle;
        ModalAnswerer::typeInto(d, QStringLiteral("txtpopamt"), QStringLiteral("600"));
        ModalAnswerer::click(d, QStringLiteral("cmdpopok"));
    });
    clickOn(future(), QStringLiteral("Cmdnewwork"));
    ASSERT_TRUE(settle([&] { return ans.done(); }));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(ans.problems.isEmpty()) << problems(ans).toStdString();
    ASSERT_EQ(app.messages.errors.size(), 1);
    EXPECT_TRUE(app.messages.errors[0].endsWith(
        QStringLiteral("Please re-enter your 403(b) contribution.")));
    EXPECT_TRUE(title.contains(QStringLiteral("403(b)"))) << title.toStdString();
    EXPECT_EQ(s.amt403b, 600);
    EXPECT_EQ(box("txt403bamt"), QStringLiteral("600.00"));
    EXPECT_FALSE(app.pages.isLoaded(QStringLiteral("frmnow")));
    // The entry done, the focus is on Next, as after any 403(b) entry; Next now goes on.
    EXPECT_EQ(logical(future()), QStringLiteral("Cmdnewwork"));
    app.messages.clear();
    clickOn(future(), QStringLiteral("Cmdnewwork"));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(app.messages.all.isEmpty()) << app.messages.all.join(u'\n').toStdString();
    EXPECT_TRUE(app.pages.isLoaded(QStringLiteral("frmnow")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Max403b,
    ::testing::Values(
        Max403bCase{"15,000.18 a year passes under 50", QDate(1970, 1, 1), 15000, 576.93, nullptr},
        Max403bCase{"15,000.44 a year is refused", QDate(1970, 1, 1), 15000, 576.94, "$15,000.00"},
        Max403bCase{"no date of birth: the regular maximum", QDate(), 15000, 576.94, "$15,000.00"},
        Max403bCase{"50 this year: the age-50 maximum", QDate(1961, 12, 31), 20000, 769.23,
                    nullptr},
        Max403bCase{"above the age-50 maximum", QDate(1961, 12, 31), 20000, 769.24, "$20,000.00"},
        // The maximum stored earlier is another one: the message names the one tested.
        Max403bCase{"message names the maximum tested", QDate(1961, 1, 1), 15000, 800,
                    "$20,000.00"}));

TEST_F(FrmFutureTest, DeductionsAboveTheGrossPayStopNext)
{
    enterSimple();
    app.state.pension = 1900; // with the commuter 100 and the plan, above the 2,000
    clickOn(future(), QStringLiteral("Cmdnewwork"));
    ASSERT_TRUE(settle());
    ASSERT_EQ(app.messages.errors.size(), 1);
    EXPECT_TRUE(app.messages.errors[0].startsWith(QStringLiteral("The sum of your ")));
    EXPECT_FALSE(app.pages.isLoaded(QStringLiteral("frmnow")));
}

TEST_F(FrmFutureTest, ATypedPensionOrCommuterAmountIsCleanedOnceWhenItsBoxIsLeft)
{
    enterSimple();
    FrmFuture *page = future();
    auto type = [&](const QString &name, const QString &text) {
        auto *edit = need<QLineEdit>(page, name);
        clickOn(page, name);
        ASSERT_TRUE(settle());
        edit->selectAll();
        QTest::keyClicks(edit, text);
    };
    // Typed, then left for the other box: its sign goes and it is stored.
    type(QStringLiteral("txtCommute"), QStringLiteral("-30"));
    clickOn(page, QStringLiteral("txtpension"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(box("txtCommute"), QStringLiteral("30"));
    EXPECT_EQ(app.state.commute, 30);
    EXPECT_DOUBLE_EQ(app.state.velamt, 98.5); // 5 % of 2,000 less 30

    type(QStringLiteral("txtpension"), QStringLiteral("abc"));
    clickOn(page, QStringLiteral("txtCommute"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(box("txtpension"), QStringLiteral("0.00"));
    EXPECT_EQ(app.state.pension, 0);

    // Left without a key typed: nothing runs, whatever the box holds.
    set_text(page, QStringLiteral("txtCommute"), QStringLiteral("-7"));
    clickOn(page, QStringLiteral("txtpension"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(box("txtCommute"), QStringLiteral("-7"));
    EXPECT_EQ(app.state.commute, 30);
    EXPECT_TRUE(app.messages.all.isEmpty()) << app.messages.all.join(u'\n').toStdString();
}

TEST_F(FrmFutureTest, AClickOrAKeyOnAPlanBoxOffersThePlanSelectionOnce)
{
    enterSimple();
    FrmFuture *page = future();
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmselPlan"), answerPlans(QStringLiteral("00000")));
        clickOn(page, QStringLiteral("chkplan"), 1);
        ASSERT_TRUE(settle([&] { return ans.done(); }));
        EXPECT_TRUE(ans.problems.isEmpty()) << problems(ans).toStdString();
    }
    // The plan flags come back into the boxes, whatever the click did to the box.
    EXPECT_TRUE(need<QCheckBox>(page, "chkplan", 0)->isChecked());
    EXPECT_FALSE(need<QCheckBox>(page, "chkplan", 1)->isChecked());
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmselPlan"), answerPlans(QStringLiteral("00000")));
        // Back from the plan box into the last plan check box (403(b)), then any key on it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        ASSERT_TRUE(settle());
        ASSERT_EQ(logical(page), QStringLiteral("chkplan_2"));
        EXPECT_EQ(ans.remaining(), 1) << "the focus alone offers nothing";
        QTest::keyClick(need<QWidget>(page, "chkplan", 2), Qt::Key_A);
        ASSERT_TRUE(settle([&] { return ans.done(); }));
        EXPECT_TRUE(ans.problems.isEmpty()) << problems(ans).toStdString();
    }
    EXPECT_EQ(app.state.selplan, QStringLiteral("10000"));
}

TEST_F(FrmFutureTest, APlanAboveTheMaximumAsksForTheDateOfBirthAndShowsIt)
{
    ModalAnswerer ans;
    expectPaystub(ans);
    ans.expect(QStringLiteral("frmselPlan"), answerPlans(QStringLiteral("10000")))
        .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("50")))
        .expect(QStringLiteral("frmbirthdate"), answerBirth(QStringLiteral("01151970")));
    Page *page = open(QStringLiteral("frmfuture"));
    ASSERT_TRUE(settle([&] { return ans.done(); }, 20000)) << problems(ans).toStdString();
    EXPECT_TRUE(ans.problems.isEmpty()) << problems(ans).toStdString();
    // 50 % of 1,900 is 24,700 a year: above 16,500, so the plan is cleared.
    EXPECT_EQ(app.state.birthdate, QDate(1970, 1, 15));
    EXPECT_EQ(text_of(page, "txtbirth"), QStringLiteral("01/15/1970"));
    EXPECT_TRUE(need<QWidget>(page, "frambirth")->isVisibleTo(page));
    EXPECT_EQ(app.state.velrate, 0);
    ASSERT_EQ(app.messages.errors.size(), 1);
    EXPECT_TRUE(app.messages.errors[0].contains(QStringLiteral("$16,500.00")));
}

TEST_F(FrmFutureTest, HelpOpensAtThePagesTopicAndCloseEndsTheProjection)
{
    enterSimple();
    clickOn(future(), QStringLiteral("cmdhelp"));
    ASSERT_TRUE(settle());
    ASSERT_EQ(app.help.requests.size(), 1);
    EXPECT_EQ(app.help.requests[0].page, QStringLiteral("frmfuture"));
    EXPECT_EQ(app.help.requests[0].context, 0); // the page's own topic, by its name

    clickOn(future(), QStringLiteral("Cmdnewclose"));
    ASSERT_TRUE(settle());
    TestApp::flushDeletes();
    EXPECT_EQ(app.pages.loadedNames(), QStringList{QStringLiteral("frmnewmn")});
}

} // namespace
