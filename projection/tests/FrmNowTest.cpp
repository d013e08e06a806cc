#include "engine/ProjectionDeferral.h"
#include "projection/tests/EntryPagesFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace
{

// The balance page over what the entry page left: 2,000 biweekly less a commuter 100, the
// 457 at 5 %, the pre-tax 401(k) at 10 % and the Roth 457 at 3 %.
class FrmNowTest : public EntryPagesTest
{
  protected:
    FrmNowTest()
    {
        SharedState &s = app.state;
        s.annsalary = 52000;
        s.nperiods = 26;
        s.commute = 100;
        s.selplan = QStringLiteral("11001");
        s.selvel = 1;
        s.sel401k = 1;
        s.selroth457 = 1;
        s.velrate = 5;
        s.rate401k = 10;
        s.roth457rate = 3;
        s.birthdate = QDate(1970, 1, 15);
    }

    FrmNow *openNow()
    {
        Page *p = open(QStringLiteral("frmnow"));
        EXPECT_TRUE(settle());
        return static_cast<FrmNow *>(p);
    }

    QString box(const QString &name, int index = -1) { return text_of(now(), name, index); }
    QComboBox *retire() { return need<QComboBox>(now(), QStringLiteral("cmbretire")); }

    // Types into a box as the user does: into it, everything selected, the keys, then out
    // into the balance box (or, for the balance box, into the 457 box).
    void typeInto(const QString &name, const QString &text)
    {
        clickOn(now(), name);
        ASSERT_TRUE(settle());
        auto *edit = need<QLineEdit>(now(), name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        clickOn(now(),
                name == u"txtcuramt" ? QStringLiteral("txtvelamt") : QStringLiteral("txtcuramt"));
        ASSERT_TRUE(settle());
    }

    bool previousLocked()
    {
        QWidget *prev = need<QWidget>(now(), QStringLiteral("Cmdnewprev"));
        QWidget *cover = need<QWidget>(now(), QStringLiteral("piccover"));
        const bool covered = cover->geometry() == prev->geometry();
        EXPECT_EQ(covered, !prev->isEnabled()) << "the cover follows the lock";
        return !prev->isEnabled();
    }
};

TEST_F(FrmNowTest, LoadShowsTheAmountsOfTheChosenPlansTheBirthDateTheGoalAndTheAges)
{
    FrmNow *page = openNow();
    EXPECT_EQ(box("framdeferral"), QStringLiteral("Velmont Deduction Amount (Biweekly)"));
    EXPECT_EQ(box("txtvelamt"), QStringLiteral("95.00"));
    EXPECT_EQ(box("txt401kamt"), QStringLiteral("190.00"));
    EXPECT_EQ(box("txtRoth457amt"), QStringLiteral("57.00"));
    const bool shown[4] = {true, true, false, true}; // 457, 401(k), Roth 401(k), Roth 457
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(need<QWidget>(page, deferral::frameName[p])->isVisibleTo(page), shown[p]) << p;
    EXPECT_EQ(box("txtbirth"), QStringLiteral("01/15/1970"));
    EXPECT_TRUE(box("chkflag", 0).endsWith(QStringLiteral("$16,500.00")))
        << box("chkflag", 0).toStdString();
    EXPECT_TRUE(need<QCheckBox>(page, "chkflag", 0)->isChecked());
    EXPECT_EQ(page->goalamt, 16500);
    EXPECT_EQ(app.state.curage, 41);
    EXPECT_EQ(retire()->currentText(), QStringLiteral("65"));
    EXPECT_EQ(app.state.retireage, 65);
    EXPECT_EQ(logical(page), QStringLiteral("txtcuramt"));
    EXPECT_FALSE(previousLocked());
    EXPECT_TRUE(app.messages.all.isEmpty()) << app.messages.all.join(u'\n').toStdString();
    if (const QByteArray dir = qgetenv("ORMELL_SHOT_DIR"); !dir.isEmpty())
        page->window()->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/frmnow.png"));
}

struct AgeCase {
    QDate birth; // today is 15 June 2011
    int age;
    const char *first, *last, *shown;
    int retireage;
    bool nextRefused;
};

class RetirementAge : public FrmNowTest, public ::testing::WithParamInterface<AgeCase>
{
};

TEST_P(RetirementAge, TheListRunsFromTheAgeAndTheStoredAgeFollowsTheSelection)
{
    const AgeCase c = GetParam();
    app.state.birthdate = c.birth;
    app.state.retireage = 3; // an age left from elsewhere never survives the list
    openNow();
    EXPECT_EQ(app.state.curage, c.age);
    ASSERT_GT(retire()->count(), 0);
    EXPECT_EQ(retire()->itemText(0), QLatin1String(c.first));
    EXPECT_EQ(retire()->itemText(retire()->count() - 1), QLatin1String(c.last));
    EXPECT_EQ(retire()->currentText(), QLatin1String(c.shown));
    EXPECT_EQ(app.state.retireage, c.retireage);
    EXPECT_EQ(now()->toprage, retire()->itemText(retire()->count() - 1).toInt());

    clickOn(now(), QStringLiteral("Cmdnewnext"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(app.pages.isLoaded(QStringLiteral("frmrate")), !c.nextRefused);
    if (c.nextRefused)
        EXPECT_EQ(app.messages.errors,
                  QStringList{QStringLiteral("Projection of future account value is not "
                                             "available because the retirement year is the same "
                                             "as current year.")});
    else
        EXPECT_TRUE(app.messages.all.isEmpty()) << app.messages.all.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RetirementAge,
    ::testing::Values(AgeCase{{1947, 6, 15}, 63, "63", "100", "65", 65, false}, // birthday today
                      AgeCase{{1947, 6, 14}, 64, "64", "100", "65", 65, false},
                      AgeCase{{1946, 6, 16}, 64, "64", "100", "65", 65, false}, // tomorrow
                      AgeCase{{1946, 6, 14}, 65, "65", "100", "65", 65, true},
                      AgeCase{{1945, 6, 14}, 66, "66", "121", "66", 66, true}));

TEST_F(FrmNowTest, AChosenRetirementAgeIsStoredAndTheListIsRebuiltOnTheNextEntry)
{
    FrmNow *page = openNow();
    // Into the list by Tab, five entries down to 70, and out of it.
    QTest::keyClick(need<QWidget>(page, "txtcuramt"), Qt::Key_Tab);
    ASSERT_TRUE(settle());
    ASSERT_EQ(logical(page), QStringLiteral("cmbretire"));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(retire(), Qt::Key_Down);
    EXPECT_EQ(retire()->currentText(), QStringLiteral("70"));
    QTest::keyClick(retire(), Qt::Key_Tab);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app.state.retireage, 70);

    clickOn(page, QStringLiteral("txtcuramt"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(retire()->currentText(), QStringLiteral("65"));
    EXPECT_EQ(app.state.retireage, 65);
}

// An age is whole years: a text of the list with a fraction is cut to the years it has begun,
// never rounded up to the next.
TEST_F(FrmNowTest, AnAgeWithAFractionIsCutToItsWholeYears)
{
    FrmNow *page = openNow();
    for (const auto &[text, age] : {std::pair{"64.9", 64}, std::pair{"65.5", 65}}) {
        SCOPED_TRACE(text);
        QTest::keyClick(need<QWidget>(page, "txtcuramt"), Qt::Key_Tab);
        ASSERT_TRUE(settle());
        ASSERT_EQ(logical(page), QStringLiteral("cmbretire"));
        retire()->addItem(QString::fromLatin1(text));
        retire()->setCurrentIndex(retire()->count() - 1);
        QTest::keyClick(retire(), Qt::Key_Tab);
        ASSERT_TRUE(settle());
        EXPECT_EQ(app.state.retireage, age);
        clickOn(page, QStringLiteral("txtcuramt"));
        ASSERT_TRUE(settle());
    }
}

// The user picks an age and goes straight to the Next picture, which takes no focus: the age
// picked is the one the projection runs to, not the default.
TEST_F(FrmNowTest, AnAgePickedJustBeforeNextIsTheOneProjected)
{
    for (const char *next : {"picnext", "Cmdnewnext"}) {
        FrmNow *page = openNow();
        QTest::keyClick(need<QWidget>(page, "txtcuramt"), Qt::Key_Tab);
        ASSERT_TRUE(settle());
        ASSERT_EQ(logical(page), QStringLiteral("cmbretire"));
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(retire(), Qt::Key_Down);
        ASSERT_EQ(retire()->currentText(), QStringLiteral("72"));
        clickOn(page, QString::fromLatin1(next));
        ASSERT_TRUE(settle());
        EXPECT_EQ(app.state.retireage, 72) << next;
        EXPECT_TRUE(app.pages.isLoaded(QStringLiteral("frmrate"))) << next;
        app.pages.unload(QStringLiteral("frmrate"));
        app.pages.unload(QStringLiteral("frmnow"));
        ASSERT_TRUE(settle());
    }
}

// A balance typed and followed at once by a Next is the balance projected: neither the picture
// nor the button may leave it behind.
TEST_F(FrmNowTest, ABalanceTypedJustBeforeNextIsTheOneProjected)
{
    for (const char *next : {"picnext", "Cmdnewnext"}) {
        FrmNow *page = openNow();
        ASSERT_TRUE(settle());
        ASSERT_EQ(logical(page), QStringLiteral("txtcuramt"));
        QTest::keyClicks(need<QWidget>(page, "txtcuramt"), QStringLiteral("-15000"));
        clickOn(page, QString::fromLatin1(next));
        ASSERT_TRUE(settle());
        EXPECT_EQ(app.state.curbal, 15000) << next;
        EXPECT_EQ(box("txtcuramt"), QStringLiteral("15000.00")) << next;
        EXPECT_TRUE(app.pages.isLoaded(QStringLiteral("frmrate"))) << next;
        app.pages.unload(QStringLiteral("frmrate"));
        app.pages.unload(QStringLiteral("frmnow"));
        app.state.curbal = 0;
        ASSERT_TRUE(settle());
    }
}

TEST_F(FrmNowTest, WithoutADateOfBirthTheDialogAsksForItOnce)
{
    app.state.birthdate = QDate();
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmbirthdate"), answerBirth(QStringLiteral("06161946")));
    openNow();
    ASSERT_TRUE(settle([&] { return ans.done(); }));
    EXPECT_TRUE(ans.problems.isEmpty()) << problems(ans).toStdString();
    EXPECT_EQ(box("txtbirth"), QStringLiteral("06/16/1946"));
    EXPECT_EQ(app.state.curage, 64);
    // 65 this year: the maximum at 50 and over.
    EXPECT_EQ(now()->goalamt, 22000);
    EXPECT_TRUE(box("chkflag", 0).endsWith(QStringLiteral("$22,000.00")));
}

TEST_F(FrmNowTest, ADateOfBirthTodayIsRefusedAndNextStaysRefused)
{
    app.state.birthdate = QDate(2011, 6, 15);
    openNow();
    const QStringList refusal{QStringLiteral("The date of birth must be earlier than today.")};
    EXPECT_EQ(app.messages.errors, refusal);
    EXPECT_EQ(box("txtbirth"), QString());
    EXPECT_EQ(retire()->count(), 0);
    EXPECT_FALSE(app.state.hasBirthdate()); // not kept: the next entry asks again

    app.messages.clear();
    clickOn(now(), QStringLiteral("Cmdnewnext"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(app.messages.errors, refusal);
    EXPECT_FALSE(app.pages.isLoaded(QStringLiteral("frmrate")));

    // The picture asks again; a usable date is then taken.
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmbirthdate"), answerBirth(QStringLiteral("01151970")));
    clickOn(now(), QStringLiteral("picbirth"));
    ASSERT_TRUE(settle([&] { return ans.done(); }));
    EXPECT_EQ(box("txtbirth"), QStringLiteral("01/15/1970"));
    EXPECT_EQ(retire()->currentText(), QStringLiteral("65"));
    app.messages.clear();
    clickOn(now(), QStringLiteral("Cmdnewnext"));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(app.pages.isLoaded(QStringLiteral("frmrate")))
        << app.messages.all.join(u'\n').toStdString();
}

struct BalanceCase {
    const char *typed, *shown;
    double curbal;
    bool refused; // above the largest balance: the message, the text kept, the balance as it was
};

class BalanceBox : public FrmNowTest, public ::testing::WithParamInterface<BalanceCase>
{
};

const QString kBalanceBound =
    QStringLiteral("The current account balance cannot be more than $9,999,999.99.");

TEST_P(BalanceBox, LeavingTheBoxRewritesTheBalance)
{
    const BalanceCase c = GetParam();
    FrmNow *page = openNow();
    app.state.curbal = 99;
    typeInto(QStringLiteral("txtcuramt"), QLatin1String(c.typed));
    EXPECT_EQ(box("txtcuramt"), QLatin1String(c.shown)) << c.typed;
    EXPECT_EQ(app.state.curbal, c.curbal) << c.typed;
    if (!c.refused) {
        EXPECT_TRUE(app.messages.errors.isEmpty()) << c.typed;
        return;
    }
    EXPECT_EQ(app.messages.errors, QStringList{kBalanceBound}) << c.typed;
    EXPECT_EQ(logical(page), QStringLiteral("txtcuramt")) << c.typed;
    // Next goes nowhere with a balance the page refused, however it is given.
    for (const char *next : {"picnext", "Cmdnewnext"}) {
        app.messages.clear();
        clickOn(page, QString::fromLatin1(next));
        ASSERT_TRUE(settle());
        EXPECT_FALSE(app.pages.isLoaded(QStringLiteral("frmrate"))) << c.typed << next;
        EXPECT_EQ(app.messages.errors, QStringList{kBalanceBound})
            << c.typed << next << qPrintable(app.messages.all.join(u'|'));
        EXPECT_EQ(app.state.curbal, 99) << c.typed << next;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceBox,
    ::testing::Values(BalanceCase{"1500", "1500.00", 1500, false},
                      BalanceCase{"abc", "0", 0, false},
                      BalanceCase{"-250.5", "250.50", 250.5, false},
                      BalanceCase{"1,234.5", "1234.50", 1234.5, false},
                      BalanceCase{"9999999.99", "9999999.99", 9999999.99, false},
                      BalanceCase{"-9999999.994", "9999999.99", 9999999.99, false},
                      BalanceCase{"9999999.996", "9999999.996", 99, true},
                      BalanceCase{"10000000", "10000000", 99, true},
                      BalanceCase{"99999999999", "99999999999", 99, true},
                      BalanceCase{"1e308", "1e308", 99, true},
                      BalanceCase{"1e999", "1e999", 99, true},
                      BalanceCase{"-1e999", "-1e999", 99, true}));

// The largest balance the box takes is shown whole in it.
TEST_F(FrmNowTest, TheLargestBalanceFitsItsBox)
{
    FrmNow *page = openNow();
    typeInto(QStringLiteral("txtcuramt"), QStringLiteral("9999999.99"));
    auto *edit = need<QLineEdit>(page, QStringLiteral("txtcuramt"));
    ASSERT_EQ(edit->text(), QStringLiteral("9999999.99"));
    // What QLineEdit leaves for text: its contents less the frame and its fixed side margins.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect room = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(edit->textMargins());
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), room.width() - 4)
        << "2 px on each side, as QLineEdit keeps them";
}

// The arrow pictures of the two entry pages of the projection lie over their buttons with the
// arrow in the middle, as on the later pages.
TEST_F(FrmNowTest, TheArrowsSitInTheMiddleOfTheirButtons)
{
    FrmFuture future(app.ctx);
    FrmNow balance(app.ctx);
    const struct {
        Page *page;
        const char *picture, *button;
    } cases[] = {{&future, "picnext", "Cmdnewwork"},
                 {&balance, "picprev", "Cmdnewprev"},
                 {&balance, "picnext", "Cmdnewnext"}};
    for (const auto &c : cases) {
        auto *picture = need<QLabel>(c.page, QLatin1String(c.picture));
        EXPECT_EQ(picture->alignment(), Qt::AlignCenter)
            << c.page->objectName().toStdString() << " " << c.picture;
        EXPECT_EQ(picture->geometry(), need<QWidget>(c.page, QLatin1String(c.button))->geometry())
            << c.page->objectName().toStdString() << " " << c.picture;
    }
}

// After the retirement-age message a new age picked in the list lets Next go on, whether the
// list kept the focus or not and however Next is given: the button, its picture or Enter on it.
TEST_F(FrmNowTest, ANewAgePickedAfterTheRetirementMessageLetsNextGoOn)
{
    const QString refusal = QStringLiteral("Projection of future account value is not available "
                                           "because the retirement year is the same as current "
                                           "year.");
    for (const QString way : {"picnext", "Cmdnewnext", "Enter"}) {
        FrmNow *page = openNow();
        const auto next = [&] {
            if (way == u"Enter") {
                auto *button = need<QWidget>(page, QStringLiteral("Cmdnewnext"));
                button->setFocus();
                ASSERT_TRUE(settle());
                QTest::keyClick(button, Qt::Key_Return);
            } else {
                clickOn(page, way);
            }
            ASSERT_TRUE(settle());
        };
        QTest::keyClick(need<QWidget>(page, "txtcuramt"), Qt::Key_Tab);
        ASSERT_TRUE(settle());
        ASSERT_EQ(logical(page), QStringLiteral("cmbretire"));
        QTest::keyClick(retire(), Qt::Key_Home); // the current age
        ASSERT_EQ(retire()->currentText(), QStringLiteral("41"));
        next();
        EXPECT_EQ(app.messages.errors, QStringList{refusal}) << way.toStdString();
        EXPECT_FALSE(app.pages.isLoaded(QStringLiteral("frmrate"))) << way.toStdString();
        app.messages.clear();

        // 65 picked in the list, which takes no new focus for it.
        for (int i = 0; i < 24; ++i)
            QTest::keyClick(retire(), Qt::Key_Down);
        ASSERT_EQ(retire()->currentText(), QStringLiteral("65"));
        next();
        EXPECT_TRUE(app.messages.errors.isEmpty()) << way.toStdString();
        EXPECT_TRUE(app.pages.isLoaded(QStringLiteral("frmrate"))) << way.toStdString();
        EXPECT_EQ(app.state.retireage, 65) << way.toStdString();
        app.pages.unload(QStringLiteral("frmrate"));
        app.pages.unload(QStringLiteral("frmnow"));
        app.messages.clear();
        ASSERT_TRUE(settle());
    }
}

TEST_F(FrmNowTest, NextCapsTheAmountsLocksPreviousAndStoresTheInputs)
{
    app.state.maxamt = 15500;
    FrmNow *page = openNow();
    typeInto(QStringLiteral("txtvelamt"), QStringLiteral("800"));
    EXPECT_EQ(app.state.overannu, 1);
    EXPECT_TRUE(previousLocked());

    clickOn(page, QStringLiteral("Cmdnewnext"));
    ASSERT_TRUE(settle([&] { return app.pages.isLoaded(QStringLiteral("frmrate")); }));
    // The 457 is capped, and the Roth 457 with it: the two share one limit.
    ASSERT_EQ(app.messages.errors.size(), 2);
    EXPECT_TRUE(app.messages.errors[0].startsWith(QStringLiteral("Your 457 Plan contribution")));
    EXPECT_TRUE(app.messages.errors[1].startsWith(QStringLiteral("Your 457/Roth 457 Plan")));
    EXPECT_TRUE(app.messages.errors[0].endsWith(
        QStringLiteral("$596.15, which equals the annual maximum of $15500.00.")));
    EXPECT_EQ(box("txtvelamt"), QStringLiteral("596.15"));
    EXPECT_EQ(app.state.velrate, 0);
    EXPECT_EQ(app.state.rate401k, 10) << "a plan within its limit keeps its percentage";
    EXPECT_DOUBLE_EQ(app.state.nowvelamt, 596.15);
    EXPECT_DOUBLE_EQ(app.state.now401kamt, 190);
    EXPECT_DOUBLE_EQ(app.state.nowroth457amt, 0) << "the 457 took the whole shared limit";
    EXPECT_EQ(box("txtRoth457amt"), QStringLiteral("0.00"));
    EXPECT_DOUBLE_EQ(app.state.nowtotamt, 596.15 + 190);
    EXPECT_EQ(app.pages.top()->objectName(), QStringLiteral("frmrate"));
    EXPECT_TRUE(app.pages.isLoaded(QStringLiteral("frmnow")));
}

TEST_F(FrmNowTest, NothingEnteredAsksForAnAmountOrTheBalance)
{
    app.state.selplan = QStringLiteral("01000");
    app.state.selvel = 0;
    app.state.selroth457 = 0;
    // Plans not taken part in are cleared by the entry page.
    app.state.velrate = 0;
    app.state.roth457rate = 0;
    app.state.rate401k = 0;
    FrmNow *page = openNow();
    EXPECT_EQ(box("txt401kamt"), QStringLiteral("0.00"));
    clickOn(page, QStringLiteral("Cmdnewnext"));
    ASSERT_TRUE(settle());
    const QString nothing = QString::fromLatin1(deferral::nothingEnteredMessage);
    EXPECT_EQ(app.messages.errors, QStringList{nothing});
    EXPECT_EQ(logical(page), QStringLiteral("txt401kamt"));
    EXPECT_FALSE(app.pages.isLoaded(QStringLiteral("frmrate")));

    // A click on the goal box applies the caps twice; the box stays ticked.
    app.messages.clear();
    clickOn(page, QStringLiteral("chkflag"), 0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app.messages.errors, (QStringList{nothing, nothing}));
    EXPECT_TRUE(need<QCheckBox>(page, "chkflag", 0)->isChecked());

    // A balance alone is enough: the projection starts with no deferral.
    app.messages.clear();
    typeInto(QStringLiteral("txtcuramt"), QStringLiteral("1500"));
    clickOn(page, QStringLiteral("Cmdnewnext"));
    ASSERT_TRUE(settle([&] { return app.pages.isLoaded(QStringLiteral("frmrate")); }));
    EXPECT_EQ(app.state.nowtotamt, 0);
    EXPECT_EQ(app.state.curbal, 1500);
}

TEST_F(FrmNowTest, PreviousIsLockedOnlyWhileAnAmountDiffersFromItsTextAtLoad)
{
    FrmNow *page = openNow();
    // A key typed, then the text at load restored before leaving: unlocked.
    typeInto(QStringLiteral("txtvelamt"), QStringLiteral("95.00"));
    EXPECT_EQ(app.state.overannu, 0);
    EXPECT_FALSE(previousLocked());
    // The same amount written differently counts as a change.
    typeInto(QStringLiteral("txtvelamt"), QStringLiteral("95"));
    EXPECT_TRUE(previousLocked());
    // A negative amount loses its sign, a text that is no number becomes 0.
    typeInto(QStringLiteral("txt401kamt"), QStringLiteral("-12.50"));
    EXPECT_EQ(box("txt401kamt"), QStringLiteral("12.5"));
    typeInto(QStringLiteral("txt401kamt"), QStringLiteral("x"));
    EXPECT_EQ(box("txt401kamt"), QStringLiteral("0"));
    // A locked Previous takes no click.
    clickOn(page, QStringLiteral("Cmdnewprev"));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(app.pages.isLoaded(QStringLiteral("frmnow")));

    typeInto(QStringLiteral("txtvelamt"), QStringLiteral("95.00"));
    typeInto(QStringLiteral("txt401kamt"), QStringLiteral("190.00"));
    EXPECT_FALSE(previousLocked());
    clickOn(page, QStringLiteral("Cmdnewprev"));
    ASSERT_TRUE(settle());
    TestApp::flushDeletes();
    EXPECT_FALSE(app.pages.isLoaded(QStringLiteral("frmnow")));
}

TEST_F(FrmNowTest, HelpOpensAtThePagesTopicAndCloseEndsTheProjection)
{
    FrmNow *page = openNow();
    clickOn(page, QStringLiteral("cmdhelp"));
    ASSERT_TRUE(settle());
    ASSERT_EQ(app.help.requests.size(), 1);
    EXPECT_EQ(app.help.requests[0].page, QStringLiteral("frmnow"));
    clickOn(page, QStringLiteral("Cmdnewclose"));
    ASSERT_TRUE(settle());
    TestApp::flushDeletes();
    EXPECT_EQ(app.pages.loadedNames(), QStringList{QStringLiteral("frmnewmn")});
}

} // namespace
