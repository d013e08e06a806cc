/*
 * Tests PageStack, which makes each registered page once per name, in any case, and keeps loaded
 * pages in order with only the top one visible, enabled and active. Unloaded pages are destroyed
 * later. LogPage records load, activate, unload and destruction into a shared log. Its onLoad and
 * onUnload hooks let a test call back into the stack from inside a handler. The fixture registers
 * factories that count instances in made, so a test can tell a page made anew from one brought
 * back.
 */
#include "testsupport/TestApp.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Page.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// A page that writes what happens to it into a log the test reads: "load:a", "activate:a",
// "unload:a", "gone:a". Hooks let a test run code inside a handler, as real pages do.
class LogPage : public Page
{
  public:
    // Every LogPage gets the same text box and Close button, so input, focus and state can be
    // checked on any page.
    LogPage(AppContext &ctx, const QString &name, QStringList &log, QSize twips = QSize())
        : Page(ctx, name), m_log(log), m_twips(twips)
    {
        build_controls(this, {box_row("txtgross", 1200, 600, 1500, 285),
                              button_row("cmdclose", 9000, 7000, 900, 400, "Close")});
    }
    // Written from the destructor, so gone: marks real deletion, which follows unload only once
    // deferred deletes are flushed.
    ~LogPage() override { m_log << "gone:" + objectName(); }

    void load() override
    {
        m_log << "load:" + objectName();
        if (onLoad) onLoad();
    }
    void activate() override { m_log << "activate:" + objectName(); }
    void unload() override
    {
        m_log << "unload:" + objectName();
        if (onUnload) onUnload();
    }
    // An invalid size falls back to the Page default; frmsmall passes 6000 x 3000 twips, which
    // shows as 400 x 200 px.
    QSize designedTwips() const override
    {
        return m_twips.isValid() ? m_twips : Page::designedTwips();
    }

    std::function<void()> onLoad, onUnload;

  private:
    // A reference into the fixture's log, which must outlive every page.
    QStringList &m_log;
    QSize m_twips;
};

class PageStackTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Each factory captures its name, so made counts each page apart; frmsmall is not counted.
        for (const char *name : {"frmnewmn", "frmcur", "frmcursheet"})
            app.pages.registerPage(name, [this, name] {
                ++made[name];
                return new LogPage(app.ctx, name, log);
            });
        app.pages.registerPage("frmsmall", [this] {
            return new LogPage(app.ctx, "frmsmall", log, QSize(6000, 3000));
        });
        ASSERT_TRUE(app.show());
    }

    // The static_cast holds because every factory here makes a LogPage.
    LogPage *logPage(const char *name) { return static_cast<LogPage *>(app.pages.page(name)); }

    // Declared before the app: pages write to the log while they are destroyed with it.
    QStringList log;
    QHash<QString, int> made;
    TestApp app;
};

} // namespace

// Showing the top page again under another case returns the same instance and logs nothing, yet
// pageShown fires for both calls.
TEST_F(PageStackTest, FirstShowLoadsOnceThenActivates)
{
    QSignalSpy shown(&app.pages, &PageStack::pageShown);
    Page *menu = app.pages.show("frmnewmn");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(log, QStringList({"load:frmnewmn", "activate:frmnewmn"}));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(app.pages.top(), menu);

    log.clear();
    EXPECT_EQ(app.pages.show("FRMNEWMN"), menu) << "one instance per name, in any case";
    EXPECT_TRUE(log.isEmpty()) << "showing the top page again neither loads nor activates it";
    EXPECT_EQ(made["frmnewmn"], 1);
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.at(1).at(0).toString(), "frmnewmn");
}

TEST_F(PageStackTest, PageLiesAtTheCornerAtItsDesignedSize)
{
    Page *menu = app.pages.show("frmnewmn");
    auto *sub = qobject_cast<QMdiSubWindow *>(menu->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_EQ(menu->size(), QSize(747, 560)) << "11,200 x 8,400 twips";
    EXPECT_EQ(menu->mapTo(app.area->viewport(), QPoint(0, 0)), QPoint(0, 0))
        << "no border, no title bar";

    Page *small = app.pages.show("frmsmall");
    EXPECT_EQ(small->size(), QSize(400, 200));

    // Without a standard size set the standard one is used all the same.
    app.pages.unloadAll();
    app.state.frmwidth = 0;
    app.state.frmheight = 0;
    EXPECT_EQ(app.pages.show("frmcur")->size(), QSize(747, 560));
}

TEST_F(PageStackTest, OnlyTheTopPageTakesInput)
{
    Page *menu = app.pages.show("frmnewmn");
    Page *entry = app.pages.show("frmcur");
    Page *sheet = app.pages.show("frmcursheet");
    // loadedNames lists pages bottom to top, in the order shown.
    EXPECT_EQ(app.pages.loadedNames(), QStringList({"frmnewmn", "frmcur", "frmcursheet"}));
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_TRUE(sheet->isEnabled());
    EXPECT_FALSE(menu->isVisible()) << "pages below stay loaded, hidden under the top one";
    EXPECT_FALSE(entry->isVisible());
    EXPECT_TRUE(sheet->isVisible());

    // A click on a lower page's button does nothing.
    QSignalSpy clicks(need<QPushButton>(entry, "cmdclose"), &QPushButton::clicked);
    QTest::mouseClick(need<QPushButton>(entry, "cmdclose"), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    QSignalSpy topClicks(need<QPushButton>(sheet, "cmdclose"), &QPushButton::clicked);
    QTest::mouseClick(need<QPushButton>(sheet, "cmdclose"), Qt::LeftButton);
    EXPECT_EQ(topClicks.count(), 1);

    // Bringing a lower page up activates it without loading it again.
    log.clear();
    // Showing a lower page moves it to the end of loadedNames and only activates it; the page it
    // covered is disabled.
    EXPECT_EQ(app.pages.show("frmcur"), entry);
    EXPECT_EQ(log, QStringList({"activate:frmcur"}));
    EXPECT_EQ(app.pages.loadedNames(), QStringList({"frmnewmn", "frmcursheet", "frmcur"}));
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_FALSE(sheet->isEnabled());
    EXPECT_EQ(app.area->activeSubWindow(), entry->parentWidget());
}

TEST_F(PageStackTest, UnloadDestroysAndThePageBelowIsActivated)
{
    QSignalSpy unloaded(&app.pages, &PageStack::pageUnloaded);
    Page *entry = app.pages.show("frmcur");
    QPointer<Page> sheet = app.pages.show("frmcursheet");
    set_text(sheet, "txtgross", "1,234.50");
    log.clear();

    // unload takes the name in any case and logs unload before the page below is activated. The
    // page leaves page and isLoaded at once, while its deletion waits for flushDeletes.
    app.pages.unload("FrmCurSheet");
    EXPECT_EQ(log, QStringList({"unload:frmcursheet", "activate:frmcur"}));
    EXPECT_FALSE(app.pages.isLoaded("frmcursheet"));
    EXPECT_EQ(app.pages.page("frmcursheet"), nullptr);
    EXPECT_EQ(app.pages.top(), entry);
    EXPECT_TRUE(entry->isEnabled());
    ASSERT_EQ(unloaded.count(), 1);
    EXPECT_EQ(unloaded.at(0).at(0).toString(), "frmcursheet");
    TestApp::flushDeletes();
    EXPECT_TRUE(sheet.isNull()) << "an unloaded page is destroyed";
    EXPECT_TRUE(log.contains("gone:frmcursheet"));

    // Shown again, it is a new page in its designed state.
    log.clear();
    // A fresh instance: made goes to 2 and the text set before is gone.
    Page *again = app.pages.show("frmcursheet");
    EXPECT_EQ(made["frmcursheet"], 2);
    EXPECT_EQ(text_of(again, "txtgross"), QString());
    EXPECT_EQ(log, QStringList({"load:frmcursheet", "activate:frmcursheet"}));

    // Unloading a page that is not loaded does nothing.
    log.clear();
    // frmnewmn was never shown in this test, so unload logs nothing and emits no pageUnloaded.
    app.pages.unload("frmnewmn");
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(unloaded.count(), 1);
}

TEST_F(PageStackTest, UnloadingALowerPageLeavesTheTopAlone)
{
    app.pages.show("frmnewmn");
    Page *entry = app.pages.show("frmcur");
    log.clear();
    app.pages.unload("frmnewmn");
    EXPECT_EQ(log, QStringList({"unload:frmnewmn"}))
        << "the top page did not change: no activation";
    EXPECT_EQ(app.pages.loadedNames(), QStringList({"frmcur"}));
    EXPECT_TRUE(entry->isEnabled());
}

TEST_F(PageStackTest, UnloadAllGoesFromTheTopDown)
{
    app.pages.show("frmnewmn");
    app.pages.show("frmcur");
    app.pages.show("frmcursheet");
    QSignalSpy unloaded(&app.pages, &PageStack::pageUnloaded);
    log.clear();
    // Pages go from the top down, frmcursheet signalled first and frmnewmn last; their gone
    // entries appear only after deletes are flushed.
    app.pages.unloadAll();
    EXPECT_TRUE(app.pages.loadedNames().isEmpty());
    EXPECT_EQ(app.pages.top(), nullptr);
    ASSERT_EQ(unloaded.count(), 3);
    EXPECT_EQ(unloaded.at(0).at(0).toString(), "frmcursheet");
    EXPECT_EQ(unloaded.at(2).at(0).toString(), "frmnewmn");
    EXPECT_EQ(log.filter("unload:").size(), 3);
    TestApp::flushDeletes();
    EXPECT_EQ(log.filter("gone:").size(), 3);
}

TEST_F(PageStackTest, APageMayUnloadItselfFromItsOwnHandler)
{
    // The menu's way: a click handler unloads its own page and shows the next one.
    LogPage *menu = static_cast<LogPage *>(app.pages.show("frmnewmn"));
    QPointer<LogPage> guard(menu);
    // The handler unloads its own page, then still writes to its button; the page lives until
    // deletes are flushed, as the guard shows.
    QObject::connect(
        need<QPushButton>(menu, "cmdclose"), &QPushButton::clicked, menu, [this, menu] {
            app.pages.unload(menu->objectName());
            app.pages.show("frmcur");
            set_text(menu, "cmdclose", "still here"); // the handler goes on with its own page
        });
    QTest::mouseClick(need<QPushButton>(menu, "cmdclose"), Qt::LeftButton);
    EXPECT_EQ(app.pages.loadedNames(), QStringList({"frmcur"}));
    TestApp::flushDeletes();
    EXPECT_TRUE(guard.isNull());
}

TEST_F(PageStackTest, HandlersThatMoveBetweenPages)
{
    // A page that shows another while loading ends below it; one that unloads itself while
    // loading is not returned.
    app.pages.show("frmnewmn");
    // frmnewmn's unload calls unload on itself again; the nested call is ignored, so
    // unload:frmnewmn is logged once at unloadAll.
    logPage("frmnewmn")->onUnload = [this] { app.pages.unload("frmnewmn"); }; // re-entry is ignored
    app.pages.registerPage("frmsplash", [this] {
        auto *p = new LogPage(app.ctx, "frmsplash", log);
        p->onLoad = [this] { app.pages.show("frmcur"); };
        return p;
    });
    app.pages.registerPage("frmgone", [this] {
        auto *p = new LogPage(app.ctx, "frmgone", log);
        p->onLoad = [this] { app.pages.unload("frmgone"); };
        return p;
    });
    log.clear();
    // frmsplash's load shows frmcur, which loads and is activated on top. frmsplash is still
    // returned, but it stays below and disabled, and no activate is logged for it.
    Page *splash = app.pages.show("frmsplash");
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(log, QStringList({"load:frmsplash", "load:frmcur", "activate:frmcur"}));
    EXPECT_EQ(app.pages.top(), app.pages.page("frmcur"));
    EXPECT_FALSE(splash->isEnabled());

    // frmgone unloads itself during load, so show returns null and nothing of it stays loaded.
    EXPECT_EQ(app.pages.show("frmgone"), nullptr);
    EXPECT_FALSE(app.pages.isLoaded("frmgone"));

    app.pages.unloadAll();
    EXPECT_EQ(log.filter("unload:frmnewmn").size(), 1);
    EXPECT_TRUE(app.pages.loadedNames().isEmpty());
}

TEST_F(PageStackTest, UnknownPageIsAProgrammingError)
{
    // An unregistered name throws std::logic_error and leaves nothing loaded.
    EXPECT_THROW(app.pages.show("frmnosuch"), std::logic_error);
    EXPECT_TRUE(app.pages.loadedNames().isEmpty());
}

TEST_F(PageStackTest, ControlsKnowTheirPage)
{
    Page *entry = app.pages.show("frmcur");
    QWidget *button = need<QPushButton>(entry, "cmdclose");
    // page_of climbs from a control to its page, and the page's context holds the app's own state
    // object.
    EXPECT_EQ(page_of(button), entry);
    EXPECT_EQ(page_name(page_of(button)), "FRMCUR");
    EXPECT_EQ(&static_cast<LogPage *>(entry)->ctx().state, &app.state);
}

TEST_F(PageStackTest, FocusFollowsTheTopPage)
{
    Page *menu = app.pages.show("frmnewmn");
    // Focus arrives through the event loop, so each check waits up to 2000 ms for it.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return menu->isAncestorOf(QApplication::focusWidget()); }, 2000))
        << "the page shown takes the focus";
    Page *entry = app.pages.show("frmcur");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return entry->isAncestorOf(QApplication::focusWidget()); }, 2000))
        << "the page on top takes the focus from the one below";
    // The top page's first control, txtgross, holds the focus.
    EXPECT_EQ(QApplication::focusWidget(), need<QLineEdit>(entry, "txtgross"));
    app.pages.unload("frmcur");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return menu->isAncestorOf(QApplication::focusWidget()); }, 2000))
        << "the page below gets it back";
}

TEST_F(PageStackTest, ALowerPageCannotBeBroughtUpByTheFrame)
{
    Page *menu = app.pages.show("frmnewmn");
    Page *entry = app.pages.show("frmcur");
    // The last window in StackingOrder is the one drawn on top.
    auto topOfStacking = [&] { return app.area->subWindowList(QMdiArea::StackingOrder).last(); };
    ASSERT_EQ(topOfStacking(), entry->parentWidget());

    // The frame's own window switching (Ctrl+Tab) and a direct activation both leave the top page
    // up.
    QTest::keyClick(need<QLineEdit>(entry, "txtgross"), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyRelease(need<QLineEdit>(entry, "txtgross"), Qt::Key_Control);
    EXPECT_EQ(app.area->activeSubWindow(), entry->parentWidget());
    EXPECT_EQ(topOfStacking(), entry->parentWidget());
    // Activating the lower subwindow directly is turned back: the entry stays active and on top,
    // and the menu stays disabled.
    app.area->setActiveSubWindow(static_cast<QMdiSubWindow *>(menu->parentWidget()));
    EXPECT_EQ(app.area->activeSubWindow(), entry->parentWidget());
    EXPECT_EQ(topOfStacking(), entry->parentWidget());
    EXPECT_FALSE(menu->isEnabled());
}

TEST_F(PageStackTest, ACoveredPageIsHiddenAndComesBackWithItsState)
{
    // Nothing of a wider page shows cut off beside a narrower one above it.
    Page *entry = app.pages.show("frmcur");
    set_text(entry, "txtgross", "2,000.00");
    Page *small = app.pages.show("frmsmall");
    EXPECT_TRUE(small->isVisible());
    EXPECT_FALSE(entry->isVisible());
    // The covered page's subwindow is hidden too, not only the page inside it.
    EXPECT_FALSE(entry->parentWidget()->isVisible());

    app.pages.unload("frmsmall");
    EXPECT_TRUE(entry->isVisible());
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_EQ(text_of(entry, "txtgross"), "2,000.00");
    // Back on top, the page is visible and enabled, keeps its text and sits at the corner again.
    EXPECT_EQ(entry->parentWidget()->pos(), QPoint(0, 0));

    // Brought up again by show, a lower page comes back the same way.
    app.pages.show("frmsmall");
    app.pages.show("frmcur");
    EXPECT_TRUE(entry->isVisible());
    EXPECT_FALSE(app.pages.page("frmsmall")->isVisible());
}

TEST_F(PageStackTest, APageLoadsBeforeItIsSeen)
{
    // What a page's load shows (a message) stands over the page below, not over the new
    // page's blank captions.
    Page *entry = app.pages.show("frmcur");
    // Both start opposite to what is expected, so the checks fail unless onLoad really ran.
    bool seenWhileLoading = true;
    bool belowSeen = false;
    app.pages.registerPage("frmloading", [&] {
        auto *p = new LogPage(app.ctx, "frmloading", log, QSize(6000, 3000));
        p->onLoad = [&, p] {
            seenWhileLoading = p->isVisible();
            belowSeen = entry->isVisible();
        };
        return p;
    });
    // onLoad runs while frmloading is still hidden and frmcur still visible; only after load does
    // frmloading show and cover frmcur.
    Page *loaded = app.pages.show("frmloading");
    EXPECT_FALSE(seenWhileLoading);
    EXPECT_TRUE(belowSeen);
    EXPECT_TRUE(loaded->isVisible());
    EXPECT_FALSE(entry->isVisible());
}

TEST_F(PageStackTest, APageComingBackHasItsFocusWhereItWas)
{
    Page *entry = app.pages.show("frmcur");
    auto *close = need<QPushButton>(entry, "cmdclose");
    // The button is made focusable and given the focus, so the focus rests somewhere other than
    // the page's first control.
    close->setFocusPolicy(Qt::StrongFocus);
    close->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == close; }, 2000));
    app.pages.show("frmsmall");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return app.pages.page("frmsmall")->isAncestorOf(QApplication::focusWidget()); },
        2000));
    // Unloading frmsmall brings frmcur back with the focus on the button it last had.
    app.pages.unload("frmsmall");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == close; }, 2000))
        << "not the page's first control";
}
