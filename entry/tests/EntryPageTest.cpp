#include "engine/Numbers.h"
#include "engine/SharedState.h"
#include "entry/EntryProcs.h"
#include "entry/FrmCur.h"
#include "testsupport/CaseNames.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Settle.h"
#include "testsupport/TestApp.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace
{

// A page that stands in for the worksheet: the entry page only has to show it.
class SheetStub : public Page
{
  public:
    explicit SheetStub(AppContext &ctx) : Page(ctx, QStringLiteral("frmcursheet")) {}
};

using Action = ModalAnswerer::Action;

Action answerPercent(const QString &value)
{
    return ModalAnswerer::typeAndClick(QStringLiteral("cmbpopperc"), value,
                                       QStringLiteral("cmdperc"));
}

Action answerAmount(const QString &value)
{
    return ModalAnswerer::typeAndClick(QStringLiteral("txtpopamt"), value,
                                       QStringLiteral("cmdpopok"));
}

Action answerSalary(const QString &value)
{
    return ModalAnswerer::typeAndClick(QStringLiteral("txtIncome"), value,
                                       QStringLiteral("cmdsalok"));
}

Action answerTaxStatus(const QString &fed, const QString &st, const QString &city)
{
    return [=](QDialog *d) {
        ModalAnswerer::typeInto(d, QStringLiteral("cmbexempt_0"), fed);
        ModalAnswerer::typeInto(d, QStringLiteral("cmbexempt_1"), st);
        ModalAnswerer::typeInto(d, QStringLiteral("cmbexempt_2"), city);
        ModalAnswerer::click(d, QStringLiteral("cmdmarok"));
    };
}

// Ticks the plans of a plan code (457, 401(k), Roth 401(k), 403(b), Roth 457) and confirms.
Action answerPlans(const QString &code)
{
    return [=](QDialog *d) {
        const int boxOfPosition[5] = {0, 1, 3, 2, 4};
        for (int p = 0; p < 5; ++p)
            if (code.at(p) == u'1')
                ModalAnswerer::click(d, QStringLiteral("chkplan_%1").arg(boxOfPosition[p]));
        ModalAnswerer::click(d, QStringLiteral("cmdok"));
    };
}

class EntryPageTest : public ::testing::Test
{
  protected:
    EntryPageTest()
    {
        SharedState &s = app.state;
        s.maxamt = 16500;
        s.maxover50 = 22000;
        s.maxlimit = 16500;
        s.maxamt3 = 16500;
        s.commutegoal = 2760;
        s.taxyear = 2011;
        s.pensysmsg = QStringLiteral("Are you a member in a Pension System? ");
        s.set_ficanote();
        app.pages.registerPage(QStringLiteral("frmcur"), [this] { return new FrmCur(app.ctx); });
        app.pages.registerPage(QStringLiteral("frmcursheet"),
                               [this] { return new SheetStub(app.ctx); });
    }

    FrmCur *open()
    {
        EXPECT_TRUE(app.show());
        return static_cast<FrmCur *>(app.pages.show(QStringLiteral("frmcur")));
    }

    // Opens the page and leaves its salary dialog by the close box: for tests of single
    // procedures, which set the state they need themselves.
    void openBare()
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"), [](QDialog *d) { d->close(); });
        open();
        ASSERT_TRUE(settle([&] { return ans.done(); }));
        messagesBefore = app.messages.all;
    }

    QStringList messagesBefore;

    QString box(const QString &name, int index = -1) { return text_of(page(), name, index); }
    FrmCur *page() { return static_cast<FrmCur *>(app.pages.page(QStringLiteral("frmcur"))); }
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
    }

    // The first part of every road: salary, tax status and the six deductions.
    void expectPaystub(ModalAnswerer &ans, const QString &other = QStringLiteral("20"),
                       const QString &pension = QStringLiteral("0"))
    {
        ans.expect(QStringLiteral("frmSalary"), answerSalary(QStringLiteral("52000")))
            .expect(QStringLiteral("frmtaxstatus"), answerTaxStatus("1", "1", "1"))
            .expect(QStringLiteral("frmPopPerc"), answerPercent(pension))
            .expect(QStringLiteral("FrmPopAmt"), answerAmount(QStringLiteral("100")))
            .expect(QStringLiteral("FrmPopAmt"), answerAmount(QStringLiteral("50")))
            .expect(QStringLiteral("FrmPopAmt"), answerAmount(QString()))
            .expect(QStringLiteral("FrmPopAmt"), answerAmount(QString()))
            .expect(QStringLiteral("FrmPopAmt"), answerAmount(other));
    }

    TestApp app;
};

TEST_F(EntryPageTest, OnePaystubIsEnteredBoxByBoxAndNextShowsTheWorksheet)
{
    ModalAnswerer ans;
    expectPaystub(ans);
    ans.expect(QStringLiteral("frmselPlan"), answerPlans(QStringLiteral("10000")))
        .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("5")))
        .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("10")));
    open();
    ASSERT_TRUE(settle([&] { return ans.done(); }, 20000))
        << ans.problems.join(u'\n').toStdString();
    EXPECT_TRUE(ans.problems.isEmpty()) << ans.problems.join(u'\n').toStdString();

    const SharedState &s = app.state;
    EXPECT_EQ(s.annsalary, 52000);
    EXPECT_EQ(s.nperiods, 26);
    EXPECT_EQ(s.filestatus, QStringLiteral("S"));
    EXPECT_EQ(s.nfedexempt + s.nstexempt + s.ncityexempt, 3);
    EXPECT_EQ(s.pension, 0);
    EXPECT_EQ(s.commute, 100);
    EXPECT_EQ(s.health, 50);
    EXPECT_EQ(s.dovra, 0);
    EXPECT_EQ(s.hcfsa, 0);
    EXPECT_EQ(s.other, 20);
    EXPECT_EQ(s.selplan, QStringLiteral("10000"));
    EXPECT_EQ(s.velrate, 5);
    EXPECT_EQ(s.velrate1, 10);
    EXPECT_DOUBLE_EQ(s.velamt, 95); // 5 % of 2,000 less the commuter 100
    EXPECT_DOUBLE_EQ(s.velamt1, 190);

    EXPECT_EQ(box("txtgross"), QStringLiteral("2000.00"));
    EXPECT_EQ(box("lbltitle"), QStringLiteral("Biweekly Paycheck Deduction Information"));
    EXPECT_EQ(box("txtCommute"), QStringLiteral("100.00"));
    EXPECT_EQ(box("txtother"), QStringLiteral("20.00"));
    EXPECT_EQ(box("txtvelrate"), QStringLiteral("5.0"));
    EXPECT_EQ(box("txtvelamt"), QStringLiteral("95.00"));
    EXPECT_EQ(box("txtvel1rate"), QStringLiteral("10.0"));
    EXPECT_EQ(box("txtvel1amt"), QStringLiteral("190.00"));
    EXPECT_EQ(box("txtexempt", 0), QStringLiteral("1"));
    EXPECT_TRUE(need<QCheckBox>(page(), "chkmarried", 0)->isChecked());
    EXPECT_FALSE(need<QCheckBox>(page(), "chkmarried", 1)->isChecked());
    EXPECT_EQ(box("framplan"), QStringLiteral("457 Plan only"));
    EXPECT_TRUE(need<QWidget>(page(), "fram457")->isVisibleTo(page()));
    EXPECT_FALSE(need<QWidget>(page(), "fram401k")->isVisibleTo(page()));
    // The chain ends in the last plan box when there is no 403(b).
    EXPECT_EQ(logical(), QStringLiteral("txtvel1rate"));
    if (const QByteArray dir = qgetenv("ORMELL_SHOT_DIR"); !dir.isEmpty())
        page()->window()->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/frmcur.png"));

    // Next: a desired 10 % without a pension deduction asks about the pension system.
    app.messages.answer(0);
    clickOn(QStringLiteral("Cmdnewwork"));
    ASSERT_TRUE(settle([&] { return app.pages.isLoaded(QStringLiteral("frmcursheet")); }));
    EXPECT_EQ(app.messages.questions,
              QStringList{QStringLiteral("Are you a member in a Pension System? ")});
    EXPECT_EQ(s.pensys, 0);
    EXPECT_TRUE(app.messages.errors.isEmpty()) << app.messages.errors.join(u'\n').toStdString();
    EXPECT_TRUE(app.pages.isLoaded(QStringLiteral("frmcur")));
}

TEST_F(EntryPageTest, PlanBoxesFollowTheStackingOrderAndEndOnNext)
{
    ModalAnswerer ans;
    expectPaystub(ans);
    ans.expect(QStringLiteral("frmselPlan"), answerPlans(QStringLiteral("11010")))
        .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("3")))
        .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("4")))
        .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("2")))
        .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("2.5")))
        .expect(QStringLiteral("FrmPopAmt"), answerAmount(QStringLiteral("25")));
    open();
    ASSERT_TRUE(settle([&] { return ans.done(); }, 20000))
        << ans.problems.join(u'\n').toStdString();
    EXPECT_TRUE(ans.problems.isEmpty()) << ans.problems.join(u'\n').toStdString();
    const SharedState &s = app.state;
    EXPECT_EQ(s.selplan, QStringLiteral("11010"));
    EXPECT_EQ(s.velrate, 3);
    EXPECT_EQ(s.velrate1, 4);
    EXPECT_EQ(s.rate401k, 2);
    EXPECT_EQ(s.rate401k1, 2.5);
    EXPECT_EQ(s.amt403b, 25);
    EXPECT_EQ(logical(), QStringLiteral("Cmdnewwork"));
    EXPECT_EQ(box("framplan"), QStringLiteral("457 and 401(k) and 403(b) Plan"));
    // Frames stacked into the slots in order: 457, 401(k), 403(b).
    EXPECT_EQ(top_of(page(), "fram457"), 280);
    EXPECT_EQ(top_of(page(), "fram401k"), 1100);
    EXPECT_EQ(top_of(page(), "fram403b"), 1940);
    EXPECT_FALSE(need<QWidget>(page(), "framroth457")->isVisibleTo(page()));
    EXPECT_FALSE(need<QWidget>(page(), "framroth")->isVisibleTo(page()));
}

TEST_F(EntryPageTest, NextRefusesWithoutSalaryOrPercentage)
{
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmSalary"), [](QDialog *d) { d->close(); });
    open();
    ASSERT_TRUE(settle([&] { return ans.done(); }));
    EXPECT_EQ(app.state.annsalary, 0);
    // No salary: the boxes stay disabled, the commuter box does not.
    EXPECT_FALSE(need<QWidget>(page(), "txtpension")->isEnabled());
    EXPECT_TRUE(need<QWidget>(page(), "txtCommute")->isEnabled());

    clickOn(QStringLiteral("Cmdnewwork"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(
        app.messages.errors,
        (QStringList{QStringLiteral("You must select either the 457 and/or 401(k) plan option; "
                                    "otherwise you cannot advance to the next screen."),
                     QStringLiteral("please input salary information.")}));
    EXPECT_FALSE(app.pages.isLoaded(QStringLiteral("frmcursheet")));
}

TEST_F(EntryPageTest, OverdrawnDeductionsLandTheFocusOnClose)
{
    ModalAnswerer ans;
    expectPaystub(ans);
    ans.expect(QStringLiteral("frmselPlan"), answerPlans(QStringLiteral("10000")))
        .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("5")))
        .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("5")));
    open();
    ASSERT_TRUE(settle([&] { return ans.done(); }, 20000));
    // Deductions that pass alone but not with FICA and Medicare on top.
    app.state.other = 1780;
    clickOn(QStringLiteral("Cmdnewwork"));
    ASSERT_TRUE(settle());
    ASSERT_EQ(app.messages.errors.size(), 1);
    EXPECT_TRUE(app.messages.errors[0].startsWith(QStringLiteral("The sum of your ")));
    EXPECT_EQ(app.state.pensys, 1); // 5 % asks nothing: counted as a member
    EXPECT_TRUE(app.messages.questions.isEmpty());
    EXPECT_EQ(logical(), QStringLiteral("cmdclose"));
    EXPECT_FALSE(app.pages.isLoaded(QStringLiteral("frmcursheet")));
}

TEST_F(EntryPageTest, GrossPayBoxRescalesSalaryAndPensionAndRefusesLessThanADollar)
{
    ModalAnswerer ans;
    expectPaystub(ans, QStringLiteral("20"), QStringLiteral("5"));
    ans.expect(QStringLiteral("frmselPlan"), answerPlans(QStringLiteral("10000")))
        .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("5")))
        .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("5")));
    open();
    ASSERT_TRUE(settle([&] { return ans.done(); }, 20000))
        << ans.problems.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(app.state.pension, 100); // 5 % of 2,000
    EXPECT_EQ(box("txtpension"), QStringLiteral("100.00"));

    EntryProcs procs(app.ctx, page());
    set_text(page(), "txtgross", QStringLiteral("2100"));
    procs.get_gross(0);
    EXPECT_EQ(app.state.annsalary, 54600);
    EXPECT_EQ(app.state.salchange, 1);
    EXPECT_DOUBLE_EQ(app.state.pension, 105);
    EXPECT_EQ(box("txtpension"), QStringLiteral("105.00"));

    // Cents only: the salary stays.
    set_text(page(), "txtgross", QStringLiteral("2100.40"));
    procs.get_gross(0);
    EXPECT_EQ(app.state.annsalary, 54600);

    // Below a dollar: refused, the pay known before stays in the box.
    set_text(page(), "txtgross", QStringLiteral("0.5"));
    procs.get_gross(0);
    EXPECT_EQ(app.messages.errors.last(), QStringLiteral("Enter the salary information."));
    EXPECT_EQ(app.state.annsalary, 54600);
    EXPECT_EQ(box("txtgross"), QStringLiteral("2100.00"));

    // A negative pay counts as its absolute value; an emptied box is refilled from the salary.
    set_text(page(), "txtgross", QStringLiteral("-2100"));
    procs.get_gross(0);
    EXPECT_EQ(box("txtgross"), QStringLiteral("2100"));
    set_text(page(), "txtgross", QString());
    procs.get_gross(0);
    EXPECT_EQ(box("txtgross"), QStringLiteral("2100.00"));
}

struct KindCase {
    int mode;
    const char *control;
    const char *before;
    const char *expected;
};

void PrintTo(const KindCase &c, std::ostream *os)
{
    *os << "mode " << c.mode << " on " << c.control << ": \"" << c.before << "\" becomes \""
        << c.expected << '"';
}

class PopKind : public EntryPageTest, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(PopKind, ComesFromTheFocusedControlsName)
{
    const KindCase c = GetParam();
    openBare();
    app.state.popkind = QString::fromLatin1(c.before);
    EntryProcs(app.ctx, page()).get_popkind(c.mode, QString::fromLatin1(c.control));
    EXPECT_EQ(app.state.popkind, QString::fromLatin1(c.expected)) << c.control;
}

INSTANTIATE_TEST_SUITE_P(
    Names, PopKind,
    ::testing::Values(
        KindCase{1, "txtvel1amt", "X", "VEL1"}, KindCase{1, "txtvelrate", "X", "VEL"},
        KindCase{1, "picRoth4571", "X", "ROTH4571"}, KindCase{1, "picroth457", "X", "ROTH457"},
        KindCase{1, "txtRoth1rate", "X", "ROTH1"}, KindCase{1, "txt401k1rate", "X", "401K1"},
        KindCase{1, "txtRothrate", "X", "ROTH"}, KindCase{1, "pic403b", "X", "403B"},
        KindCase{1, "chkplan_0", "X", "X"}, KindCase{0, "txtvel1amt", "X", "X"},
        KindCase{0, "picpension", "X", "PENSION"}, KindCase{0, "txtCommute", "X", "COMMUTE"},
        KindCase{0, "txthcfsa", "X", "HCFSA"}, KindCase{0, "picother", "X", "OTHER"},
        KindCase{0, "txthealth", "X", "HEALTH"}, KindCase{0, "cmdclose", "Y", "Y"}),
    [](const auto &info) {
        return case_name(info.index, std::string(info.param.control) + "_mode" +
                                         std::to_string(info.param.mode));
    });

TEST(PlanLayout, EveryPlanCodeHasItsCaptionAndFrames)
{
    int codes = 0;
    for (int bits = 0; bits < 32; ++bits) {
        QString code;
        for (int p = 0; p < 5; ++p)
            code += (bits >> (4 - p)) & 1 ? u'1' : u'0';
        QString caption;
        QStringList frames;
        ASSERT_TRUE(EntryProcs::plan_layout(code, &caption, &frames)) << code.toStdString();
        ++codes;
        EXPECT_FALSE(caption.isEmpty());
        EXPECT_EQ(frames.size(), code.count(u'1'));
        // Stacking order: 457, Roth 457, 401(k), Roth 401(k), 403(b).
        QStringList order = {"fram457", "framroth457", "fram401k", "framroth", "fram403b"};
        qsizetype last = -1;
        for (const QString &f : frames) {
            EXPECT_GT(order.indexOf(f), last);
            last = order.indexOf(f);
        }
    }
    EXPECT_EQ(codes, 32);
    QString caption;
    QStringList frames;
    EntryProcs::plan_layout("01000", &caption, &frames);
    EXPECT_EQ(caption, "401(k) Plan only");
    EXPECT_EQ(frames, QStringList{"fram401k"});
    EntryProcs::plan_layout("00001", &caption, &frames);
    EXPECT_EQ(caption, "457 Plan");
    EntryProcs::plan_layout("10110", &caption, &frames);
    EXPECT_EQ(caption, "457 and 401(k) and 403(b)Plan");
    EXPECT_EQ(frames, (QStringList{"fram457", "framroth", "fram403b"}));
    EntryProcs::plan_layout("11101", &caption, &frames);
    EXPECT_EQ(caption, "457 and 401(k) Plan ");
    EXPECT_FALSE(EntryProcs::plan_layout("", &caption, &frames));
    EXPECT_FALSE(EntryProcs::plan_layout("1100", &caption, &frames));
}

TEST_F(EntryPageTest, DeferralBoxesAreHeldToFiftyPercentAfterTheSign)
{
    openBare();
    SharedState &s = app.state;
    s.annsalary = 52000;
    s.nperiods = 26;
    s.selplan = "11010";
    EntryProcs procs(app.ctx, page());
    struct Case {
        const char *kind;
        const char *box;
        const char *typed;
        const char *shown;
        bool refused;
    } cases[] = {
        {"VEL", "txtvelrate", "60", "0.0", true},   {"VEL", "txtvelrate", "-60", "0.0", true},
        {"VEL", "txtvelrate", "50", "50", false},   {"VEL", "txtvelrate", "-5", "5", false},
        {"VEL", "txtvelrate", "abc", "0.0", false}, {"403B", "txt403bamt", "75", "75", false}};
    for (const Case &c : cases) {
        app.messages.clear();
        s.popkind = QString::fromLatin1(c.kind);
        set_text(page(), QString::fromLatin1(c.box), QString::fromLatin1(c.typed));
        procs.chk_deferral(QString::fromLatin1(c.box));
        EXPECT_EQ(box(QString::fromLatin1(c.box)).left(QByteArray(c.shown).size()),
                  QString::fromLatin1(c.shown))
            << c.typed;
        EXPECT_EQ(app.messages.errors.contains(
                      QStringLiteral("The deferral percentage can not exceed 50%.")),
                  c.refused)
            << c.typed;
    }
}

TEST_F(EntryPageTest, DependentCareGoalAndCheckedDeductions)
{
    openBare();
    SharedState &s = app.state;
    s.annsalary = 52000;
    s.nperiods = 26;
    EntryProcs procs(app.ctx, page());
    s.popkind = QStringLiteral("DOVRA");
    procs.chk_deduct(QStringLiteral("5000.75"));
    EXPECT_DOUBLE_EQ(s.dovra, 5000.75 > 2000 ? 0 : 5000.75); // over the gross pay: cleared
    app.messages.clear();
    s.dovra = 12;
    EXPECT_EQ(procs.chk_deduct(QStringLiteral("5001")), QString());
    EXPECT_EQ(app.messages.errors,
              QStringList{QStringLiteral("The goal amount can't exceed $5,000.")});
    EXPECT_EQ(s.dovra, 12); // the refused entry stores nothing
    EXPECT_EQ(box("txtdovra"), QStringLiteral("0.00"));

    app.messages.clear();
    s.popkind = QStringLiteral("PENSION");
    procs.chk_deduct(QStringLiteral("-120"));
    EXPECT_EQ(s.pension, 120);
    EXPECT_EQ(box("txtpension"), QStringLiteral("120"));
    procs.chk_deduct(QStringLiteral("letters"));
    EXPECT_EQ(s.pension, 0);
    EXPECT_EQ(box("txtpension"), QStringLiteral("0.00"));

    // No salary: stored as 0.
    s.annsalary = 0;
    procs.chk_deduct(QStringLiteral("75"));
    EXPECT_EQ(s.pension, 0);
}

TEST_F(EntryPageTest, ExemptionCountsAndMaritalStatus)
{
    openBare();
    FrmCur *p = page();
    SharedState &s = app.state;
    s.annsalary = 52000;
    s.nperiods = 26;
    s.planfocus = 0; // past the tax status dialog
    EntryProcs(app.ctx, p).enable_fld();
    s.nfedexempt = 4;
    struct Case {
        const char *typed;
        const char *shown;
        int stored;
    } cases[] = {{"abc", "0", 4}, {"150", "0", 4}, {"", "0", 4}, {"-3", "3", 3}, {"2", "2", 2}};
    FocusRouter &r = p->router();
    ModalAnswerer none; // any dialog here is unexpected
    for (const Case &c : cases) {
        s.planfocus = 0;
        set_text(p, "txtexempt", QString::fromLatin1(c.typed), 0);
        // Leaving the box runs its check.
        r.requestFocus(need<QWidget>(p, "txtexempt", 0));
        ASSERT_TRUE(settle());
        r.requestFocus(need<QWidget>(p, "cmdhelp")); // a control whose focus runs nothing
        ASSERT_TRUE(settle());
        EXPECT_EQ(box("txtexempt", 0), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(s.nfedexempt, c.stored) << c.typed;
    }

    s.planfocus = 3; // the marital boxes only store, the dialog is not asked again
    auto *single = need<QCheckBox>(p, "chkmarried", 0);
    auto *married = need<QCheckBox>(p, "chkmarried", 1);
    ASSERT_TRUE(single->isChecked());
    clickOn(QStringLiteral("chkmarried"), 0); // the only ticked box stays ticked
    ASSERT_TRUE(settle());
    EXPECT_TRUE(single->isChecked());
    EXPECT_FALSE(married->isChecked());
    clickOn(QStringLiteral("chkmarried"), 1);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(single->isChecked());
    EXPECT_TRUE(married->isChecked());
    clickOn(QStringLiteral("chkmarried"), 1); // unticking the only ticked Married ticks Single
    ASSERT_TRUE(settle());
    EXPECT_TRUE(single->isChecked());
    EXPECT_FALSE(married->isChecked());
}

} // namespace

namespace
{

TEST_F(EntryPageTest, GrossPayTypedWithoutSalaryAsksForTheSalaryAgain)
{
    openBare(); // salary dialog left: no salary, Biweekly chosen at its load
    ASSERT_EQ(app.state.annsalary, 0);
    ASSERT_EQ(app.state.nperiods, 26);
    ModalAnswerer ans;
    ans.failOnProblems = false; // the entry chain goes on after the salary; those are left
    bool offered = false;
    ans.expect(QStringLiteral("frmSalary"), [&](QDialog *d) {
        offered = text_of(d, QStringLiteral("txtIncome")) == u"52000"; // 2,000 × 26 offered back
        d->close();
    });
    set_text(page(), "txtgross", QStringLiteral("2000"));
    EntryProcs(app.ctx, page()).get_gross(0);
    ASSERT_TRUE(settle([&] { return ans.done(); }, 10000));
    ASSERT_FALSE(ans.seen.isEmpty());
    EXPECT_EQ(ans.seen.first(), QStringLiteral("frmSalary"));
    EXPECT_EQ(ans.problems.value(0), QStringLiteral("unexpected frmtaxstatus"))
        << "the tax status follows";
    EXPECT_TRUE(offered);
    EXPECT_EQ(app.state.annsalary, 52000);
    EXPECT_TRUE(need<QWidget>(page(), "txtpension")->isEnabled());
}

TEST_F(EntryPageTest, APictureClickFirstStoresTheAmountBeingTyped)
{
    {
        ModalAnswerer ans;
        expectPaystub(ans);
        ans.expect(QStringLiteral("frmselPlan"), answerPlans(QStringLiteral("10000")))
            .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("5")))
            .expect(QStringLiteral("frmPopPerc"), answerPercent(QStringLiteral("10")));
        open();
        ASSERT_TRUE(settle([&] { return ans.done(); }, 20000))
            << ans.problems.join(u'\n').toStdString();
    }

    // The user clicks into the commuter box and types a new amount...
    clickOn(QStringLiteral("txtCommute"));
    ASSERT_TRUE(settle([&] { return logical() == u"txtCommute"; }));
    QLineEdit *commute = need<QLineEdit>(page(), "txtCommute");
    commute->selectAll();
    QTest::keyClicks(commute, QStringLiteral("120"));
    // ...then clicks the health picture: the typed commuter amount counts before its pop-up.
    ModalAnswerer health;
    health.expect(QStringLiteral("FrmPopAmt"), [&](QDialog *d) {
        EXPECT_EQ(app.state.commute, 120);
        EXPECT_EQ(app.state.poptitle, QStringLiteral("Health Insurance Premium Deduction:"));
        d->close();
    });
    clickOn(QStringLiteral("pichealth"));
    ASSERT_TRUE(settle([&] { return health.done(); }));
    EXPECT_EQ(app.state.commute, 120);
    EXPECT_EQ(app.state.health, 50);
    EXPECT_EQ(box("txtCommute"), QStringLiteral("120"));
    EXPECT_DOUBLE_EQ(app.state.velamt, 5 * (2000 - 120) * 0.01);
}

TEST_F(EntryPageTest, RothFrameStandsAsDesignedUntilAPlanIsSelected)
{
    openBare();
    EXPECT_TRUE(need<QWidget>(page(), "framroth457")->isVisibleTo(page()));
    for (const char *frame : {"fram457", "fram401k", "framroth", "fram403b"})
        EXPECT_FALSE(need<QWidget>(page(), frame)->isVisibleTo(page())) << frame;
}

TEST_F(EntryPageTest, PlanSelectionLeftByEscapeKeepsTheTicks)
{
    openBare();
    app.state.annsalary = 52000;
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmselPlan"), [](QDialog *d) {
        ModalAnswerer::click(d, QStringLiteral("chkplan_2"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EntryProcs(app.ctx, page()).show_selplan();
    ASSERT_TRUE(settle([&] { return ans.done(); }));
    EXPECT_EQ(app.state.selplan, QStringLiteral("00010"));
    EXPECT_EQ(app.state.sel403b, 1);
    EXPECT_TRUE(need<QCheckBox>(page(), "chkplan", 2)->isChecked());
}

} // namespace

namespace
{

// The page filled as a new user fills it: 52,000 biweekly, the deductions, the 457 plan at the
// given current and desired percentages.
class FilledEntryPage : public EntryPageTest
{
  protected:
    void fill(const QString &current = QStringLiteral("5"),
              const QString &desired = QStringLiteral("10"))
    {
        ModalAnswerer ans;
        expectPaystub(ans);
        ans.expect(QStringLiteral("frmselPlan"), answerPlans(QStringLiteral("10000")))
            .expect(QStringLiteral("frmPopPerc"), answerPercent(current))
            .expect(QStringLiteral("frmPopPerc"), answerPercent(desired));
        open();
        ASSERT_TRUE(settle([&] { return ans.done(); }, 20000))
            << ans.problems.join(u'\n').toStdString();
        messagesBefore = app.messages.all;
    }

    // Clicks into a box and types over its text.
    void typeInto(const QString &name, const QString &text)
    {
        clickOn(name);
        ASSERT_TRUE(settle([&] { return logical() == name; }));
        auto *edit = need<QLineEdit>(page(), name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

TEST_F(FilledEntryPage, AGrossPayTypedAfterTheTaxStatusIsTakenWhenNextIsPressed)
{
    fill();
    // The gross pay changed once, then Tab: the tax status dialog comes (the entry flow is
    // past the salary now).
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmtaxstatus"),
                   ModalAnswerer::clickOn(QStringLiteral("cmdmarok")));
        typeInto(QStringLiteral("txtgross"), QStringLiteral("2100"));
        QTest::keyClick(need<QWidget>(page(), "txtgross"), Qt::Key_Tab);
        ASSERT_TRUE(settle([&] { return ans.done(); }, 10000))
            << ans.problems.join(u'\n').toStdString();
    }
    EXPECT_EQ(app.state.annsalary, 54600);
    // Changed again, and Next at once: the worksheet is computed from what the box shows.
    typeInto(QStringLiteral("txtgross"), QStringLiteral("2200"));
    app.messages.answer(0); // the pension question of the desired 10 %
    clickOn(QStringLiteral("Cmdnewwork"));
    ASSERT_TRUE(settle([&] { return app.pages.isLoaded(QStringLiteral("frmcursheet")); }));
    EXPECT_EQ(app.state.annsalary, 57200);
    EXPECT_DOUBLE_EQ(app.state.paygross, 2200);
    EXPECT_DOUBLE_EQ(app.state.velamt, 5 * (2200 - 100) * 0.01);
    EXPECT_EQ(box("txtvelamt"), QStringLiteral("105.00"));
    EXPECT_EQ(app.state.salchange, 1);
}

// A new salary reaches the page through the salary picture or the gross pay box.
enum class SalaryRoad { SalaryPicture, GrossPayBox };

void PrintTo(SalaryRoad road, std::ostream *os)
{
    *os << (road == SalaryRoad::SalaryPicture ? "through the salary picture"
                                              : "through the gross pay box");
}

// 30 % of (2,000 − 100) is 14,820 a year, under the 16,500; at 100,000 a year it is 29,220:
// the current 457 is cleared with the maximum's message and asked again, the desired 10 %
// stays, whichever way the salary was changed.
class SalaryChangeHoldsPlans : public FilledEntryPage,
                               public ::testing::WithParamInterface<SalaryRoad>
{
  protected:
    void SetUp() override
    {
        app.state.birthdate = QDate(1965, 4, 15); // under 50: the maximum is 16,500
        fill(QStringLiteral("30"), QStringLiteral("10"));
        ASSERT_EQ(app.state.velrate, 30);
        app.messages.clear();
    }
};

TEST_P(SalaryChangeHoldsPlans, ToTheAnnualMaximum)
{
    ModalAnswerer ans;
    if (GetParam() == SalaryRoad::SalaryPicture) {
        ans.expect(QStringLiteral("frmSalary"), answerSalary(QStringLiteral("100000")))
            .expect(QStringLiteral("frmPopPerc"), [](QDialog *d) { d->close(); });
        clickOn(QStringLiteral("picsal"));
    } else {
        ans.expect(QStringLiteral("frmPopPerc"), [](QDialog *d) { d->close(); });
        typeInto(QStringLiteral("txtgross"), QStringLiteral("3846.16"));
        clickOn(QStringLiteral("cmdhelp")); // leaves the box; its help is only recorded
    }
    ASSERT_TRUE(settle([&] { return ans.done(); }, 10000))
        << ans.problems.join(u'\n').toStdString();
    EXPECT_NEAR(app.state.annsalary, 100000, 1);
    EXPECT_EQ(app.messages.errors,
              QStringList{QStringLiteral("Your  457 Plan contribution exceeds the annual "
                                         "maximum of $16,500.00 Please re-enter your "
                                         "contributions.")});
    EXPECT_EQ(app.state.velrate, 0);
    EXPECT_EQ(app.state.velamt, 0);
    EXPECT_EQ(box("txtvelrate"), QStringLiteral("0.0"));
    EXPECT_EQ(app.state.velrate1, 10);
}

INSTANTIATE_TEST_SUITE_P(BothRoads, SalaryChangeHoldsPlans,
                         ::testing::Values(SalaryRoad::SalaryPicture, SalaryRoad::GrossPayBox));

TEST_F(FilledEntryPage, ASalaryChangeHoldsEveryPlanGroupOnItsOwn)
{
    // 457 15 % and Roth 457 15 % now, 5 % and 25 % desired; 401(k) 10 % now, 30 % desired:
    // 30 % of (2,000 − 100) is 14,820 a year. At 100,000 a year the current 457 group loses
    // its 457; the desired one its 457 and then its Roth 457, still over without the 457; the
    // desired 401(k) group its 401(k). Each clearing has its message.
    app.state.birthdate = QDate(1965, 4, 15);
    {
        ModalAnswerer ans;
        expectPaystub(ans);
        ans.expect(QStringLiteral("frmselPlan"), answerPlans(QStringLiteral("11001")));
        for (const char *p : {"15", "5", "15", "25", "10", "30"})
            ans.expect(QStringLiteral("frmPopPerc"), answerPercent(QString::fromLatin1(p)));
        open();
        ASSERT_TRUE(settle([&] { return ans.done(); }, 20000))
            << ans.problems.join(u'\n').toStdString();
    }
    ASSERT_TRUE(app.messages.errors.isEmpty()) << app.messages.errors.join(u'|').toStdString();
    ModalAnswerer ans;
    ans.failOnProblems = false; // a cleared percentage is asked again
    ans.expect(QStringLiteral("frmSalary"), answerSalary(QStringLiteral("100000")));
    clickOn(QStringLiteral("picsal"));
    ASSERT_TRUE(settle([&] { return ans.remaining() == 0; }, 10000));
    ASSERT_TRUE(settle({}, 5000));
    const QString tail = QStringLiteral(
        " exceeds the annual maximum of $16,500.00 Please re-enter your contributions.");
    EXPECT_EQ(app.messages.errors,
              (QStringList{QStringLiteral("Your  457 Plan contribution") + tail,
                           QStringLiteral("Your desired 457 Plan contribution") + tail,
                           QStringLiteral("Your desired 457 Plan contribution") + tail,
                           QStringLiteral("Your desired 401(k) Plan contribution") + tail}));
    const SharedState &s = app.state;
    EXPECT_EQ(s.velrate, 0);
    EXPECT_EQ(s.roth457rate, 15);
    EXPECT_EQ(s.velrate1, 0);
    EXPECT_EQ(s.roth457rate1, 0);
    EXPECT_EQ(s.rate401k, 10);
    EXPECT_EQ(s.rate401k1, 0);
    EXPECT_EQ(box("txtRoth4571rate"), QStringLiteral("0.0"));
    EXPECT_EQ(box("txt401k1rate"), QStringLiteral("0.0"));
}

TEST_F(FilledEntryPage, ATypedCommuterAmountIsHeldToTheMonthlyLimit)
{
    fill();
    struct Case {
        const char *typed;
        double stored;
        bool message;
    } cases[] = {{"900", 230, true}, {"230.01", 230, true}, {"230", 230, false}, {"75", 75, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        app.messages.clear();
        typeInto(QStringLiteral("txtCommute"), QString::fromLatin1(c.typed));
        clickOn(QStringLiteral("cmdhelp")); // leaves the box
        ASSERT_TRUE(settle());
        EXPECT_EQ(
            app.messages.errors.contains(QStringLiteral("The monthly amount cannot exceed $230.")),
            c.message);
        EXPECT_DOUBLE_EQ(app.state.commute, c.stored);
        EXPECT_DOUBLE_EQ(num::val(box("txtCommute")), c.stored);
    }
}

TEST_F(FilledEntryPage, ReturnOnNextShowsTheWorksheet)
{
    fill();
    // Tabbed onto Next, the user presses Return.
    page()->router().requestFocus(need<QWidget>(page(), "Cmdnewwork"));
    ASSERT_TRUE(settle([&] { return logical() == u"Cmdnewwork"; }));
    app.messages.answer(0); // the pension question of the desired 10 %
    QTest::keyClick(need<QWidget>(page(), "Cmdnewwork"), Qt::Key_Return);
    EXPECT_TRUE(settle([&] { return app.pages.isLoaded(QStringLiteral("frmcursheet")); }));
}

TEST_F(FilledEntryPage, BackFromTheWorksheetTheFocusIsWhereItWas)
{
    // The page was hidden under the worksheet; shown again, it runs no focus handler of its
    // own: no box asks for anything.
    fill();
    app.state.planfocus = 0; // as after an exemption count that was not a number
    page()->router().requestFocus(need<QWidget>(page(), "Cmdnewwork"));
    ASSERT_TRUE(settle([&] { return logical() == u"Cmdnewwork"; }));
    app.messages.answer(0);
    QTest::keyClick(need<QWidget>(page(), "Cmdnewwork"), Qt::Key_Return);
    ASSERT_TRUE(settle([&] { return app.pages.isLoaded(QStringLiteral("frmcursheet")); }));
    ModalAnswerer none; // any dialog now is unexpected
    app.pages.unload(QStringLiteral("frmcursheet"));
    ASSERT_TRUE(settle()); // nothing is left that could open a dialog
    EXPECT_TRUE(none.problems.isEmpty());
    EXPECT_EQ(logical(), QStringLiteral("Cmdnewwork"));
    QWidget *focus = QApplication::focusWidget();
    EXPECT_EQ(focus ? focus->objectName() : QString(), QStringLiteral("Cmdnewwork"));
}

TEST_F(FilledEntryPage, AGrossPayTooLargeToShowWholeIsRefused)
{
    fill();
    const QString tooLarge = QStringLiteral("The annual salary cannot be more than $9,999,999.99.");
    const QString none = QStringLiteral("Enter the salary information.");
    // 100,000,004 a year; numbers beyond what a double holds are as large as the largest. A
    // negative figure that shows whole loses its sign; one too large to show whole keeps it and
    // is no pay at all, as the salary dialog tells it.
    const std::pair<const char *, QString> cases[] = {
        {"3846154", tooLarge}, {"-3846154", tooLarge}, {"1e999", tooLarge}, {"1e308", tooLarge},
        {"-1e999", none},      {"-1e308", none},       {"0.5", none}};
    for (const auto &[typed, message] : cases) {
        SCOPED_TRACE(typed);
        app.messages.clear();
        typeInto(QStringLiteral("txtgross"), QString::fromLatin1(typed));
        clickOn(QStringLiteral("cmdhelp"));
        ASSERT_TRUE(settle());
        EXPECT_EQ(app.messages.errors.join(u'|').toStdString(), message.toStdString());
        EXPECT_EQ(app.state.annsalary, 52000);
        EXPECT_EQ(box("txtgross"), QStringLiteral("2000.00"));
    }
}

// Text pasted from a web page or a spreadsheet brings a no-break space before the figure: each
// box takes the figure, as it takes the figure typed alone, never 0.
TEST_F(FilledEntryPage, AFigurePastedWithANoBreakSpaceIsTheFigure)
{
    fill();
    const QString nbsp(QChar(0x00A0));
    auto paste = [&](const QString &name, const QString &text, int index = -1) {
        clickOn(name, index);
        const QString logicalName = index < 0 ? name : name + u'_' + QString::number(index);
        ASSERT_TRUE(settle([&] { return logical() == logicalName; }));
        auto *edit = need<QLineEdit>(page(), name, index);
        edit->selectAll();
        QApplication::clipboard()->setText(text);
        QTest::keySequence(edit, QKeySequence::Paste);
        ASSERT_EQ(edit->text(), text);
        clickOn(QStringLiteral("cmdhelp")); // leaves the box
        ASSERT_TRUE(settle());
    };
    paste(QStringLiteral("txtCommute"), nbsp + QStringLiteral("75"));
    EXPECT_DOUBLE_EQ(app.state.commute, 75);
    EXPECT_DOUBLE_EQ(num::val(box("txtCommute")), 75);
    // The plan boxes were left last: the exemption box shows the tax status dialog first.
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmtaxstatus"), ModalAnswerer::clickOn(QStringLiteral("cmdmarok")));
    paste(QStringLiteral("txtexempt"), nbsp + QStringLiteral("3"), 0);
    EXPECT_TRUE(ans.done());
    EXPECT_EQ(app.state.nfedexempt, 3);
    EXPECT_EQ(box("txtexempt", 0), nbsp + QStringLiteral("3"));
    EXPECT_EQ(app.messages.errors, QStringList());
}

// A figure pasted without a key (the box's own menu, the mouse's middle button) is the user's
// edit as much as a typed one: it is taken when the box is left.
TEST_F(FilledEntryPage, AFigurePastedFromTheBoxsMenuIsTaken)
{
    fill();
    {
        const QString box = QStringLiteral("txtCommute");
        clickOn(box);
        ASSERT_TRUE(settle([&] { return logical() == box; }));
        auto *edit = need<QLineEdit>(page(), box);
        edit->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("42"));
        edit->paste(); // what the menu's Paste does
        ASSERT_EQ(edit->text(), QStringLiteral("42"));
        clickOn(QStringLiteral("cmdhelp")); // leaves the box
        ASSERT_TRUE(settle());
    }
    EXPECT_DOUBLE_EQ(app.state.commute, 42);
    EXPECT_EQ(app.messages.errors, QStringList());
}

} // namespace
