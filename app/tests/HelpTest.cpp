/*
 * Checks the mapping from a page's object name and pop-up mode to a help topic number, and that
 * the bundled help HTML has an anchored, headed topic for each number the mapping yields. It then
 * checks how HelpViewer behaves: it opens the file by absolute path, scrolled to the topic; it
 * turns a context of zero into the calling page's own topic; it reports a missing file inside
 * itself; it stays usable while a modal dialog waits on it; and it restores itself when minimised.
 * The viewer tests pass a QWidget whose object name stands for the calling page, set to frmcur in
 * SetUp.
 */
#include "app/HelpViewer.h"
#include "app/tests/AppTestFiles.h"
#include "ui/HelpContext.h"

#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

// One row of the expected mapping: a page name exactly as given, the pop-up mode, and the topic
// number help_context must return.
struct ContextCase {
    const char *form;
    int mode;
    int context;
};

// The same table feeds HasATopicForEveryContext, so every number here, 0 included, must also exist
// as an anchor in the help file.
const ContextCase kContexts[] = {
    {"frmnewmn", 0, 3},
    {"frmcur", 0, 49},
    {"frmfuture", 0, 49},
    {"frmcursheet", 0, 25},
    {"frmdcursheet", 0, 27},
    {"frmcurpie", 0, 50},
    {"frmzor", 0, 17},
    {"frmzorcontr", 0, 45},
    {"frmzorsheet", 0, 45},
    {"frmzorsheet1", 0, 46},
    {"frmzorfuture", 0, 43},
    {"frmftable", 0, 18},
    {"frmnow", 0, 51},
    {"frmrate", 0, 5},
    {"frmsalary", 0, 15},
    {"frmtaxstatus", 0, 2},
    {"frmselplan", 0, 22},
    // The amount pop-up by its mode: health, dependent care, health care spending, other,
    // 403(b), commuter benefit; any other mode has no topic.
    {"frmpopamt", 1, 38},
    {"frmpopamt", 2, 39},
    {"frmpopamt", 3, 40},
    {"frmpopamt", 4, 12},
    {"frmpopamt", 5, 48},
    {"frmpopamt", 6, 42},
    {"frmpopamt", 0, 0},
    {"frmpopamt", 7, 0},
    // The percentage pop-up: the pension, or any plan percentage.
    {"frmpopperc", 1, 10},
    {"frmpopperc", 0, 28},
    {"frmpopperc", 2, 28},
    {"frmpopperc", 9, 28},
    // Names are compared in upper case, trimmed; an unknown page has context 0.
    {"FrmZorSheet1", 0, 46},
    {"  FRMCUR ", 0, 49},
    {"frmPopAmt", 5, 48},
    {"frmcurx", 0, 0},
    {"frmormell", 0, 0},
    {"", 0, 0},
    // The mode matters only for the two pop-ups.
    {"frmcur", 5, 49},
};

QString helpText()
{
    // An empty string stands for an unreadable file, which the topic test rejects with its first
    // assertion.
    QFile f(AppTestFiles::help());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(HelpContext, ByFormNameAndPopupMode)
{
    // QString::fromLatin1 keeps the padded and mixed-case names exactly as written, so trimming
    // and case folding are left to help_context.
    for (const ContextCase &c : kContexts)
        EXPECT_EQ(help_context(QString::fromLatin1(c.form), c.mode), c.context)
            << c.form << " mode " << c.mode;
}

TEST(HelpFile, HasATopicForEveryContext)
{
    const QString html = helpText();
    ASSERT_FALSE(html.isEmpty());
    QSet<int> anchors;
    // Collects every topic number the file anchors; it is a set, so a number anchored twice counts
    // once.
    const QRegularExpression re(QStringLiteral("name=\"context-(\\d+)\""));
    for (auto m = re.globalMatch(html); m.hasNext();)
        anchors.insert(m.next().captured(1).toInt());
    for (const ContextCase &c : kContexts)
        EXPECT_TRUE(anchors.contains(c.context)) << "no topic for context " << c.context;
    // Every topic has a heading right after its anchor and some text.
    const QRegularExpression topic(
        QStringLiteral("name=\"context-(\\d+)\"></a>\\s*<h[12]>([^<]+)</h[12]>\\s*<p>"));
    // Counts the anchors directly followed by an h1 or h2 heading and a paragraph; with 40
    // distinct anchors but only 39 headed matches, the check below fails.
    int headed = 0;
    for (auto m = topic.globalMatch(html); m.hasNext(); m.next())
        ++headed;
    EXPECT_EQ(headed, anchors.size());
}

class HelpViewerTest : public ::testing::Test
{
  protected:
    QWidget page;
    void SetUp() override { page.setObjectName(QStringLiteral("frmcur")); }

    // The first line of text visible at the top of the viewer.
    static QString topLine(QTextBrowser *b)
    {
        // A point 4 pixels into the viewport lands on the block scrolled to the top, which is the
        // heading of the topic the viewer jumped to.
        const QTextCursor c = b->cursorForPosition(QPoint(4, 4));
        return c.block().text().trimmed();
    }
};

TEST_F(HelpViewerTest, OpensTheFileByAbsolutePathAtThePagesTopic)
{
    HelpViewer help(AppTestFiles::help());
    help.show_help(&page, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.lastContext(), 49);
    const QUrl src = help.browser()->source();
    EXPECT_TRUE(src.isLocalFile());
    EXPECT_TRUE(QFileInfo(src.toLocalFile()).isAbsolute());
    EXPECT_EQ(src.fragment(), QStringLiteral("context-49"));
    // Polled, because the jump to the fragment can settle after the window is first exposed.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return topLine(help.browser()) == QStringLiteral("Entering your paycheck");
    })) << topLine(help.browser()).toStdString();

    // A pop-up passes the context of its mode; the same open viewer moves to it.
    page.setObjectName(QStringLiteral("frmpopamt"));
    // 48 is the 403(b) mode of frmpopamt in kContexts; a non-zero context is shown as given.
    help.show_help(&page, 48);
    EXPECT_EQ(help.lastContext(), 48);
    EXPECT_EQ(help.browser()->source().fragment(), QStringLiteral("context-48"));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return topLine(help.browser()) == QStringLiteral("403(b) contribution");
    })) << topLine(help.browser()).toStdString();
}

TEST_F(HelpViewerTest, ContextZeroMeansTheCallingPagesOwnTopic)
{
    HelpViewer help(AppTestFiles::help());
    // given is what the caller passes and shown is the expected topic. A zero resolves to the
    // page's kContexts entry at mode 0, so frmpopamt gives 0. A non-zero number passes through
    // even when the page's own topic differs, as frmcur with 22 shows.
    const struct {
        const char *page;
        int given, shown;
    } cases[] = {
        {"frmnewmn", 0, 3},     {"FRMSALARY", 0, 15},   {"frmzorsheet1", 0, 46},
        {"frmpopperc", 10, 10}, {"frmpopperc", 28, 28}, {"frmpopamt", 0, 0},
        {"frmsomething", 0, 0}, {"frmcur", 22, 22},
    };
    for (const auto &c : cases) {
        page.setObjectName(QString::fromLatin1(c.page));
        help.show_help(&page, c.given);
        EXPECT_EQ(help.lastContext(), c.shown) << c.page;
        EXPECT_EQ(help.browser()->source().fragment(), help_anchor(c.shown)) << c.page;
    }
}

TEST_F(HelpViewerTest, DefaultFileIsInTheProgramFolder)
{
    const QString path = HelpViewer::default_path();
    EXPECT_TRUE(QFileInfo(path).isAbsolute());
    EXPECT_EQ(QFileInfo(path).absolutePath(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("ormell-help.html"));
}

TEST_F(HelpViewerTest, MissingFileIsReportedInTheViewer)
{
    // An empty temporary folder yields a path to a file that does not exist.
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("ormell-help.html"));
    HelpViewer help(missing);
    help.show_help(&page, 0);
    EXPECT_TRUE(help.isVisible());
    // The failure is written into the viewer's text instead of being raised in a modal message
    // box.
    EXPECT_FALSE(QApplication::activeModalWidget());
    const QString text = help.browser()->toPlainText();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(missing))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("cannot be found")));
}

#include "engine/Clock.h"
#include "engine/SharedState.h"
#include "entry/SalaryDialog.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/RecordingMessages.h"
#include "ui/Geometry.h"

#include <QMainWindow>
#include <QPushButton>

TEST_F(HelpViewerTest, HelpFromADialogStandsInFrontAndTakesInputWhileTheDialogWaits)
{
    QMainWindow frame;
    frame.resize(640, 480);
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // The viewer is parented to the frame and handed to the dialog, which opens it from its help
    // button while the dialog's own modal loop runs.
    HelpViewer help(AppTestFiles::help(), &frame);
    SharedState state;
    set_formsize(state);
    RecordingMessages messages;
    FixedClock clock(QDate(2011, 6, 15));
    SalaryDialog salary(state, messages, clock, &help);

    bool shown = false, cameBack = false, closedByItsButton = false;
    ModalAnswerer ans;
    ans.watchdogMs = 20000; // a loaded machine; the waits below end as soon as they can
    // This answer runs inside the dialog's modal loop. The helpviewer answer below closes the
    // viewer with its own Close button, and the third wait detects that.
    ans.expect(QStringLiteral("frmSalary"),
               [&](QDialog *d) {
                   ModalAnswerer::click(d, QStringLiteral("cmdhelp"));
                   shown = QTest::qWaitFor([&] { return help.isVisible(); }, 10000);
                   // Minimised, it would hold the dialog out of sight: it comes back.
                   help.showMinimized();
                   cameBack = QTest::qWaitFor([&] { return !help.isMinimized(); }, 10000);
                   // The help's Close button is clicked with the mouse while the dialog waits.
                   closedByItsButton = QTest::qWaitFor([&] { return !help.isVisible(); }, 10000);
                   // Has no effect when the viewer is already closed; otherwise it ends the help
                   // so the dialog can carry on.
                   help.close();
                   ModalAnswerer::typeInto(d, QStringLiteral("txtIncome"), QStringLiteral("52000"));
                   ModalAnswerer::click(d, QStringLiteral("cmdsalok"));
               })
        // Answered once the minimised window has come back.
        .expectWhen(
            QStringLiteral("helpviewer"), [&] { return cameBack; },
            ModalAnswerer::clickOn(QStringLiteral("cmdclose")));
    salary.run();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(cameBack);
    EXPECT_TRUE(closedByItsButton);
    // 15 is frmsalary's topic in kContexts, so the dialog asked for help under its own page name.
    EXPECT_EQ(help.lastContext(), 15);
    // 52000 typed into txtIncome reaches the shared state only if the dialog kept working after
    // the help closed.
    EXPECT_EQ(state.annsalary, 52000) << "the dialog goes on after the help";

    // Asked from a page afterwards, the help stands beside the pages again.
    help.show_help(&page, 0);
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(QApplication::activeModalWidget());
    help.close();
}

TEST_F(HelpViewerTest, HelpBringsBackAMinimisedWindow)
{
    HelpViewer help(AppTestFiles::help());
    help.show_help(&page, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    help.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return help.isMinimized(); }));
    // Asking for help again while the viewer is minimised must restore the window, not just move
    // to the topic.
    help.show_help(&page, 0);
    EXPECT_FALSE(help.isMinimized());
    EXPECT_TRUE(help.isVisible());
}
