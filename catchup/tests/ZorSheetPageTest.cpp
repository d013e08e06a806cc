#include "catchup/FrmZorSheet.h"
#include "catchup/ZorLayouts.h"
#include "catchup/tests/CatchupFixture.h"
#include "data/Database.h"
#include "data/tests/ScheduleReportRecord.h"
#include "engine/CatchupStore.h"
#include "engine/Numbers.h"
#include "testsupport/CaseNames.h"

#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextLayout>
#include <map>

namespace
{

const QString kPage = QStringLiteral("frmzorsheet");

// Biweekly from the pay date of 14 January 2011, today 15 June 2011: the first date offered is
// 15 July 2011 (1 July lies within 20 days); a first election's dates run to the end of 2013:
// 13 in 2011, 26 in 2012 and 26 in 2013.
// A first election of this year with `zortotal` allowed.
class ZorSheetPage : public CatchupFixture
{
  protected:
    explicit ZorSheetPage(QDate today = QDate(2011, 6, 15), double zortotal = 10000,
                          int nperiods = 26)
        : CatchupFixture(today), m_zortotal(zortotal), m_nperiods(nperiods)
    {
    }

    void SetUp() override
    {
        CatchupFixture::SetUp();
        SharedState &s = app->state;
        s.nperiods = m_nperiods;
        s.zortotal = m_zortotal;
        s.zorstartyr = app->clock.today().year();
        s.zorstatus = 0;
    }

    FrmZorSheet *page() { return qobject_cast<FrmZorSheet *>(app->pages.page(kPage)); }

    QList<ZorSheetRow> rows() { return app->db.catchup().schedule(); }

    // Whole cents as the messages show money: "$46,153.85".
    static QString dollarsText(qint64 cents)
    {
        QString whole = QString::number(cents / 100);
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, u',');
        return QStringLiteral("$%1.%2").arg(whole).arg(cents % 100, 2, 10, QChar(u'0'));
    }

    // Leaves whatever box has the focus for the Help button's neighbour, the total box.
    void leaveTo(const QString &name) { focus(name); }

    // The ways to Next a user has: a click on the button or on its picture, and Enter on the
    // button once the focus is on it.
    static constexpr const char *kNextWays[] = {"Cmdnewnext", "picnext", "Enter"};
    void next(const char *way)
    {
        if (QByteArray(way) != "Enter") {
            click(QString::fromLatin1(way));
            return;
        }
        QWidget *button = control(QStringLiteral("Cmdnewnext"));
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(settle());
        ASSERT_EQ(focused(), QStringLiteral("Cmdnewnext"));
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_TRUE(settle());
        TestApp::flushDeletes();
    }

    // Both pages unloaded, for the next round of a table.
    void unloadBoth()
    {
        app->pages.unload(QStringLiteral("frmzorsheet1"));
        app->pages.unload(kPage);
        TestApp::flushDeletes();
    }

  private:
    double m_zortotal;
    int m_nperiods;
};

TEST_F(ZorSheetPage, FirstElectionOpensWithTheWholeAllowanceOverEveryDateLeft)
{
    open(kPage);
    shoot(QStringLiteral("frmzorsheet.png"));
    const SharedState &s = app->state;
    EXPECT_EQ(text(QStringLiteral("lblunder")), QStringLiteral("10000.00"));
    EXPECT_EQ(text(QStringLiteral("txtalready")), QStringLiteral("0.00"));
    EXPECT_FALSE(control(QStringLiteral("txtalready"))->isEnabled());
    EXPECT_FALSE(control(QStringLiteral("lblzoryr"), 0)->isVisible());
    EXPECT_FALSE(control(QStringLiteral("lblzoryr"), 1)->isVisible());
    EXPECT_EQ(text(QStringLiteral("txtzortotal")), QStringLiteral("10000.00"));
    EXPECT_EQ(text(QStringLiteral("cmbretire")), QStringLiteral("2035"));
    EXPECT_EQ(items(QStringLiteral("cmbretire")).first(), QStringLiteral("2011"));
    EXPECT_EQ(items(QStringLiteral("cmbretire")).last(), QStringLiteral("2070"));
    EXPECT_EQ(text(QStringLiteral("age")), QStringLiteral("65"));
    EXPECT_EQ(s.retireage, 65);
    EXPECT_EQ(text(QStringLiteral("cmbzorstart")), QStringLiteral("7/15/2011"));
    EXPECT_EQ(items(QStringLiteral("cmbzorstart")).size(), 65);
    EXPECT_EQ(items(QStringLiteral("cmbzorstart")).last(), QStringLiteral("12/27/2013"));
    EXPECT_EQ(s.zorstartdate, QDate(2011, 7, 15));
    EXPECT_EQ(s.basepaydate, QDate(2011, 1, 14));
    EXPECT_EQ(page()->maxperiod(), 65);
    EXPECT_EQ(text(QStringLiteral("cmbpayperiod")), QStringLiteral("65"));
    EXPECT_EQ(items(QStringLiteral("cmbpayperiod")).size(), 65);
    EXPECT_EQ(s.zorcount, 65);
    EXPECT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("153.85"));
    EXPECT_NEAR(s.zorperamt, 10000.0 / 65, 1e-9);
    EXPECT_DOUBLE_EQ(s.zorcontrib, 10000);
    EXPECT_TRUE(control(QStringLiteral("Cmdnewnext"))->isEnabled());
    EXPECT_TRUE(app->messages.all.isEmpty()) << app->messages.all.join('|').toStdString();
    EXPECT_EQ(
        text(QStringLiteral("lblzor"), 13),
        QStringLiteral("Amount previously contributed to ZOR during your three year period:"));
    EXPECT_EQ(text(QStringLiteral("lblzorstart")),
              QStringLiteral("ZOR deduction commencement date:   "));
    EXPECT_EQ(text(QStringLiteral("lblpaypop")), zorsheet_note(4));
    EXPECT_TRUE(text(QStringLiteral("lblpaypop"))
                    .contains(QStringLiteral("\"ZOR deduction commencement  date\"")));
}

TEST_F(ZorSheetPage, EarlierElectionAsksWhatWasContributedAndNarrowsTheWindow)
{
    app->state.zorstartyr = 2010;
    app->state.zorstatus = 1;
    open(kPage);
    EXPECT_TRUE(control(QStringLiteral("txtalready"))->isEnabled());
    EXPECT_TRUE(control(QStringLiteral("lblzoryr"), 1)->isVisible());
    EXPECT_EQ(text(QStringLiteral("lblzoryr"), 1), QStringLiteral("2010"));
    EXPECT_EQ(page()->maxperiod(), 39) << "the window ends with 2012";
    EXPECT_EQ(items(QStringLiteral("cmbzorstart")).last(), QStringLiteral("12/28/2012"));

    leaveTo(QStringLiteral("txtzortotal"));
    EXPECT_EQ(app->messages.errors, QStringList{QStringLiteral(
                                        "Please input the amount previously contributed to ZOR.")});
    EXPECT_EQ(focused(), QStringLiteral("txtalready"));

    app->messages.clear();
    type(QStringLiteral("txtalready"), QStringLiteral("2500"));
    leaveTo(QStringLiteral("txtzortotal"));
    EXPECT_EQ(text(QStringLiteral("txtalready")), QStringLiteral("2500.00"));
    EXPECT_EQ(text(QStringLiteral("txtzortotal")), QStringLiteral("7500.00"));
    EXPECT_DOUBLE_EQ(app->state.zorcontrib, 7500);
    EXPECT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("192.31"));

    type(QStringLiteral("txtalready"), QStringLiteral("10000"));
    leaveTo(QStringLiteral("txtzortotal"));
    EXPECT_EQ(app->messages.errors, QStringList{QStringLiteral("The data is invalid.")});
    EXPECT_EQ(text(QStringLiteral("txtalready")), QStringLiteral("0.00"));
    EXPECT_EQ(text(QStringLiteral("txtzortotal")), QStringLiteral("10000.00"));
}

// An earlier election with nothing deducted under catch-up so far: 0 is the answer, and every
// way to Next takes it, the box left at 0 on the way included.
TEST_F(ZorSheetPage, NothingContributedYetIsAnAnswerEveryWayToNextTakes)
{
    app->state.zorstartyr = 2010;
    app->state.zorstatus = 1;
    const char *ways[] = {"Cmdnewnext", "picnext", "Enter", "Enter in the box"};
    for (const char *way : ways) {
        SCOPED_TRACE(way);
        unloadBoth();
        open(kPage);
        ASSERT_EQ(focused(), QStringLiteral("txtalready"));
        ASSERT_EQ(text(QStringLiteral("txtalready")), QStringLiteral("0.00"));
        app->messages.clear();
        if (QByteArray(way) == "Enter in the box") {
            // Enter moves on to Next without a word; Enter there goes on.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ASSERT_TRUE(settle());
            EXPECT_EQ(focused(), QStringLiteral("Cmdnewnext"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ASSERT_TRUE(settle());
            TestApp::flushDeletes();
        } else {
            next(way);
        }
        EXPECT_TRUE(app->messages.errors.isEmpty()) << app->messages.errors.join('|').toStdString();
        ASSERT_EQ(app->pages.top(), app->pages.page(QStringLiteral("frmzorsheet1")));
        EXPECT_EQ(app->state.zordone, 1);
        EXPECT_DOUBLE_EQ(app->state.zorcontrib, 10000) << "nothing taken off the allowance";
        EXPECT_EQ(app->state.zorcount, 39);
        double sum = 0;
        for (const ZorSheetRow &row : rows())
            sum += row.payamount;
        EXPECT_NEAR(sum, 10000, 0.005);
    }
}

// Leaving the box at 0 for another box reminds the user of it and brings the focus back, once
// a visit: leaving it again at 0 is the answer, and the user goes where they went.
TEST_F(ZorSheetPage, LeavingNothingContributedForAnotherBoxRemindsOnceAVisit)
{
    app->state.zorstartyr = 2010;
    app->state.zorstatus = 1;
    open(kPage);
    const QString ask = QStringLiteral("Please input the amount previously contributed to ZOR.");
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        if (visit == 1) focus(QStringLiteral("txtalready"));
        ASSERT_EQ(focused(), QStringLiteral("txtalready"));
        app->messages.clear();
        tab();
        EXPECT_EQ(app->messages.errors, QStringList{ask});
        EXPECT_EQ(focused(), QStringLiteral("txtalready"));
        EXPECT_EQ(text(QStringLiteral("txtzortotal")), QStringLiteral("10000.00"));
        app->messages.clear();
        leaveTo(QStringLiteral("txtzortotal"));
        EXPECT_TRUE(app->messages.errors.isEmpty()) << app->messages.errors.join('|').toStdString();
        EXPECT_EQ(focused(), QStringLiteral("txtzortotal"));
        EXPECT_EQ(text(QStringLiteral("txtalready")), QStringLiteral("0.00"));
    }
}

// Close and Help act at the first click and tell nothing of the box or list they leave: the
// user is leaving the page or asking about it. Next still judges the page as it shows.
TEST_F(ZorSheetPage, CloseAndHelpActAtTheFirstClickFromABoxAtFault)
{
    app->state.zorstartyr = 2010;
    struct Case {
        const char *box;
        const char *typed; // nullptr: the box as the page opens
    };
    const Case cases[] = {{"txtalready", nullptr}, {"txtalready", "10000"}, {"txtzortotal", "abc"},
                          {"cmbpayperiod", "abc"}, {"cmbzorstart", "abc"},  {"txtzoramt", "0"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " " << (c.typed ? c.typed : "as opened"));
        // The amount already contributed at 0 asks for it in an election still running; the
        // other boxes are reached without that reminder on the way.
        app->state.zorstatus = QByteArray(c.box) == "txtalready" ? 1 : 0;
        unloadBoth();
        open(kPage);
        const QString box = QString::fromLatin1(c.box);
        if (c.typed)
            type(box, QString::fromLatin1(c.typed));
        else
            focus(box);
        app->messages.clear();
        app->help.clear();
        click(QStringLiteral("cmdhelp"));
        EXPECT_EQ(app->help.requests.size(), 1);
        EXPECT_TRUE(app->messages.errors.isEmpty()) << app->messages.errors.join('|').toStdString();
        if (c.typed) {
            EXPECT_EQ(text(box), QString::fromLatin1(c.typed)) << "nothing is undone";
        }

        focus(box);
        app->messages.clear();
        click(QStringLiteral("cmdclose"));
        EXPECT_TRUE(app->messages.errors.isEmpty()) << app->messages.errors.join('|').toStdString();
        EXPECT_FALSE(app->pages.isLoaded(kPage));
        EXPECT_EQ(app->pages.top(), app->pages.page(QStringLiteral("frmnewmn")));
    }
}

TEST_F(ZorSheetPage, RetirementThisYearIsRefusedOnceAndAnEarlyOneShortensTheDates)
{
    open(kPage);
    focus(QStringLiteral("cmbretire"));
    choose(QStringLiteral("cmbretire"), QStringLiteral("2011"));
    EXPECT_EQ(app->messages.errors,
              QStringList{QStringLiteral("As per IRS regulations, you may not contribute to ZOR in "
                                         "the same year that you retire.")});
    EXPECT_FALSE(control(QStringLiteral("cmbzorstart"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("txtzoramt"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("Cmdnewnext"))->isEnabled());
    EXPECT_EQ(app->state.retireage, 65) << "the age stays";
    choose(QStringLiteral("cmbretire"), QStringLiteral("2011"));
    EXPECT_EQ(app->messages.errors.size(), 1) << "no second message while it stands";

    choose(QStringLiteral("cmbretire"), QStringLiteral("2012"));
    EXPECT_TRUE(control(QStringLiteral("cmbzorstart"))->isVisible());
    EXPECT_TRUE(control(QStringLiteral("Cmdnewnext"))->isEnabled());
    EXPECT_EQ(app->state.retireage, 42);
    EXPECT_EQ(text(QStringLiteral("age")), QStringLiteral("42"));
    EXPECT_EQ(page()->maxperiod(), 13) << "nothing in the retirement year";
    EXPECT_EQ(items(QStringLiteral("cmbzorstart")).last(), QStringLiteral("12/30/2011"));
}

// The list keeps the focus through the message and every choice after it: a year that can be
// taken re-arms the refusal, so this year chosen again is refused again, boxes hidden and Next
// off, not silently shown as if taken.
TEST_F(ZorSheetPage, RetirementThisYearAfterAnAcceptedYearIsRefusedAgain)
{
    open(kPage);
    focus(QStringLiteral("cmbretire"));
    const QString refusal = QStringLiteral(
        "As per IRS regulations, you may not contribute to ZOR in the same year that you retire.");
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        choose(QStringLiteral("cmbretire"), QStringLiteral("2011"));
        EXPECT_EQ(app->messages.errors.size(), round);
        EXPECT_EQ(app->messages.errors.value(round - 1), refusal);
        EXPECT_FALSE(control(QStringLiteral("cmbzorstart"))->isVisible());
        EXPECT_FALSE(control(QStringLiteral("cmbpayperiod"))->isVisible());
        EXPECT_FALSE(control(QStringLiteral("Cmdnewnext"))->isEnabled());
        EXPECT_FALSE(control(QStringLiteral("picnext"))->isVisible());
        EXPECT_EQ(focused(), QStringLiteral("cmbretire"));
        choose(QStringLiteral("cmbretire"), QStringLiteral("2013"));
        EXPECT_TRUE(control(QStringLiteral("cmbzorstart"))->isVisible());
        EXPECT_TRUE(control(QStringLiteral("Cmdnewnext"))->isEnabled());
        EXPECT_EQ(app->state.retireage, 43);
    }
}

TEST_F(ZorSheetPage, RefusedFirstDateGivesBackTheLastOneAccepted)
{
    open(kPage);
    focus(QStringLiteral("cmbzorstart"));
    choose(QStringLiteral("cmbzorstart"), QStringLiteral("1/13/2012"));
    EXPECT_EQ(app->state.zorstartdate, QDate(2012, 1, 13));
    EXPECT_EQ(page()->maxperiod(), 52);
    EXPECT_EQ(text(QStringLiteral("cmbpayperiod")), QStringLiteral("52"));
    EXPECT_EQ(focused(), QStringLiteral("cmbpayperiod"));
    EXPECT_TRUE(app->messages.all.isEmpty());

    focus(QStringLiteral("cmbzorstart"));
    choose(QStringLiteral("cmbzorstart"), QStringLiteral("1/11/2013"));
    EXPECT_EQ(
        app->messages.errors,
        QStringList{QStringLiteral(
            "Select a ZOR deduction commencement date no later than 1 year into the future.")});
    EXPECT_EQ(app->state.zorstartdate, QDate(2012, 1, 13));
    EXPECT_EQ(text(QStringLiteral("cmbzorstart")), QStringLiteral("1/13/2012"));
    EXPECT_EQ(page()->maxperiod(), 52);

    // Typed: a date off the pay cycle is refused too and the accepted one put back; a text
    // that is no date is refused where it stands, the accepted date still in use.
    app->messages.clear();
    type(QStringLiteral("cmbzorstart"), QStringLiteral("2/11/2012"));
    focus(QStringLiteral("txtzoramt"));
    EXPECT_EQ(app->messages.errors.size(), 1);
    EXPECT_EQ(text(QStringLiteral("cmbzorstart")), QStringLiteral("1/13/2012"));
    app->messages.clear();
    type(QStringLiteral("cmbzorstart"), QStringLiteral("13/45/2011"));
    focus(QStringLiteral("txtzoramt"));
    EXPECT_EQ(app->messages.errors,
              QStringList{QStringLiteral("Please select a paydate from the pull down menu.")});
    EXPECT_EQ(text(QStringLiteral("cmbzorstart")), QStringLiteral("13/45/2011"));
    EXPECT_EQ(focused(), QStringLiteral("cmbzorstart"));
    EXPECT_EQ(app->state.zorstartdate, QDate(2012, 1, 13));
    // A typed date of the list takes effect at once.
    type(QStringLiteral("cmbzorstart"), QStringLiteral("7/29/2011"));
    focus(QStringLiteral("txtzoramt"));
    EXPECT_EQ(app->state.zorstartdate, QDate(2011, 7, 29));
    EXPECT_EQ(page()->maxperiod(), 64);
}

TEST_F(ZorSheetPage, NumberOfDeductionsIsAWholeNumberUpToTheMost)
{
    open(kPage);
    struct Case {
        const char *typed;
        bool refused;
        const char *shown;
        const char *amount;
    };
    const Case cases[] = {
        {"0", true, "0", "153.85"},     {"66", true, "66", "153.85"},
        {"2.5", true, "2.5", "153.85"}, {"abc", true, "abc", "153.85"},
        {"10", false, "10", "1000.00"}, {"65", false, "65", "153.85"},
    };
    for (const Case &c : cases) {
        app->messages.clear();
        type(QStringLiteral("cmbpayperiod"), QString::fromLatin1(c.typed));
        leaveTo(QStringLiteral("txtzortotal"));
        EXPECT_EQ(app->messages.errors.size(), c.refused ? 1 : 0) << c.typed;
        if (c.refused) {
            EXPECT_EQ(app->messages.errors.value(0), QStringLiteral("Invalid pay periods."))
                << c.typed;
            EXPECT_EQ(focused(), QStringLiteral("cmbpayperiod")) << c.typed;
        }
        EXPECT_EQ(text(QStringLiteral("cmbpayperiod")), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(text(QStringLiteral("txtzoramt")), QString::fromLatin1(c.amount)) << c.typed;
    }
}

TEST_F(ZorSheetPage, TypedAmountPerPayPeriodSetsTheCountOrShrinksTheTotal)
{
    open(kPage);
    type(QStringLiteral("txtzoramt"), QStringLiteral("500"));
    leaveTo(QStringLiteral("txtzortotal"));
    EXPECT_EQ(text(QStringLiteral("cmbpayperiod")), QStringLiteral("20"));
    EXPECT_EQ(app->state.zorcount, 20);
    EXPECT_EQ(text(QStringLiteral("txtzortotal")), QStringLiteral("10000.00"));

    // 10,000 at 333.33 needs 31 deductions, more than the 20 chosen: the total shrinks.
    type(QStringLiteral("txtzoramt"), QStringLiteral("333.33"));
    focus(QStringLiteral("cmbretire"));
    EXPECT_EQ(app->state.zorcount, 20);
    EXPECT_EQ(text(QStringLiteral("txtzortotal")), QStringLiteral("6666.60"));
    EXPECT_DOUBLE_EQ(app->state.zorcontrib, 6666.60);

    type(QStringLiteral("txtzoramt"), QStringLiteral("1000"));
    focus(QStringLiteral("cmbretire"));
    EXPECT_EQ(text(QStringLiteral("cmbpayperiod")), QStringLiteral("7")) << "6,666.60 over 1,000";
    EXPECT_EQ(text(QStringLiteral("txtzortotal")), QStringLiteral("6666.60"));

    type(QStringLiteral("txtzoramt"), QStringLiteral("100"));
    focus(QStringLiteral("cmbretire"));
    EXPECT_EQ(text(QStringLiteral("txtzortotal")), QStringLiteral("700.00"))
        << "7 deductions of 100";

    app->messages.clear();
    type(QStringLiteral("txtzoramt"), QStringLiteral("0.004"));
    focus(QStringLiteral("cmbretire"));
    EXPECT_EQ(app->messages.errors, QStringList{QStringLiteral("The data is invalid.")});
    // Refused where it stands, for the user to mend; the amount in use stays.
    EXPECT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("0.004"));
    EXPECT_EQ(focused(), QStringLiteral("txtzoramt"));
    EXPECT_DOUBLE_EQ(app->state.zorperamt, 100);
}

TEST_F(ZorSheetPage, TotalIsHeldToTheAllowance)
{
    open(kPage);
    struct Case {
        const char *typed;
        const char *shown;
        bool refused;
    };
    const Case cases[] = {{"90000", "10000.00", false},
                          {"-9000", "9000", false},
                          {"abc", "abc", true},
                          {"0", "0", true}};
    for (const Case &c : cases) {
        app->messages.clear();
        type(QStringLiteral("txtzortotal"), QString::fromLatin1(c.typed));
        focus(QStringLiteral("cmbretire"));
        EXPECT_EQ(text(QStringLiteral("txtzortotal")), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(app->messages.errors.size(), c.refused ? 1 : 0) << c.typed;
    }
    EXPECT_EQ(focused(), QStringLiteral("txtzortotal"));
    EXPECT_DOUBLE_EQ(app->state.zorcontrib, 0);
    EXPECT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("0.00"));
}

// Whatever is typed into the total, the number of deductions or the first date, the page
// either takes it (and shows what it took) or says so with the box's message and the focus back
// in the box, keeping the text; Next then builds nothing from figures the page does not show.
TEST_F(ZorSheetPage, TypedTextIsTakenAsShownOrRefusedAndNextBuildsOnlyWhatIsShown)
{
    const QString invalid = QStringLiteral("The data is invalid.");
    const QString periods = QStringLiteral("Invalid pay periods.");
    const QString pickDate = QStringLiteral("Please select a paydate from the pull down menu.");
    struct Case {
        const char *box;
        const char *typed;
        QString message; // empty: taken
        const char *shown;
    };
    // A case that is taken shows the worksheet: the page is opened afresh after it.
    const Case cases[] = {
        {"txtzortotal", "abc", invalid, "abc"},
        {"txtzortotal", "NaN", invalid, "NaN"},
        {"txtzortotal", "$300", invalid, "$300"},
        {"txtzortotal", "1e308", {}, "10000.00"}, // above the allowance: held to it
        {"txtzortotal", "1e999", {}, "10000.00"},
        {"txtzortotal", "99999999999", {}, "10000.00"},
        {"cmbpayperiod", "abc", periods, "abc"},
        {"cmbpayperiod", "NaN", periods, "NaN"},
        {"cmbpayperiod", "$300", periods, "$300"},
        {"cmbpayperiod", "1e308", periods, "1e308"},
        {"cmbpayperiod", "99999999999", periods, "99999999999"},
        {"cmbzorstart", "abc", pickDate, "abc"},
        {"cmbzorstart", "NaN", pickDate, "NaN"},
        {"cmbzorstart", "$300", pickDate, "$300"},
        {"cmbzorstart", "1e308", pickDate, "1e308"},
        {"cmbzorstart", "99999999999", pickDate, "99999999999"},
    };
    // The figures each case starts from (and a refused case is mended back to), different from
    // the page's first ones so that a schedule built from those would show: 1,000 in four
    // deductions of 250 from 15 July 2011.
    const std::map<QString, QString> mended{
        {"txtzortotal", "1000"}, {"cmbpayperiod", "4"}, {"cmbzorstart", "7/15/2011"}};
    const auto start = [&] {
        app->pages.unload(QStringLiteral("frmzorsheet1"));
        app->pages.unload(kPage);
        TestApp::flushDeletes();
        open(kPage);
        type(QStringLiteral("txtzortotal"), QStringLiteral("1000"));
        type(QStringLiteral("cmbpayperiod"), QStringLiteral("4"));
        focus(QStringLiteral("txtzortotal"));
        ASSERT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("250.00"));
    };
    start();
    int n = 0;
    for (const Case &c : cases) {
        const QString box = QString::fromLatin1(c.box);
        const QString next = ++n % 2 ? QStringLiteral("Cmdnewnext") : QStringLiteral("picnext");
        SCOPED_TRACE(testing::Message() << c.box << " " << c.typed << " " << next.toStdString());
        app->db.catchup().rebuild_schedule({});
        app->messages.clear();

        type(box, QString::fromLatin1(c.typed));
        focus(box == u"txtzortotal" ? QStringLiteral("txtzoramt") : QStringLiteral("txtzortotal"));
        EXPECT_EQ(text(box), QString::fromLatin1(c.shown));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(app->messages.errors.isEmpty())
                << app->messages.errors.join('|').toStdString();
        } else {
            EXPECT_EQ(app->messages.errors, QStringList{c.message});
            EXPECT_EQ(focused(), box);
        }

        app->messages.clear();
        click(next);
        if (c.message.isEmpty()) {
            // Taken: the schedule is the total the box shows, at the amount shown.
            ASSERT_EQ(app->pages.top(), app->pages.page(QStringLiteral("frmzorsheet1")));
            qint64 cents = 0;
            for (const ZorSheetRow &row : rows())
                cents += qRound64(row.payamount * 100);
            Page *entry = app->pages.page(kPage);
            EXPECT_EQ(cents,
                      qRound64(text_of(entry, QStringLiteral("txtzortotal")).toDouble() * 100));
            EXPECT_DOUBLE_EQ(rows().value(0).payamount,
                             text_of(entry, QStringLiteral("txtzoramt")).toDouble());
            start();
            continue;
        }
        EXPECT_FALSE(app->pages.isLoaded(QStringLiteral("frmzorsheet1")));
        EXPECT_EQ(app->state.zordone, 0);
        EXPECT_TRUE(rows().isEmpty()) << rows().size() << " rows built from other figures";
        ASSERT_FALSE(app->messages.errors.isEmpty());
        for (const QString &m : app->messages.errors)
            EXPECT_EQ(m, c.message);
        EXPECT_EQ(focused(), box);
        EXPECT_EQ(text(box), QString::fromLatin1(c.shown)) << "what was typed is kept";
        // Mended, the page takes it again.
        app->messages.clear();
        type(box, mended.at(box));
        focus(QStringLiteral("txtzoramt"));
        EXPECT_TRUE(app->messages.errors.isEmpty()) << app->messages.errors.join('|').toStdString();
        EXPECT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("250.00"));
    }
}

// Next clicked straight from a box holding a refused text: leaving the box and Next find the same
// fault, and the user is told it once, not once for each.
TEST_F(ZorSheetPage, NextFromABoxHoldingARefusedTextTellsTheFaultOnce)
{
    struct Case {
        const char *box;
        const char *typed;
        const char *message;
    };
    const Case cases[] = {
        {"txtzortotal", "NaN", "The data is invalid."},
        {"txtzortotal", "abc", "The data is invalid."},
        {"txtzortotal", "0", "The data is invalid."},
        {"cmbpayperiod", "abc", "Invalid pay periods."},
        {"cmbzorstart", "abc", "Please select a paydate from the pull down menu."},
    };
    for (const Case &c : cases) {
        for (const char *next : {"Cmdnewnext", "picnext"}) {
            SCOPED_TRACE(testing::Message() << c.box << " " << c.typed << " " << next);
            app->pages.unload(QStringLiteral("frmzorsheet1"));
            app->pages.unload(kPage);
            TestApp::flushDeletes();
            open(kPage);
            const QString box = QString::fromLatin1(c.box);
            type(box, QString::fromLatin1(c.typed));
            app->messages.clear();
            click(QString::fromLatin1(next));
            EXPECT_EQ(app->messages.errors, QStringList{QString::fromLatin1(c.message)});
            EXPECT_EQ(focused(), box);
            EXPECT_FALSE(app->pages.isLoaded(QStringLiteral("frmzorsheet1")));
            EXPECT_EQ(text(box), QString::fromLatin1(c.typed)) << "what was typed is kept";
        }
    }
}

// With the file deleted under the page, Next cannot lay the deductions out: the fault is told
// once, in the words every page uses for it, and the page stays with what was entered.
TEST_F(ZorSheetPage, NextWithTheFileGoneTellsItAndThePageStays)
{
    for (const char *next : {"Cmdnewnext", "picnext"}) {
        SCOPED_TRACE(next);
        app->pages.unload(kPage);
        TestApp::flushDeletes();
        open(kPage);
        type(QStringLiteral("txtzortotal"), QStringLiteral("1000"));
        focus(QStringLiteral("cmbretire"));
        app->messages.clear();
        ASSERT_NO_FATAL_FAILURE(takeFileAway());
        click(QString::fromLatin1(next));
        ASSERT_NO_FATAL_FAILURE(expectOneFileGoneMessage());
        EXPECT_EQ(app->pages.top(), app->pages.page(kPage));
        EXPECT_FALSE(app->pages.isLoaded(QStringLiteral("frmzorsheet1")));
        EXPECT_EQ(app->state.zordone, 0);
        EXPECT_EQ(text(QStringLiteral("txtzortotal")), QStringLiteral("1000"));
        ASSERT_NO_FATAL_FAILURE(putFileBack());
    }
}

TEST_F(ZorSheetPage, PaycheckPathCapsTheAmountAtTheDesiredNetPay)
{
    app->state.nwhichnew = 2;
    app->state.newnet = 100;
    open(kPage);
    // Leaving the total: 10,000 over 65 is 153.85 a pay period, above the desired net pay.
    focus(QStringLiteral("txtzoramt"));
    const QString cap = QStringLiteral("The ZOR dollar amount can't exceed your paycheck.");
    EXPECT_EQ(app->messages.errors, QStringList{cap});
    EXPECT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("100.00"));
    EXPECT_EQ(text(QStringLiteral("txtzortotal")), QStringLiteral("6500.00"));
    EXPECT_DOUBLE_EQ(app->state.zorcontrib, 6500);
    EXPECT_EQ(focused(), QStringLiteral("txtzortotal"));

    // A typed amount above it is capped too, and the focus goes back to it.
    app->messages.clear();
    type(QStringLiteral("txtzoramt"), QStringLiteral("150"));
    focus(QStringLiteral("cmbretire"));
    EXPECT_EQ(app->messages.errors, QStringList{cap});
    EXPECT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("100.00"));
    EXPECT_EQ(focused(), QStringLiteral("txtzoramt"));
    EXPECT_DOUBLE_EQ(app->state.zorperamt, 100);
}

// 416.00 allowed in an election of 2012, 368.88 already contributed: 47.12 left. On the road
// from the paycheck comparison with a desired net pay of 28.37, 37 a pay period is 2
// deductions, above the paycheck: the cap holds the total to the 47.12 left (2 x 28.37 would be
// 56.74), 23.56 each, with the paycheck message alone, and Next takes what the page shows.
class ZorSheetCapWithinWhatIsLeft : public ZorSheetPage
{
  protected:
    ZorSheetCapWithinWhatIsLeft() : ZorSheetPage(QDate(2013, 6, 15), 416, 26) {}

    void SetUp() override
    {
        ZorSheetPage::SetUp();
        app->state.zorstartyr = 2012;
        app->state.zorstatus = 1;
        app->state.nwhichnew = 1;
        app->state.newnet = 28.37;
    }

    void expectHeldToWhatIsLeft()
    {
        EXPECT_EQ(text(QStringLiteral("txtzortotal")), QStringLiteral("47.12"));
        EXPECT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("23.56"));
        EXPECT_EQ(text(QStringLiteral("cmbpayperiod")), QStringLiteral("2"));
        EXPECT_FALSE(app->pages.isLoaded(QStringLiteral("frmzorsheet1")));
    }

    void expectTheScheduleOfWhatIsLeft()
    {
        EXPECT_TRUE(app->messages.errors.isEmpty()) << app->messages.errors.join('|').toStdString();
        ASSERT_EQ(app->pages.top(), app->pages.page(QStringLiteral("frmzorsheet1")));
        EXPECT_DOUBLE_EQ(app->state.zorcontrib, 47.12);
        EXPECT_EQ(app->state.zorcount, 2);
        const QList<ZorSheetRow> r = rows();
        ASSERT_EQ(r.size(), 2);
        EXPECT_DOUBLE_EQ(r[0].payamount, 23.56);
        EXPECT_DOUBLE_EQ(r[1].payamount, 23.56);
    }
};

TEST_F(ZorSheetCapWithinWhatIsLeft, TheCapIsToldOnceAndNextTakesTheTotalLeft)
{
    const QString cap = QStringLiteral("The ZOR dollar amount can't exceed your paycheck.");
    for (const char *way : kNextWays) {
        SCOPED_TRACE(way);
        unloadBoth();
        open(kPage);
        type(QStringLiteral("txtalready"), QStringLiteral("368.88"));
        type(QStringLiteral("txtzoramt"), QStringLiteral("37"));
        EXPECT_EQ(text(QStringLiteral("txtzortotal")), QStringLiteral("47.12"));
        app->messages.clear();
        // The amount left for Next: Next applies the cap and tells it.
        next(way);
        EXPECT_EQ(app->messages.errors, QStringList{cap});
        EXPECT_EQ(focused(), QStringLiteral("txtzortotal"));
        expectHeldToWhatIsLeft();
        app->messages.clear();
        next(way);
        expectTheScheduleOfWhatIsLeft();
    }

    // The amount left for another box: the cap is told there, once, and Next goes on.
    unloadBoth();
    open(kPage);
    type(QStringLiteral("txtalready"), QStringLiteral("368.88"));
    type(QStringLiteral("txtzoramt"), QStringLiteral("37"));
    app->messages.clear();
    focus(QStringLiteral("cmbretire"));
    EXPECT_EQ(app->messages.errors, QStringList{cap});
    EXPECT_EQ(focused(), QStringLiteral("txtzoramt"));
    expectHeldToWhatIsLeft();
    app->messages.clear();
    next("Cmdnewnext");
    expectTheScheduleOfWhatIsLeft();
}

// On the paycheck road with the amount per pay period above the desired net pay, leaving the
// amount already contributed at 0 tells the reminder alone and brings the focus back, the cap
// waiting for the next move; that move applies it, told once. On the way to Next the cap is
// Next's, and Enter leads there without a word.
TEST_F(ZorSheetCapWithinWhatIsLeft, TheReminderComesBackFirstAndTheCapAfter)
{
    app->state.newnet = 5;
    const QString ask = QStringLiteral("Please input the amount previously contributed to ZOR.");
    const QString cap = QStringLiteral("The ZOR dollar amount can't exceed your paycheck.");
    open(kPage);
    ASSERT_EQ(focused(), QStringLiteral("txtalready"));
    const QString total = text(QStringLiteral("txtzortotal"));
    const QString amount = text(QStringLiteral("txtzoramt"));
    ASSERT_GT(num::val(amount), 5);
    app->messages.clear();
    tab();
    EXPECT_EQ(app->messages.errors, QStringList{ask});
    EXPECT_EQ(focused(), QStringLiteral("txtalready"));
    EXPECT_EQ(text(QStringLiteral("txtzortotal")), total) << "the cap waits";
    EXPECT_EQ(text(QStringLiteral("txtzoramt")), amount);

    app->messages.clear();
    tab();
    EXPECT_EQ(app->messages.errors, QStringList{cap});
    EXPECT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("5.00"));
    EXPECT_EQ(focused(), QStringLiteral("txtzortotal"));

    // Enter from the box at 0 goes to Next without a word; Next tells the cap, then goes on.
    unloadBoth();
    open(kPage);
    app->messages.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(app->messages.errors.isEmpty()) << app->messages.errors.join('|').toStdString();
    EXPECT_EQ(focused(), QStringLiteral("Cmdnewnext"));
    EXPECT_EQ(text(QStringLiteral("txtzoramt")), amount);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app->messages.errors, QStringList{cap});
    EXPECT_EQ(focused(), QStringLiteral("txtzortotal"));
    EXPECT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("5.00"));
    app->messages.clear();
    next("Enter");
    EXPECT_TRUE(app->messages.errors.isEmpty()) << app->messages.errors.join('|').toStdString();
    EXPECT_EQ(app->pages.top(), app->pages.page(QStringLiteral("frmzorsheet1")));
    EXPECT_DOUBLE_EQ(app->state.zorperamt, 5);
}

TEST_F(ZorSheetPage, MenuPathHasNoPaycheckCap)
{
    app->state.newnet = 100;
    open(kPage);
    focus(QStringLiteral("txtzoramt"));
    focus(QStringLiteral("txtzortotal"));
    EXPECT_TRUE(app->messages.all.isEmpty());
    EXPECT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("153.85"));
}

TEST_F(ZorSheetPage, NextLaysTheDeductionsOutAndShowsTheWorksheet)
{
    open(kPage);
    type(QStringLiteral("txtzortotal"), QStringLiteral("1000"));
    type(QStringLiteral("txtzoramt"), QStringLiteral("300"));
    click(QStringLiteral("Cmdnewnext"));
    EXPECT_EQ(app->state.zorcount, 4);
    EXPECT_EQ(app->state.zordone, 1);
    EXPECT_EQ(app->pages.top(), app->pages.page(QStringLiteral("frmzorsheet1")));
    EXPECT_TRUE(app->pages.isLoaded(kPage));
    const QList<ZorSheetRow> r = rows();
    ASSERT_EQ(r.size(), 4);
    const QDate dates[] = {{2011, 7, 15}, {2011, 7, 29}, {2011, 8, 12}, {2011, 8, 26}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r[i].payorder, i + 1);
        EXPECT_EQ(r[i].paydate, dates[i]);
        EXPECT_DOUBLE_EQ(r[i].payamount, i < 3 ? 300 : 100);
        EXPECT_EQ(r[i].Flag, i < 3 ? 0 : 1);
        EXPECT_EQ(r[i].Year, 2011);
        EXPECT_DOUBLE_EQ(r[i].goal, 16500);
    }
}

// The Next picture takes no focus; an amount typed just before it is taken as leaving the box
// would take it, not the one the box held before.
TEST_F(ZorSheetPage, TheNextPictureTakesTheAmountJustTyped)
{
    open(kPage);
    type(QStringLiteral("txtzortotal"), QStringLiteral("1000"));
    type(QStringLiteral("txtzoramt"), QStringLiteral("300"));
    click(QStringLiteral("picnext"));
    EXPECT_DOUBLE_EQ(app->state.zorperamt, 300);
    EXPECT_EQ(app->state.zorcount, 4);
    ASSERT_EQ(app->pages.top(), app->pages.page(QStringLiteral("frmzorsheet1")));
    const QList<ZorSheetRow> r = rows();
    ASSERT_EQ(r.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(r[i].payamount, i < 3 ? 300 : 100) << i;
}

TEST_F(ZorSheetPage, RoundingCentsGoToTheLastDeduction)
{
    open(kPage);
    type(QStringLiteral("txtzortotal"), QStringLiteral("7500"));
    type(QStringLiteral("cmbpayperiod"), QStringLiteral("26"));
    focus(QStringLiteral("txtzoramt"));
    EXPECT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("288.46"));
    click(QStringLiteral("picnext"));
    const QList<ZorSheetRow> r = rows();
    ASSERT_EQ(r.size(), 26);
    qint64 cents = 0;
    for (const ZorSheetRow &row : r)
        cents += qRound64(row.payamount * 100);
    EXPECT_EQ(cents, 750000) << "the rows add up to the total exactly";
    EXPECT_DOUBLE_EQ(r.last().payamount, 288.50);
    EXPECT_EQ(r.last().Flag, 1);
    EXPECT_EQ(r[12].Year, 2011);
    EXPECT_EQ(r[13].Year, 2012);
    EXPECT_EQ(r[13].payorder, 1);
}

// A total the yearly limits cannot take whole: Next says so and lowers the total to what the
// schedule places, so the page, the state and the rows agree.
TEST_F(ZorSheetPage, TotalIsLoweredToWhatTheYearlyLimitsPlace)
{
    app->state.zortotal = 60000;
    open(kPage);
    click(QStringLiteral("Cmdnewnext"));
    const QList<ZorSheetRow> r = rows();
    ASSERT_FALSE(r.isEmpty());
    qint64 placed = 0;
    std::map<int, qint64> byYear;
    std::map<int, double> goal;
    for (const ZorSheetRow &row : r) {
        placed += qRound64(row.payamount * 100);
        byYear[row.Year] += qRound64(row.payamount * 100);
        goal[row.Year] = row.goal;
    }
    ASSERT_LT(placed, 6000000) << "the limits must bind in this case";
    bool limitReached = false;
    for (const auto &[year, cents] : byYear) {
        EXPECT_LE(cents, qRound64(goal[year] * 100)) << year;
        limitReached = limitReached || cents == qRound64(goal[year] * 100);
    }
    EXPECT_TRUE(limitReached);
    const double total = double(placed) / 100;
    ASSERT_EQ(app->messages.errors.size(), 1);
    EXPECT_EQ(app->messages.errors[0],
              QStringLiteral("Your ZOR total is limited to %1 by the yearly limits and the pay "
                             "dates left.")
                  .arg(dollarsText(placed)));
    EXPECT_DOUBLE_EQ(app->state.zorcontrib, total);
    EXPECT_EQ(text_of(app->pages.page(kPage), QStringLiteral("txtzortotal")),
              QString::number(total, 'f', 2));
    EXPECT_EQ(app->state.zordone, 1);
}

TEST_F(ZorSheetPage, NextRefusalsLeaveNoEarlierScheduleBehind)
{
    open(kPage);
    app->db.catchup().rebuild_schedule(
        {ZorSheetRow{1, QDate(2010, 1, 1), 50.0, 0, 2010, 0, 16500}});
    type(QStringLiteral("txtzortotal"), QStringLiteral("0"));
    focus(QStringLiteral("cmbretire"));
    app->messages.clear();
    // The total box, left again for Next, refuses the 0 once more; Next refuses it too, and
    // the user is told once for the click.
    click(QStringLiteral("Cmdnewnext"));
    EXPECT_EQ(app->messages.errors, QStringList{QStringLiteral("The data is invalid.")});
    EXPECT_EQ(app->state.zordone, 0);
    EXPECT_FALSE(app->pages.isLoaded(QStringLiteral("frmzorsheet1")));
    EXPECT_TRUE(rows().isEmpty());
    const ZorScheduleReport report = printed_schedule_report(app->db);
    EXPECT_EQ(report.yr[0], QString());
    EXPECT_EQ(report.numpayd[0], QString());
    EXPECT_EQ(report.yrpaytotal, QStringLiteral("$0.00"));
}

TEST_F(ZorSheetPage, PayCycleWithoutAPayDateIsReportedAndNothingIsOffered)
{
    app->state.nperiods = 12; // a cycle the file keeps no pay date for
    open(kPage);
    ASSERT_FALSE(app->messages.errors.isEmpty());
    EXPECT_TRUE(app->messages.errors[0].contains(QStringLiteral("pay date")))
        << app->messages.errors[0].toStdString();
    EXPECT_TRUE(items(QStringLiteral("cmbzorstart")).isEmpty());
    EXPECT_EQ(page()->maxperiod(), 0);
    app->messages.clear();
    click(QStringLiteral("Cmdnewnext"));
    EXPECT_EQ(app->messages.errors.size(), 1);
    EXPECT_FALSE(app->pages.isLoaded(QStringLiteral("frmzorsheet1")));
    EXPECT_EQ(app->state.zordone, 0);
}

TEST_F(ZorSheetPage, HoverNotesFollowThePointer)
{
    open(kPage);
    const auto hover = [&](const QString &name) {
        QWidget *w = control(name);
        QMouseEvent move(QEvent::MouseMove, QPointF(w->rect().center()),
                         w->mapToGlobal(QPointF(w->rect().center())), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    };
    const QStringList notes{"lblunderpop", "lblcontrpop", "lblstartpop", "lblpaypop"};
    const auto shownNotes = [&] {
        QStringList out;
        for (const QString &n : notes)
            if (control(n)->isVisible()) out << n;
        return out;
    };
    EXPECT_TRUE(shownNotes().isEmpty());
    hover(QStringLiteral("lblcontr"));
    EXPECT_EQ(shownNotes(), QStringList{"lblcontrpop"});
    hover(QStringLiteral("lblunder"));
    EXPECT_EQ(shownNotes(), QStringList{"lblunderpop"});
    hover(QStringLiteral("lblpayper"));
    EXPECT_EQ(shownNotes(), QStringList{"lblpaypop"});
    focus(QStringLiteral("cmbzorstart"));
    EXPECT_TRUE(shownNotes().isEmpty()) << "a list taking the focus hides them";
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(text(notes[n - 1]), zorsheet_note(n));
}

// Each note's runs of blanks end its lines: the word after such a run starts a line of its
// own, and the note is high enough for all its lines.
TEST_F(ZorSheetPage, HoverNotesBreakWhereTheirBlanksSayAndShowWhole)
{
    open(kPage);
    for (const char *name : {"lblunderpop", "lblcontrpop", "lblstartpop", "lblpaypop"}) {
        auto *note = control<QLabel>(QString::fromLatin1(name));
        const QRect area = note->contentsRect();
        QTextLayout layout(note->text(), note->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QStringList lines;
        QList<int> starts;
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            lines << note->text().mid(line.textStart(), line.textLength());
            starts << line.textStart();
            height += line.height();
        }
        layout.endLayout();
        EXPECT_LE(height, area.height()) << name << " cuts off: " << lines.join(u'|').toStdString();
        static const QRegularExpression padding(QStringLiteral(" {3,}(\\S+)"));
        for (auto m = padding.globalMatch(note->text()); m.hasNext();) {
            const QRegularExpressionMatch hit = m.next();
            EXPECT_TRUE(starts.contains(hit.capturedStart(1)))
                << name << ": \"" << hit.captured(1).toStdString() << "\" should start a line of "
                << lines.join(u'|').toStdString();
        }
    }
}

// Enter in a box or list moves on down the page, without a message.
TEST_F(ZorSheetPage, EnterMovesOnDownThePage)
{
    app->state.zorstartyr = 2010;
    app->state.zorstatus = 1;
    open(kPage);
    type(QStringLiteral("txtalready"), QStringLiteral("2500"));
    const std::pair<const char *, const char *> steps[] = {{"txtalready", "Cmdnewnext"},
                                                           {"txtzortotal", "cmbretire"},
                                                           {"cmbretire", "cmbzorstart"},
                                                           {"cmbzorstart", "cmbpayperiod"},
                                                           {"cmbpayperiod", "txtzoramt"}};
    for (const auto &[from, to] : steps) {
        focus(QString::fromLatin1(from));
        ASSERT_EQ(focused(), QString::fromLatin1(from));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(settle());
        EXPECT_EQ(focused(), QString::fromLatin1(to)) << "Enter in " << from;
    }
    EXPECT_TRUE(app->messages.errors.isEmpty()) << app->messages.errors.join(u'|').toStdString();
}

TEST_F(ZorSheetPage, HelpAndClose)
{
    open(kPage);
    click(QStringLiteral("cmdhelp"));
    ASSERT_EQ(app->help.requests.size(), 1);
    EXPECT_EQ(app->help.requests[0].page, kPage);
    click(QStringLiteral("cmdclose"));
    EXPECT_FALSE(app->pages.isLoaded(kPage));
    EXPECT_EQ(app->pages.top(), app->pages.page(QStringLiteral("frmnewmn")));
}

// Enter in the amount already taken moves on to Next without clicking it: the total the amount
// leaves is checked at once and its refusal is told, once. With nothing allowed the amount is
// refused too, in the same words: told once. An amount under the allowance that is taken as all
// of it leaves nothing: the total's refusal is told.
TEST_F(ZorSheetPage, EnterFromTheAmountTakenTellsTheTotalsRefusalOnce)
{
    struct Case {
        const char *why;
        double allowance;
        const char *typed;
    };
    const Case cases[] = {
        {"nothing allowed", 0, "5"},
        {"taken as the whole allowance", 1000, "999.999"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        app->state.zortotal = c.allowance;
        app->state.zorstartyr = 2010; // not a first election: the page opens in txtalready
        open(kPage);
        ASSERT_EQ(focused(), QStringLiteral("txtalready"));
        app->messages.clear();
        QLineEdit *box = need<QLineEdit>(app->pages.top(), QStringLiteral("txtalready"));
        box->selectAll();
        QTest::keyClicks(box, c.typed);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(settle());
        EXPECT_EQ(app->messages.errors, QStringList{QStringLiteral("The data is invalid.")});
        EXPECT_EQ(focused(), QStringLiteral("txtzortotal"));
        EXPECT_FALSE(app->pages.isLoaded(QStringLiteral("frmzorsheet1")));
        app->pages.unload(kPage);
    }
}

// An earlier election with nothing left to allow: whichever way Next is reached, one click
// tells one message, the first thing wrong (the total of nothing), with the focus on it.
TEST_F(ZorSheetPage, NothingLeftToAllowIsToldOncePerClick)
{
    app->state.zortotal = 0;
    app->state.zorstartyr = 2010;
    app->state.zorstatus = 1;
    for (const char *next : {"Cmdnewnext", "picnext"}) {
        for (const char *from : {"txtalready", "txtzortotal", "cmbpayperiod"}) {
            SCOPED_TRACE(testing::Message() << next << " from " << from);
            app->pages.unload(kPage);
            TestApp::flushDeletes();
            open(kPage);
            focus(QString::fromLatin1(from));
            app->messages.clear();
            click(QString::fromLatin1(next));
            EXPECT_EQ(app->messages.errors, QStringList{QStringLiteral("The data is invalid.")});
            EXPECT_EQ(focused(), QStringLiteral("txtzortotal"));
            EXPECT_FALSE(app->pages.isLoaded(QStringLiteral("frmzorsheet1")));
            // And again: each click is told once more, never twice.
            app->messages.clear();
            click(QString::fromLatin1(next));
            EXPECT_EQ(app->messages.errors.size(), 1);
        }
    }
}

// An amount per pay period that is refused stops Next, which ever way it is reached, with one
// message and the focus back in the box, the text kept for the user to mend.
TEST_F(ZorSheetPage, ARefusedAmountPerPayPeriodStopsNext)
{
    const char *refused[] = {"abc",      "1e999", "",     " ",    "0",     "0.00", "0.004",
                             "-0.001",   "NaN",   "inf",  "$5",   "5$",    "1/2",  "1e308",
                             "10000000", "..",    "1e-9", "five", "12abc", "-"};
    int n = 0;
    for (const char *typed : refused) {
        const char *next = ++n % 2 ? "Cmdnewnext" : "picnext";
        SCOPED_TRACE(testing::Message() << '"' << typed << "\" " << next);
        app->pages.unload(QStringLiteral("frmzorsheet1"));
        app->pages.unload(kPage);
        TestApp::flushDeletes();
        open(kPage);
        type(QStringLiteral("txtzortotal"), QStringLiteral("1000"));
        type(QStringLiteral("cmbpayperiod"), QStringLiteral("4"));
        type(QStringLiteral("txtzoramt"), QString::fromLatin1(typed));
        if (!*typed) {
            // Nothing typed over the selection leaves it: the user deletes it.
            QTest::keyClick(control<QLineEdit>(QStringLiteral("txtzoramt")), Qt::Key_Delete);
            ASSERT_TRUE(settle());
        }
        app->messages.clear();
        click(QString::fromLatin1(next));
        EXPECT_EQ(app->messages.errors, QStringList{QStringLiteral("The data is invalid.")});
        EXPECT_EQ(focused(), QStringLiteral("txtzoramt"));
        EXPECT_FALSE(app->pages.isLoaded(QStringLiteral("frmzorsheet1")));
        EXPECT_EQ(app->state.zordone, 0);
        EXPECT_EQ(text(QStringLiteral("txtzoramt")), QString::fromLatin1(typed));
    }
}

// A total above the allowance that Next finds in its box (left for Next, so not held on the
// way) is told with the allowance; the schedule waits for a total the page can take.
TEST_F(ZorSheetPage, ATotalAboveTheAllowanceAtNextIsTold)
{
    for (const char *typed : {"1e308", "1e999", "10000.01"}) {
        for (const char *next : {"Cmdnewnext", "picnext"}) {
            SCOPED_TRACE(testing::Message() << typed << " " << next);
            app->pages.unload(kPage);
            TestApp::flushDeletes();
            open(kPage);
            type(QStringLiteral("txtzortotal"), QString::fromLatin1(typed));
            app->messages.clear();
            click(QString::fromLatin1(next));
            EXPECT_EQ(app->messages.errors,
                      QStringList{QStringLiteral("The total you wish to contribute to ZOR "
                                                 "cannot be more than $10,000.00.")});
            EXPECT_EQ(focused(), QStringLiteral("txtzortotal"));
            EXPECT_FALSE(app->pages.isLoaded(QStringLiteral("frmzorsheet1")));
            EXPECT_EQ(text(QStringLiteral("txtzortotal")), QString::fromLatin1(typed));
        }
    }
}

// 1.00 over 48 semi-monthly deductions is 0.02 each and four cents over: they join the last
// deduction, and the rows add up to the total without a word.
TEST_F(ZorSheetPage, ACentsRemainderJoinsTheLastDeductionWithoutAWord)
{
    app->state.nperiods = 24;
    open(kPage);
    type(QStringLiteral("txtzortotal"), QStringLiteral("1.00"));
    type(QStringLiteral("cmbpayperiod"), QStringLiteral("48"));
    focus(QStringLiteral("txtzoramt"));
    EXPECT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("0.02"));
    app->messages.clear();
    click(QStringLiteral("Cmdnewnext"));
    EXPECT_TRUE(app->messages.errors.isEmpty()) << app->messages.errors.join('|').toStdString();
    const QList<ZorSheetRow> r = rows();
    ASSERT_EQ(r.size(), 48);
    for (int i = 0; i < 47; ++i)
        EXPECT_DOUBLE_EQ(r[i].payamount, 0.02) << i;
    EXPECT_DOUBLE_EQ(r.last().payamount, 0.06);
    EXPECT_EQ(r.last().Flag, 1);
    EXPECT_EQ(app->state.zorcontrib, 1.0);
}

// 30 December 2028, weekly pay, a first election of 4,541: retiring in 2029 leaves no pay date
// before the end of 2028, the last year a deduction may be made. Choosing the year says so;
// each way to Next says so once, with the focus on the empty date list.
class ZorSheetLateDecember : public ZorSheetPage
{
  protected:
    ZorSheetLateDecember() : ZorSheetPage(QDate(2028, 12, 30), 4541, 52) {}
};

TEST_F(ZorSheetLateDecember, NoPayDateLeftIsToldOnceWithTheLastYearOfDeductions)
{
    const QString noDate =
        QStringLiteral("There is no pay date left for ZOR deductions before the end of 2028.");
    for (const char *next : kNextWays) {
        SCOPED_TRACE(next);
        app->pages.unload(kPage);
        TestApp::flushDeletes();
        open(kPage);
        type(QStringLiteral("txtzortotal"), QStringLiteral("4541"));
        app->messages.clear();
        focus(QStringLiteral("cmbretire"));
        choose(QStringLiteral("cmbretire"), QStringLiteral("2029"));
        EXPECT_EQ(app->messages.errors, QStringList{noDate});
        EXPECT_TRUE(items(QStringLiteral("cmbzorstart")).isEmpty());
        app->messages.clear();
        this->next(next);
        EXPECT_EQ(app->messages.errors, QStringList{noDate});
        EXPECT_EQ(focused(), QStringLiteral("cmbzorstart"));
        EXPECT_FALSE(app->pages.isLoaded(QStringLiteral("frmzorsheet1")));
        EXPECT_EQ(app->state.zordone, 0);
    }
}

// The empty date list holds no one: from it the user reaches the retirement list, goes down
// the page with Enter, asks for Help and leaves with Close, each at the first try and without a
// word; the missing dates are told again only by Next.
TEST_F(ZorSheetLateDecember, TheEmptyDateListLetsTheUserGo)
{
    const QString noDate =
        QStringLiteral("There is no pay date left for ZOR deductions before the end of 2028.");
    open(kPage);
    type(QStringLiteral("txtzortotal"), QStringLiteral("4541"));
    focus(QStringLiteral("cmbretire"));
    choose(QStringLiteral("cmbretire"), QStringLiteral("2029"));
    app->messages.clear();
    next("Cmdnewnext");
    ASSERT_EQ(app->messages.errors, QStringList{noDate});
    ASSERT_EQ(focused(), QStringLiteral("cmbzorstart"));

    app->messages.clear();
    focus(QStringLiteral("cmbretire"));
    EXPECT_EQ(focused(), QStringLiteral("cmbretire"));
    // Enter down the page, into the empty lists and out of them.
    for (const char *to : {"cmbzorstart", "cmbpayperiod", "txtzoramt"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(settle());
        EXPECT_EQ(focused(), QString::fromLatin1(to));
    }
    focus(QStringLiteral("cmbzorstart"));
    click(QStringLiteral("cmdhelp"));
    EXPECT_EQ(app->help.requests.size(), 1);
    EXPECT_TRUE(app->messages.errors.isEmpty()) << app->messages.errors.join('|').toStdString();

    focus(QStringLiteral("cmbzorstart"));
    click(QStringLiteral("cmdclose"));
    EXPECT_TRUE(app->messages.errors.isEmpty()) << app->messages.errors.join('|').toStdString();
    EXPECT_FALSE(app->pages.isLoaded(kPage));
    EXPECT_EQ(app->pages.top(), app->pages.page(QStringLiteral("frmnewmn")));

    // A later retirement year brings dates back, and the schedule goes through (the worksheet
    // tells that retirement cuts the three years short).
    open(kPage);
    type(QStringLiteral("txtzortotal"), QStringLiteral("4541"));
    focus(QStringLiteral("cmbretire"));
    choose(QStringLiteral("cmbretire"), QStringLiteral("2030"));
    EXPECT_FALSE(items(QStringLiteral("cmbzorstart")).isEmpty());
    app->messages.clear();
    next("Cmdnewnext");
    EXPECT_FALSE(app->messages.errors.contains(noDate));
    EXPECT_EQ(app->pages.top(), app->pages.page(QStringLiteral("frmzorsheet1")));
    EXPECT_EQ(app->state.zordone, 1);
}

} // namespace
