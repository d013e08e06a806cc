/*
 * Tests the splash page that a TestApp shows first. Loading it must size the page, open the
 * database and start a 200 ms timer. Each tick slides the title, subtitle and picture toward fixed
 * places, and the 29th tick, a click, Space or Return hands over to the menu page. The fixture's
 * start() builds a fresh TestApp, registers the pages and shows the splash, so tests that loop
 * over cases reset the app and the splash pointer before each new start(). A database that cannot
 * be opened must be reported by its file name, stop the timer and keep the menu from showing.
 */
#include "app/MenuPage.h"
#include "app/PageRegistry.h"
#include "app/SplashPage.h"
#include "app/tests/AppTestFiles.h"
#include "testsupport/TestApp.h"
#include "ui/Controls.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

class SplashTest : public ::testing::Test
{
  protected:
    AppTestFiles files;
    std::unique_ptr<TestApp> app;
    SplashPage *splash = nullptr;

    // The splash page on a database file; `stopTimer` lets the test run the ticks itself.
    void start(const QString &db, bool stopTimer)
    {
        app = std::make_unique<TestApp>(db);
        // Zeroed first so that the 8400 and 11200 checked in the load test can only have come from
        // the splash page's load.
        app->state.frmheight = app->state.frmwidth = 0; // the splash page sets them
        register_pages(app->pages, app->ctx);
        ASSERT_TRUE(app->show());
        splash = qobject_cast<SplashPage *>(app->pages.show(QStringLiteral("frmormell")));
        ASSERT_NE(splash, nullptr);
        // With the timer stopped, only the test's own tick() calls move the slide, so the tick
        // counts in the steps are exact.
        if (stopTimer) splash->timer()->stop();
    }

    // True only when the menu is the sole loaded page, so it also proves the splash page was
    // unloaded.
    bool menuShown() const { return app->pages.loadedNames() == QStringList({"frmnewmn"}); }
};

} // namespace

TEST_F(SplashTest, LoadSetsThePageSizeOpensTheDatabaseAndStartsTheSlide)
{
    const QString db = files.database();
    ASSERT_FALSE(db.isEmpty());
    start(db, false);
    EXPECT_EQ(app->state.frmheight, 8400);
    EXPECT_EQ(app->state.frmwidth, 11200);
    EXPECT_EQ(splash->geometry(), QRect(0, 0, px(11200), px(8400)));
    EXPECT_TRUE(app->db.isOpen());
    EXPECT_TRUE(app->messages.all.isEmpty());
    EXPECT_TRUE(splash->timer()->isActive());
    EXPECT_EQ(splash->timer()->interval(), 200);
    EXPECT_EQ(splash->titledone(), 0);
    // The start of the slide.
    EXPECT_EQ(splash->titleTop(), 0);
    // Starting places: the subtitle reaches 5640 - 28 * 110 = 2560 after 28 ticks and 2450 after
    // the 29th, and the picture stops at 4920 - 9 * 500 = 420.
    EXPECT_EQ(splash->subtitleTop(), 5640);
    EXPECT_EQ(splash->pictureLeft(), 4920);
    EXPECT_EQ(text_of(splash, QStringLiteral("lblormell"), 0), QStringLiteral("Ormell"));
}

TEST_F(SplashTest, SlideReachesItsPlacesAndHandsOverAtTheTwentyNinthTick)
{
    start(files.database(), true);
    struct Step {
        int tick;
        double title, subtitle, picture;
    };
    // Title +100 while <= 1920, subtitle -110 while >= 2520, picture -500 while >= 600.
    const Step steps[] = {
        {1, 100, 5530, 4420},  {8, 800, 4760, 920},   {9, 900, 4650, 420},   {10, 1000, 4540, 420},
        {19, 1900, 3550, 420}, {20, 2000, 3440, 420}, {21, 2000, 3330, 420}, {28, 2000, 2560, 420},
    };
    // Counts the ticks already run, so each step runs only the ticks between the previous step and
    // its own.
    int done = 0;
    for (const Step &s : steps) {
        while (done < s.tick) {
            splash->tick();
            ++done;
        }
        EXPECT_EQ(splash->titleTop(), s.title) << "tick " << s.tick;
        EXPECT_EQ(splash->subtitleTop(), s.subtitle) << "tick " << s.tick;
        EXPECT_EQ(splash->pictureLeft(), s.picture) << "tick " << s.tick;
        EXPECT_EQ(splash->titledone(), 0) << "tick " << s.tick;
        EXPECT_TRUE(app->pages.isLoaded(QStringLiteral("frmormell")));
    }
    // The page must survive the 29th tick that unloads it, and be deleted only when deferred
    // deletes are flushed.
    QPointer<SplashPage> guard(splash);
    splash->tick(); // the 29th: the subtitle passes below 2520 and the menu comes
    ASSERT_TRUE(guard);
    EXPECT_EQ(splash->subtitleTop(), 2450);
    EXPECT_EQ(splash->titledone(), 1);
    EXPECT_TRUE(menuShown());
    TestApp::flushDeletes();
    EXPECT_FALSE(guard); // unloaded: no further tick can arrive
}

TEST_F(SplashTest, ClickOrKeyBeforeTheFirstTickShowsTheMenuAtOnce)
{
    struct Case {
        const char *what;
        std::function<void(QWidget *)> act;
    };
    const Case cases[] = {
        {"click", [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 20)); }},
        {"key", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Space); }},
        {"enter", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }},
    };
    for (const Case &c : cases) {
        start(files.database(), false);
        EXPECT_EQ(splash->ticks(), 0);
        // Watches the timer itself, so the test can see that it is destroyed along with the page.
        const QPointer<QTimer> timer(splash->timer());
        c.act(splash);
        EXPECT_TRUE(menuShown()) << c.what;
        EXPECT_TRUE(app->db.isOpen()) << c.what;
        // The timer died with the page: no later tick can change anything.
        TestApp::flushDeletes();
        EXPECT_TRUE(timer.isNull()) << c.what;
        EXPECT_TRUE(menuShown()) << c.what;
        splash = nullptr;
        // Each case needs a fresh app, and the old splash pointer would dangle once its page is
        // gone.
        app.reset();
    }
}

TEST_F(SplashTest, KeysThatTypeNoCharacterDoNotEndTheSplash)
{
    start(files.database(), true);
    // Modifier, arrow and function keys type no character, so none of them may end the splash.
    for (Qt::Key k : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Left, Qt::Key_F5})
        QTest::keyClick(splash, k);
    EXPECT_TRUE(app->pages.isLoaded(QStringLiteral("frmormell")));
}

TEST_F(SplashTest, TimerHandsOverAtItsTwentyNinthTickAfterAboutSixSeconds)
{
    start(files.database(), false);
    int ticksAtHandOver = -1;
    QPointer<SplashPage> page(splash);
    // Records the tick count at the moment the menu is shown; the guard covers a splash page that
    // is already deleted.
    QObject::connect(&app->pages, &PageStack::pageShown, [&](const QString &name) {
        if (name == QStringLiteral("frmnewmn") && page) ticksAtHandOver = page->ticks();
    });
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuShown(); }, 20000));
    EXPECT_EQ(ticksAtHandOver, 29);
    // 29 ticks at 200 ms take 5800 ms, and the 100 ms below that allows for timer jitter.
    EXPECT_GE(clock.elapsed(), 29 * 200 - 100); // the timer's pace, not faster
}

TEST_F(SplashTest, DatabaseThatCannotBeOpenedIsReportedByName)
{
    const struct {
        const char *what;
        QByteArray content; // empty: no file at all
    } cases[] = {
        {"missing", QByteArray()},
        {"not a database",
         QByteArray("this is not a database file, just some text\n").repeated(40)},
    };
    for (const auto &c : cases) {
        const QString path = files.dir.filePath(QStringLiteral("broken.db"));
        // The same file name serves both cases, so it is removed first to make the missing case
        // truly have no file.
        QFile::remove(path);
        if (!c.content.isEmpty()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        start(path, false);
        EXPECT_TRUE(splash->databaseFailed()) << c.what;
        ASSERT_EQ(app->messages.errors.size(), 1) << c.what;
        EXPECT_TRUE(app->messages.errors[0].contains(QStringLiteral("broken.db")))
            << app->messages.errors[0].toStdString();
        EXPECT_FALSE(app->db.isOpen());
        EXPECT_FALSE(splash->timer()->isActive());
        // No hand-over to the menu behind the message.
        splash->start_menu();
        EXPECT_FALSE(app->pages.isLoaded(QStringLiteral("frmnewmn")));
        EXPECT_EQ(QFile::exists(path), !c.content.isEmpty()); // opening never makes a file
        splash = nullptr;
        app.reset();
    }
}
