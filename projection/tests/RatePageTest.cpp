/*
 * Tests the rate choice page over a fresh copy of the built database. Each test registers the
 * projection pages and puts plain pages in place of the menu and the balance page. It seeds the
 * shared state as the balance page would, then shows frmnow and then frmrate. The tests drive the
 * page with real mouse clicks followed by settle(), and answer modal notes and dialogs with
 * ModalAnswerer. They check the check boxes, the top page, app.messages, and the future and
 * zorfuture tables read back through app.db. RatesOutOfOrderTest rewrites the rate table before
 * the base setup, so the page loads rates stored out of id order.
 */
#include "projection/RatePage.h"
#include "data/Database.h"
#include "engine/ZorSchedule.h"
#include "projection/PortfolioDialog.h"
#include "projection/ProjectionPages.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Pointer.h"
#include "testsupport/Settle.h"
#include "testsupport/ShownPlacement.h"
#include "testsupport/TestApp.h"
#include "ui/Controls.h"
#include "ui/HandlerGuard.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/SQLiteCpp.h>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

// A fresh copy of the built database file in a folder of the test's own.
QString databaseCopy(QTemporaryDir &dir)
{
    // The copy goes into the test's own temporary folder, so every test starts from the same built
    // file and no test sees another's changes.
    const QString target = dir.filePath(QStringLiteral("brannix.db"));
    // QFile::copy does not overwrite an existing file, so any file left at the target is removed
    // first.
    QFile::remove(target);
    // An empty path means the copy failed; SetUp asserts on it before anything opens the database.
    if (!QFile::copy(QStringLiteral(ORMELL_BIN_DIR "/brannix.db"), target)) return QString();
    // Owner read and write are set so the test can change and delete the file, whatever
    // permissions the source carried.
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}

// A message shown by the handler boundary: a fault's own text and the boundary's advice.
bool fromBoundary(const QString &message)
{
    // The fault's text is everything before the last blank line; "disk gone\n\nadvice" gives "disk
    // gone". Without a blank line, left(-1) keeps the whole message.
    const QString what = message.left(message.lastIndexOf(QStringLiteral("\n\n")));
    // The message counts only if it equals the boundary's text for that fault, with either value
    // of the second argument; an empty fault text never counts.
    return !what.isEmpty() && (message == handler_failure_text(what, true) ||
                               message == handler_failure_text(what, false));
}

// Members are built in declaration order: dir must exist before databaseCopy fills path, and app
// opens on path, so reordering them breaks setup.
class RatePageTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    QString path = databaseCopy(dir);
    TestApp app{path};
    RatePage *page = nullptr;

    void SetUp() override
    {
        // Stops the test when the database copy failed, before open_db runs on an empty path.
        ASSERT_FALSE(path.isEmpty());
        app.db.open_db(app.state);
        register_projection_pages(app.pages, app.ctx);
        // The menu and the balance page are plain pages, so Previous and Close on the rate page
        // have somewhere to land.
        app.pages.registerPage(QStringLiteral("frmnewmn"),
                               [this] { return new Page(app.ctx, QStringLiteral("frmnewmn")); });
        app.pages.registerPage(QStringLiteral("frmnow"),
                               [this] { return new Page(app.ctx, QStringLiteral("frmnow")); });
        // What the balance page hands over: 100 a pay period biweekly, 10,000 saved, age 40,
        // retirement at 42.
        SharedState &s = app.state;
        s.nperiods = 26;
        s.nowtotamt = 100;
        s.curbal = 10000;
        s.curage = 40;
        // Age 40 with retirement at 42 gives two years; the rebuild tests expect exactly two table
        // rows from this.
        s.retireage = 42;
        ASSERT_TRUE(app.show());
        // frmnow is shown first so it sits under the rate page; Previous is later expected to
        // return to it.
        app.pages.show(QStringLiteral("frmnow"));
        // qobject_cast gives null if the registered frmrate page is not a RatePage, and the next
        // assertion stops the test.
        page = qobject_cast<RatePage *>(app.pages.show(QStringLiteral("frmrate")));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(settle());
    }

    // Box 0 is ALL; boxes 1 to 4 are the single rates, box k belonging to the rate of id k.
    QCheckBox *box(int i) { return need<QCheckBox>(page, QStringLiteral("chkrate"), i); }
    // Clicks a check box inside its box, as a user does.
    void click(int i)
    {
        // The click lands 6 pixels from the left at mid-height, where the indicator is, instead of
        // at the widget's centre.
        QTest::mouseClick(box(i), Qt::LeftButton, {}, QPoint(6, box(i)->height() / 2));
        EXPECT_TRUE(settle());
    }
    // The ticks of ALL and the four rates, in box order, so a whole state compares against one
    // array literal.
    std::array<bool, 5> ticks()
    {
        std::array<bool, 5> t{};
        for (int i = 0; i < 5; ++i)
            t[i] = box(i)->isChecked();
        return t;
    }
    void clickButton(const char *name)
    {
        QTest::mouseClick(need<QWidget>(page, QString::fromLatin1(name)), Qt::LeftButton);
        EXPECT_TRUE(settle());
    }
    // An empty name stands for no page on top.
    QString top() { return app.pages.top() ? app.pages.top()->objectName() : QString(); }
};

TEST_F(RatePageTest, LoadsWithTheRatesOfTheTableAndNothingChosen)
{
    // The page fills 11200 by 8400 twips, converted to pixels by px.
    EXPECT_EQ(page->geometry(), QRect(0, 0, px(11200), px(8400)));
    EXPECT_EQ(box(0)->text(), "ALL (Select all rates)");
    // Each single box reads its rate, "%", twenty underscores and the rate's mark, taken from the
    // rate table.
    const QList<RateRow> rates = app.db.ref().rates();
    ASSERT_EQ(rates.size(), 4);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(box(k)->text(),
                  rates[k - 1].rate + "%____________________" + rates[k - 1].ratemark);
    // A value-initialised array is all false: nothing is chosen on load.
    EXPECT_EQ(ticks(), (std::array<bool, 5>{}));
    // The portfolio hints and the note label stay hidden until the pointer rests on their
    // pictures.
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(need<QWidget>(page, QStringLiteral("lblport"), k)->isVisible());
    EXPECT_FALSE(need<QWidget>(page, QStringLiteral("lblnote"))->isVisible());
}

TEST_F(RatePageTest, AllAndTheSingleRatesStayApart)
{
    // Boxes 1 and 3, ids 1 and 3, can be ticked together while ALL is clear.
    click(1);
    click(3);
    EXPECT_EQ(ticks(), (std::array<bool, 5>{false, true, false, true, false}));
    click(0); // ALL clears the single boxes
    EXPECT_EQ(ticks(), (std::array<bool, 5>{true, false, false, false, false}));
    click(2); // a single box while ALL is checked unchecks itself again
    EXPECT_EQ(ticks(), (std::array<bool, 5>{true, false, false, false, false}));
    click(0); // unchecking ALL leaves nothing chosen
    EXPECT_EQ(ticks(), (std::array<bool, 5>{}));
    for (int k = 1; k <= 4; ++k)
        click(k); // the fourth single box turns the four into ALL
    EXPECT_EQ(ticks(), (std::array<bool, 5>{true, false, false, false, false}));
}

TEST_F(RatePageTest, NextWithoutARateIsRefusedAndTouchesNoTable)
{
    // One seeded row of year 7 lets the test see that a refused Next leaves the future table as it
    // was.
    app.db.projection().rebuild_tables({FutureRow{7, {1.0}, {2.0}}}, {});
    clickButton("Cmdnewnext");
    EXPECT_EQ(app.messages.errors, QStringList{"Please select an assumed annual rate of return."});
    // The count of chosen rates stays 0 after the refusal.
    EXPECT_EQ(page->ratechosen(), 0);
    EXPECT_EQ(top(), "frmrate");
    ASSERT_EQ(app.db.projection().future_rows().size(), 1);
    EXPECT_EQ(app.db.projection().future_rows()[0].years, 7);
}

TEST_F(RatePageTest, NextRebuildsTheTablesForTheChosenRatesAndShowsTheTablePage)
{
    // Rows of an earlier catch-up projection go even without a catch-up total now.
    app.db.projection().rebuild_tables({}, {CatchupFutureRow{1, {5.0}, 5}});
    click(2); // 6 %
    ModalAnswerer answers;
    // Before the table page shows, it opens the note frmfunt; OK closes it, and answers.done()
    // confirms the note came.
    answers.expect(QStringLiteral("frmfunt"), ModalAnswerer::clickOn(QStringLiteral("cmdnoteok")));
    clickButton("Cmdnewnext");
    EXPECT_TRUE(answers.done());
    EXPECT_TRUE(app.messages.errors.isEmpty()) << qPrintable(app.messages.errors.join('\n'));
    EXPECT_EQ(page->ratechosen(), 1);
    EXPECT_EQ(top(), "frmftable");
    // Two rows, years 1 and 2, for the two years to retirement.
    const QList<FutureRow> rows = app.db.projection().future_rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].years, 1);
    // Column index 1 is rate id 2, 6 %. Here 100 a period at r = 0.06 / 26 over 26 periods gives
    // 100 × ((1 + r)^26 − 1) / r ≈ 2676.40.
    EXPECT_DOUBLE_EQ(rows[0].rt[1].value_or(-1), 2676.40);
    EXPECT_DOUBLE_EQ(rows[1].rt[1].value_or(-1), 5518.11);
    // The balance of 10,000 grown daily for a year, 10000 × (1 + 0.06 / 365)^365, gives 10618.31.
    EXPECT_DOUBLE_EQ(rows[0].rt_c[1].value_or(-1), 10618.31);
    EXPECT_DOUBLE_EQ(rows[1].rt_c[1].value_or(-1), 11274.86);
    // Only id 2 was chosen, so the columns of ids 1, 3 and 4 stay empty.
    for (int k : {0, 2, 3}) {
        EXPECT_FALSE(rows[0].rt[k]) << k;
        EXPECT_FALSE(rows[1].rt_c[k]) << k;
    }
    // The catch-up row seeded above is gone, even though no catch-up total is set now.
    EXPECT_TRUE(app.db.projection().zorfuture_rows().isEmpty());

    // Previous on the table page leads back to the rates with their boxes as they were.
    QTest::mouseClick(need<QWidget>(app.pages.top(), QStringLiteral("Cmdnewprev")), Qt::LeftButton);
    EXPECT_TRUE(settle());
    EXPECT_EQ(top(), "frmrate");
    EXPECT_TRUE(box(2)->isChecked());
}

TEST_F(RatePageTest, ACatchupScheduleGetsItsOwnTable)
{
    SharedState &s = app.state;
    // A catch-up total of 600, and below three payments of 200 in one year; each year's paid
    // amount is expected to be 600.
    s.zorcontrib = 600;
    s.zorstartdate = QDate(2011, 7, 1);
    QList<ZorSheetRow> schedule;
    for (int i = 0; i < 3; ++i) {
        ZorSheetRow r;
        r.payorder = i + 1;
        r.paydate = QDate(2011, 7, 1).addDays(14 * i);
        r.payamount = 200;
        r.Year = 2011;
        r.goal = 16500;
        schedule.append(r);
    }
    // The schedule is stored before Next, so the rebuild finds it and writes zorfuture.
    app.db.catchup().rebuild_schedule(schedule);
    // ALL chooses every rate, so all four catch-up columns are written.
    click(0);
    ModalAnswerer answers;
    answers.expect(QStringLiteral("frmfunt"), ModalAnswerer::clickOn(QStringLiteral("cmdnoteok")));
    clickButton("Cmdnewnext");
    EXPECT_TRUE(answers.done());
    EXPECT_TRUE(app.messages.errors.isEmpty()) << qPrintable(app.messages.errors.join('\n'));
    const QList<CatchupFutureRow> zor = app.db.projection().zorfuture_rows();
    ASSERT_EQ(zor.size(), 2);
    EXPECT_EQ(zor[0].yearamt, 600);
    EXPECT_EQ(zor[1].yearamt, 600);
    for (int k = 0; k < 4; ++k) {
        // At any positive rate, the catch-up value exceeds the 600 paid and grows from year 1 to
        // year 2.
        EXPECT_GT(zor[0].rt[k].value_or(0), 600) << k;
        EXPECT_GT(zor[1].rt[k].value_or(0), zor[0].rt[k].value_or(0)) << k;
    }
    // The rebuild sets basepaydate to the reference table's pay date for 26 periods.
    EXPECT_EQ(s.basepaydate, app.db.ref().paydate(26).value_or(QDate()));
}

TEST_F(RatePageTest, AFailedRebuildIsShownLeavesTheTablesAndThePage)
{
    // A seeded year-7 row shows afterwards whether the future table was replaced.
    app.db.projection().rebuild_tables({FutureRow{7, {1.0}, {2.0}}}, {});
    {
        // A second connection drops zorfuture so the rebuild must fail. The block closes that
        // connection before the page acts.
        SQLite::Database other(path.toStdString(), SQLite::OPEN_READWRITE);
        other.exec("DROP TABLE zorfuture");
    }
    click(1);
    clickButton("Cmdnewnext");
    ASSERT_EQ(app.messages.errors.size(), 1);
    EXPECT_FALSE(app.messages.errors[0].isEmpty());
    EXPECT_EQ(top(), "frmrate");
    const QList<FutureRow> rows = app.db.projection().future_rows();
    // After the failure both tables are left as they were, and the page stays on top with one
    // error shown.
    ASSERT_EQ(rows.size(), 1) << "neither table is replaced";
    EXPECT_EQ(rows[0].years, 7);
}

TEST_F(RatePageTest, PortfolioHintsOpenTheirDialogOverTheOtherColumn)
{
    // Window offsets of 300 and 450 twips; the dialog's place is the portfolio place plus these.
    app.state.mdileft = 300;
    app.state.mditop = 450;
    QWidget *pic3 = need<QWidget>(page, QStringLiteral("picrate"), 3);
    // Resting the pointer on picture 3 shows hint 3 at the pointer's position and hides the other
    // hints.
    pointer::moveTo(pic3, QPoint(40, 30));
    EXPECT_TRUE(settle());
    QWidget *hint3 = need<QWidget>(page, QStringLiteral("lblport"), 3);
    ASSERT_TRUE(hint3->isVisible());
    EXPECT_EQ(hint3->pos(), QPoint(40, 30));
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(need<QWidget>(page, QStringLiteral("lblport"), k)->isVisible());

    // Where the program puts the dialog; a window manager may move it after.
    ShownPlacement placement;
    QPoint placed;
    QList<bool> shown;
    {
        ModalAnswerer ans;
        // Inside the modal dialog: note where it was placed and which frames show. Frame 3 is
        // expected at frame 0's place, then OK closes the dialog.
        ans.expect(QStringLiteral("frmPortfolios"), [&](QDialog *d) {
            placed = placement.of(d).value_or(ShownPlacement::Placed{}).pos;
            for (int k = 0; k < 4; ++k)
                shown.append(need<QWidget>(d, QStringLiteral("framPort"), k)->isVisible());
            EXPECT_EQ(need<QWidget>(d, QStringLiteral("framPort"), 3)->pos(),
                      need<QWidget>(d, QStringLiteral("framPort"), 0)->pos());
            ModalAnswerer::click(d, QStringLiteral("cmdpok"));
        });
        QTest::mouseClick(hint3, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ans.done(); }, 3000));
        EXPECT_TRUE(ans.done());
        EXPECT_EQ(shown, (QList<bool>{false, false, false, true}));
        EXPECT_EQ(app.state.portindex, 3);
        // Picture 3 opens the dialog at 690, 585 twips, over the left column.
        EXPECT_EQ(app.state.portleft, 690);
        EXPECT_EQ(app.state.porttop, 585);
        // Screen place = portfolio place + window offset: px(690 + 300), px(585 + 450).
        EXPECT_EQ(placed, QPoint(px(690 + 300), px(585 + 450)));
    }
    EXPECT_FALSE(hint3->isVisible());

    // The left-hand pictures open it over picture 1.
    ModalAnswerer second;
    second.expect(QStringLiteral("frmPortfolios"), [&](QDialog *d) {
        placed = placement.of(d).value_or(ShownPlacement::Placed{}).pos;
        EXPECT_TRUE(need<QWidget>(d, QStringLiteral("framPort"), 0)->isVisible());
        EXPECT_FALSE(need<QWidget>(d, QStringLiteral("framPort"), 1)->isVisible());
        ModalAnswerer::click(d, QStringLiteral("cmdpok"));
    });
    // The click handler is called directly for picture 0, a left-hand picture.
    page->lblport_Click(0);
    EXPECT_TRUE(second.done());
    EXPECT_EQ(app.state.portindex, 0);
    // Left-hand pictures open the dialog at 5010 twips, over the right column; the top stays 585.
    EXPECT_EQ(app.state.portleft, 5010);
    EXPECT_EQ(placed, QPoint(px(5010 + 300), px(585 + 450)));
}

TEST_F(RatePageTest, TheNotePageAndTheButtons)
{
    QWidget *note = need<QWidget>(page, QStringLiteral("picnote"));
    // Hovering over the note picture shows the note label; clicking it hides the label and opens
    // frmdnote.
    pointer::moveTo(note, QPoint(3, 3));
    EXPECT_TRUE(settle());
    EXPECT_TRUE(need<QWidget>(page, QStringLiteral("lblnote"))->isVisible());
    QTest::mouseClick(note, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(settle());
    EXPECT_FALSE(need<QWidget>(page, QStringLiteral("lblnote"))->isVisible());
    ASSERT_EQ(top(), "frmdnote");
    QWidget *notePage = app.pages.top();
    EXPECT_EQ(text_of(notePage, QStringLiteral("PortA"), 0),
              "Sample Investment Allocation Portfolios*");
    // The note text keeps a run of thirteen spaces inside it.
    EXPECT_TRUE(text_of(notePage, QStringLiteral("lblnote"), 0)
                    .contains("of the" + QString(13, ' ') + "Plan's core"));
    QTest::mouseClick(need<QWidget>(notePage, QStringLiteral("cmdnoteok")), Qt::LeftButton);
    EXPECT_TRUE(settle());
    EXPECT_EQ(top(), "frmrate");

    // Help asks for the rate page's topic.
    clickButton("cmdhelp");
    ASSERT_EQ(app.help.requests.size(), 1);
    EXPECT_EQ(app.help.requests[0].page, "frmrate");

    // Previous returns to frmnow and unloads the rate page.
    clickButton("Cmdnewprev");
    EXPECT_EQ(top(), "frmnow");
    EXPECT_FALSE(app.pages.isLoaded("frmrate"));

    // Close on a reshown rate page goes to the menu and unloads both the rate page and the balance
    // page.
    app.pages.show(QStringLiteral("frmrate"));
    EXPECT_TRUE(settle());
    QTest::mouseClick(need<QWidget>(app.pages.top(), QStringLiteral("cmdnewclose")),
                      Qt::LeftButton);
    EXPECT_TRUE(settle());
    EXPECT_EQ(top(), "frmnewmn");
    EXPECT_FALSE(app.pages.isLoaded("frmrate"));
    EXPECT_FALSE(app.pages.isLoaded("frmnow"));
}

// The file deleted under the page: what needs it shows the one message of the handler boundary,
// naming the file, and the page goes on; what does not need it works as before.
TEST_F(RatePageTest, WithTheFileGoneEveryControlLeavesThePageWorking)
{
    // The database file is deleted after the page has loaded its rates.
    ASSERT_TRUE(QFile::remove(path));
    click(2);
    // Both Next controls need the file; each shows exactly one boundary message naming brannix.db,
    // and the page stays on top with its tick.
    for (const char *next : {"Cmdnewnext", "picnext"}) {
        app.messages.clear();
        clickButton(next);
        ASSERT_EQ(app.messages.errors.size(), 1) << next;
        EXPECT_TRUE(fromBoundary(app.messages.errors[0])) << qPrintable(app.messages.errors[0]);
        EXPECT_TRUE(app.messages.errors[0].contains(QStringLiteral("brannix.db"))) << next;
        EXPECT_EQ(top(), "frmrate") << next;
        EXPECT_TRUE(box(2)->isChecked()) << next;
    }
    app.messages.clear();

    // The portfolio hint and dialog do not touch the file and still open and close.
    QWidget *pic = need<QWidget>(page, QStringLiteral("picrate"), 1);
    pointer::moveTo(pic, QPoint(20, 20));
    EXPECT_TRUE(settle());
    QWidget *hint = need<QWidget>(page, QStringLiteral("lblport"), 1);
    ASSERT_TRUE(hint->isVisible());
    ModalAnswerer answers;
    answers.expect(QStringLiteral("frmPortfolios"),
                   ModalAnswerer::clickOn(QStringLiteral("cmdpok")));
    QTest::mouseClick(hint, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.done(); }, 3000));

    // The note page also works without the file, and no error is recorded.
    QTest::mouseClick(need<QWidget>(page, QStringLiteral("picnote")), Qt::LeftButton, {},
                      QPoint(3, 3));
    EXPECT_TRUE(settle());
    ASSERT_EQ(top(), "frmdnote");
    QTest::mouseClick(need<QWidget>(app.pages.top(), QStringLiteral("cmdnoteok")), Qt::LeftButton);
    EXPECT_TRUE(settle());
    EXPECT_EQ(top(), "frmrate");
    EXPECT_TRUE(app.messages.errors.isEmpty()) << qPrintable(app.messages.errors.join('\n'));
}

// The dialog is wide enough for its whole title beside a window manager's buttons, its
// portfolio and its OK in the middle.
TEST_F(RatePageTest, ThePortfolioDialogHasRoomForItsWholeTitle)
{
    // The dialog is built directly over the shared state, outside the page flow.
    PortfolioDialog dialog(app.state);
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The title is measured in a bold font, with 100 pixels more as room for the window manager's
    // buttons.
    EXPECT_GE(dialog.width(), QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + 100);
    // OK and the first portfolio frame are each centred within 2 pixels.
    for (QWidget *w : {need<QWidget>(&dialog, QStringLiteral("cmdpok")),
                       need<QWidget>(&dialog, QStringLiteral("framPort"), 0)})
        EXPECT_NEAR(w->geometry().center().x(), dialog.width() / 2, 2)
            << w->objectName().toStdString();
}

// The rate rows stored out of id order: box k, column k of the tables and the rate entries of
// the table page all belong to the rate of id k, so no rate's figures stand under another's
// label.
class RatesOutOfOrderTest : public RatePageTest
{
  protected:
    // The rate rows are rewritten before the base setup loads the page; the block closes this
    // connection first.
    void SetUp() override
    {
        {
            SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
            db.exec("DELETE FROM rate; INSERT INTO rate (\"Rate\", rateid, ratemark) VALUES "
                    "('8', 4, ' d'), ('3', 1, ' a'), ('7', 3, ' c'), ('5', 2, ' b')");
        }
        RatePageTest::SetUp();
    }
};

// The balance after `years` years at `rate` %, grown daily, in cents.
double grown(double balance, double rate, int years)
{
    // Same rule as the page: the balance grown daily, rounded to cents; 10,000 at 3 % for one year
    // gives 10304.53.
    return std::round(balance * std::pow(1 + rate / 365 * 0.01, years * 365) * 100) / 100;
}

TEST_F(RatesOutOfOrderTest, EachRateKeepsItsLabelAndItsFigures)
{
    // Ids 1 to 4 hold rates 3, 5, 7 and 8, although the rows were inserted in the order 4, 1, 3,
    // 2.
    const double rateOf[] = {3, 5, 7, 8}; // ids 1 to 4
    const char *marks[] = {" a", " b", " c", " d"};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(box(k)->text(), QString::number(rateOf[k - 1]) + "%____________________" +
                                      QLatin1String(marks[k - 1]));
    // Box 3 is id 3, 7 %; box 1 is id 1, 3 %.
    click(3); // 7 %
    click(1); // 3 %
    ModalAnswerer answers;
    answers.expect(QStringLiteral("frmfunt"), ModalAnswerer::clickOn(QStringLiteral("cmdnoteok")));
    clickButton("Cmdnewnext");
    EXPECT_TRUE(answers.done());
    ASSERT_EQ(top(), "frmftable") << qPrintable(app.messages.errors.join('\n'));
    const QList<FutureRow> rows = app.db.projection().future_rows();
    ASSERT_EQ(rows.size(), 2);
    for (int y = 1; y <= 2; ++y) {
        // Column index 0 is id 1 (3 %) and index 2 is id 3 (7 %); the unchosen ids stay empty.
        EXPECT_DOUBLE_EQ(rows[y - 1].rt_c[0].value_or(-1), grown(10000, 3, y)) << y;
        EXPECT_DOUBLE_EQ(rows[y - 1].rt_c[2].value_or(-1), grown(10000, 7, y)) << y;
        EXPECT_FALSE(rows[y - 1].rt_c[1]) << y;
        EXPECT_FALSE(rows[y - 1].rt_c[3]) << y;
    }

    // On the page each entry shows its own rate's balance.
    Page *table = app.pages.top();
    // The table page lists only the chosen rates, in id order.
    auto *rates = need<QComboBox>(table, QStringLiteral("CmbRt"));
    ASSERT_EQ(rates->count(), 2);
    const struct {
        const char *entry;
        double rate;
    } shown[] = {{" 3%", 3}, {" 7%", 7}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rates->itemText(i), QLatin1String(shown[i].entry));
        rates->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user's
        // choice would.
        emit rates->activated(i);
        EXPECT_TRUE(settle());
        QString value = text_of(table, QStringLiteral("fsave"));
        // The shown amount drops "$" and "," before it is read as a number.
        value.remove(u'$').remove(u',');
        // Each entry's value is its own rate's balance after the two years.
        EXPECT_DOUBLE_EQ(value.toDouble(), grown(10000, shown[i].rate, 2)) << shown[i].entry;
    }
}

} // namespace
