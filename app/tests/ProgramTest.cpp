/*
 * These tests drive a whole Program through real Qt input and check its frame, pages, state, help
 * window and database. The fixture builds a Program on the test database and help file. start()
 * shows the frame with the splash page, and clicks then move through the menu's roads. Pages are
 * read through program->pages and the kept values through program->state. Each dialog a click
 * opens is answered by a ModalAnswerer that is set up before that click. The last test builds its
 * own Program on a database path that does not exist.
 */
#include "app/Program.h"
#include "app/MenuPage.h"
#include "app/SplashPage.h"
#include "app/tests/AppTestFiles.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Pointer.h"
#include "testsupport/Settle.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace
{

class ProgramTest : public ::testing::Test
{
  protected:
    // Declared before program, so the test files are destroyed only after the program that reads
    // them.
    AppTestFiles files;
    std::unique_ptr<Program> program;

    void SetUp() override
    {
        const QString db = files.database();
        // A fatal failure in SetUp keeps the test body from running, so no test touches a null
        // program.
        ASSERT_FALSE(db.isEmpty());
        program = std::make_unique<Program>(db, AppTestFiles::help());
    }

    void TearDown() override
    {
        // The program is destroyed first; the flush that follows then frees the objects it left to
        // deleteLater before the next test starts.
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList loaded() const { return program->pages.loadedNames(); }
    MenuPage *menu() const
    {
        // Looked up on each call rather than kept, because a Close in the test brings back a fresh
        // menu page object.
        return qobject_cast<MenuPage *>(program->pages.page(QStringLiteral("frmnewmn")));
    }
    // This member hides the free settle of testsupport, so the waits that take a predicate call
    // ::settle explicitly.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace

TEST_F(ProgramTest, FrameSitsAThirdOfTheFreeScreenAndKeepsItsPlace)
{
    ASSERT_TRUE(program->start());
    MainFrame &frame = program->frame;
    EXPECT_EQ(frame.objectName(), QStringLiteral("MDIfrmenu"));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Ormell"));
    EXPECT_FALSE(frame.windowIcon().isNull());
    const QRect screen = frame.screen()->geometry();
    const QSize room = frame.screen()->availableGeometry().size();
    // The client size is given in twips and converted to pixels, so the check follows the screen's
    // resolution.
    const QSize client(px(MainFrame::kClientWidth), px(MainFrame::kClientHeight));
    // The exact client size can only be expected when it fits the available screen area; otherwise
    // the frame is only required to fit inside that area.
    if (client.width() <= room.width() && client.height() <= room.height())
        EXPECT_EQ(frame.area()->size(), client);
    else // a small screen: the frame fits it, the pages scroll
        EXPECT_TRUE(QRect(QPoint(), room).contains(QRect(QPoint(), frame.size())));
    const QSize outer = frame.frameGeometry().size();
    // frame_position works in twips on the whole screen and the outer frame size; its result is
    // turned back into pixels and clamped at 0, so the frame never starts above or left of the
    // screen.
    const QPointF at = frame_position(QSizeF(twips(screen.width()), twips(screen.height())),
                                      QSizeF(twips(outer.width()), twips(outer.height())));
    EXPECT_EQ(frame.pos(),
              screen.topLeft() + QPoint(std::max(0, px(at.x())), std::max(0, px(at.y()))));
    // The position is kept in twips, taken from the frame's pixel position after start placed it.
    EXPECT_EQ(program->state.mdileft, twips(frame.pos().x()));
    EXPECT_EQ(program->state.mditop, twips(frame.pos().y()));
    EXPECT_GE(program->state.mdileft, 0);
    // The frame's later moves change nothing of what was kept.
    const double left = program->state.mdileft;
    // A move after start must leave the kept position alone; only the position start chose is
    // stored.
    frame.move(frame.pos() + QPoint(40, 30));
    EXPECT_EQ(program->state.mdileft, left);
}

// The whole road: splash, a click, the menu; hover; each option and its Close; help; Exit.
TEST_F(ProgramTest, StartMenuFlowsHelpAndExit)
{
    ASSERT_TRUE(program->start());
    program->frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program->frame));
    EXPECT_EQ(loaded(), QStringList({"frmormell"}));
    EXPECT_TRUE(program->db.isOpen());

    auto *splash = qobject_cast<SplashPage *>(program->pages.page(QStringLiteral("frmormell")));
    ASSERT_NE(splash, nullptr);
    QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(30, 30));
    // Posted deferred deletes are flushed before the loaded pages are compared.
    settle();
    ASSERT_EQ(loaded(), QStringList({"frmnewmn"}));

    // Hover shows a description and moving off the options clears it.
    pointer::moveTo(need<QLabel>(menu(), QStringLiteral("lblnet"), 3), QPoint(4, 4));
    EXPECT_EQ(text_of(menu(), QStringLiteral("lblnete"), 3), MenuPage::description(3));
    pointer::moveTo(menu(), QPoint(px(10500), px(6900))); // the background, in view
    EXPECT_EQ(text_of(menu(), QStringLiteral("lblnete"), 3), QString());

    // The paycheck comparison: the entry page asks for the salary; left without one, its
    // Close comes back to a fresh menu.
    {
        // The answerer must exist before the click, because the salary dialog is modal and opens
        // within that click.
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"), [](QDialog *d) { d->close(); });
        QTest::mouseClick(need<QLabel>(menu(), QStringLiteral("lblnet"), 2), Qt::LeftButton, {},
                          QPoint(4, 4));
        ASSERT_TRUE(::settle([&] { return ans.done(); }));
        ASSERT_EQ(loaded(), QStringList({"frmcur"}));
        // The paycheck road records 2 here; the catch-up road below leaves 0.
        EXPECT_EQ(program->state.nwhichnew, 2);
        // Each road's page names its Close button differently (cmdclose here, Cmdnewclose on the
        // other two), so the name must match the page on top.
        QTest::mouseClick(need<QPushButton>(program->pages.top(), QStringLiteral("cmdclose")),
                          Qt::LeftButton);
        ASSERT_TRUE(::settle([&] { return loaded() == QStringList({"frmnewmn"}); }));
    }

    // The catch-up planner asks for the salary first; left without one, its Close comes back
    // to the menu.
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"), [](QDialog *d) { d->close(); });
        QTest::mouseClick(need<QLabel>(menu(), QStringLiteral("lblnet"), 4), Qt::LeftButton, {},
                          QPoint(4, 4));
        ASSERT_TRUE(::settle([&] { return ans.done(); }));
        ASSERT_EQ(loaded(), QStringList({"frmzor"}));
        EXPECT_EQ(program->state.nwhichnew, 0);
        QTest::mouseClick(need<QPushButton>(program->pages.top(), QStringLiteral("Cmdnewclose")),
                          Qt::LeftButton);
        ASSERT_TRUE(::settle([&] { return loaded() == QStringList({"frmnewmn"}); }));
    }

    // The projection: its entry page asks for the salary; left without one, its Close comes
    // back to the menu.
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"), [](QDialog *d) { d->close(); });
        QTest::mouseClick(need<QLabel>(menu(), QStringLiteral("lblnet"), 3), Qt::LeftButton, {},
                          QPoint(4, 4));
        ASSERT_TRUE(::settle([&] { return ans.done(); }));
        ASSERT_EQ(loaded(), QStringList({"frmfuture"}));
        QTest::mouseClick(need<QPushButton>(program->pages.top(), QStringLiteral("Cmdnewclose")),
                          Qt::LeftButton);
        ASSERT_TRUE(::settle([&] { return loaded() == QStringList({"frmnewmn"}); }));
    }

    // The introduction opens the help at the main menu's topic.
    QTest::mouseClick(need<QLabel>(menu(), QStringLiteral("lblnet"), 0), Qt::LeftButton, {},
                      QPoint(4, 4));
    EXPECT_TRUE(program->help.isVisible());
    // Option 0 opens the help at context 3, and the browser's source carries that context in its
    // fragment.
    EXPECT_EQ(program->help.lastContext(), 3);
    EXPECT_EQ(program->help.browser()->source().fragment(), QStringLiteral("context-3"));
    EXPECT_EQ(QFileInfo(program->help.browser()->source().toLocalFile()),
              QFileInfo(AppTestFiles::help()));
    EXPECT_EQ(loaded(), QStringList({"frmnewmn"}));

    // Exit: every page unloaded, the database closed, the frame and the help gone.
    QSignalSpy unloadedSpy(&program->frame, &MainFrame::unloaded);
    QTest::mouseClick(need<QPushButton>(menu(), QStringLiteral("cmdexit")), Qt::LeftButton);
    settle();
    EXPECT_EQ(unloadedSpy.count(), 1);
    EXPECT_TRUE(loaded().isEmpty());
    EXPECT_FALSE(program->db.isOpen());
    EXPECT_FALSE(program->frame.isVisible());
    EXPECT_FALSE(program->help.isVisible());
}

TEST_F(ProgramTest, ClosingTheFrameUnloadsThePagesAndClosesTheDatabase)
{
    ASSERT_TRUE(program->start());
    // Closing the frame directly must unload every page and close the database, just as Exit does.
    program->frame.close();
    settle();
    EXPECT_TRUE(loaded().isEmpty());
    EXPECT_FALSE(program->db.isOpen());
    // A second close (the database already closed) is harmless.
    program->frame.close();
    // Closing a database that is already closed must leave it closed and not fail.
    program->db.close();
    EXPECT_FALSE(program->db.isOpen());
}

TEST(ProgramStart, MissingDatabaseShowsItsMessageAndEnds)
{
    // The temporary folder starts empty, so the database path inside it names a file that does not
    // exist.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brannix.db"));
    Program program(path, AppTestFiles::help());
    ModalAnswerer ans;
    QString shown;
    ans.expect(QStringLiteral("frmerror"), [&shown](QDialog *d) {
        shown = text_of(d, QStringLiteral("lblmsg"));
        ModalAnswerer::click(d, QStringLiteral("cmdok"));
    });
    // start returns false once the error dialog has been answered, and the frame is never shown.
    EXPECT_FALSE(program.start());
    EXPECT_TRUE(ans.done());
    EXPECT_TRUE(shown.contains(QStringLiteral("brannix.db"))) << shown.toStdString();
    EXPECT_EQ(program.state.errmsg, shown);
    EXPECT_FALSE(program.frame.isVisible());
    EXPECT_FALSE(program.db.isOpen());
    // A failed start must not create the database file it was given.
    EXPECT_FALSE(QFile::exists(path));
}
