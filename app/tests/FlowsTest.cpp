/*
 * Checks the close flows close_cur, close_future and close_zor on a TestApp whose pages are plain
 * Page objects made by name. A signal handler records every unload in order. load shows the given
 * pages bottom to top and then clears that record, so each test compares only what a close
 * unloaded. The cases cover pages unloaded top first, pages that were never loaded being skipped,
 * and the stack that remains. The last test uses the real register_pages and an opened database to
 * show each flow page in turn.
 */
#include "app/PageRegistry.h"
#include "app/tests/AppTestFiles.h"
#include "catchup/CatchupFlow.h"
#include "projection/ProjectionFlow.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Settle.h"
#include "testsupport/TestApp.h"
#include "ui/Page.h"
#include "ui/PageFlows.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace
{

// Every page of every flow, and the menu, as plain pages; the test records the unload order.
class FlowsTest : public ::testing::Test
{
  protected:
    TestApp app;
    QStringList unloaded;

    void SetUp() override
    {
        const char *names[] = {"frmnewmn",     "frmcur",       "frmcursheet",  "frmcurpie",
                               "frmdcursheet", "frmdcurpie",   "frmzor",       "frmzorcontr",
                               "frmzorsheet",  "frmzorsheet1", "frmfuture",    "frmnow",
                               "frmrate",      "frmftable",    "frmzorfuture", "frmtotal"};
        for (const char *n : names) {
            const QString name = QString::fromLatin1(n);
            // The factory captures the name by value, so each registered page is made with its own
            // name.
            app.pages.registerPage(name, [this, name] { return new Page(app.ctx, name); });
        }
        // Connected before any page loads, so no unload escapes the record.
        QObject::connect(&app.pages, &PageStack::pageUnloaded,
                         [this](const QString &n) { unloaded << n; });
        ASSERT_TRUE(app.show());
    }

    void load(const QStringList &names)
    {
        for (const QString &n : names)
            app.pages.show(n);
        // Clearing after the shows leaves only the unloads caused by the close that follows.
        unloaded.clear();
    }
};

} // namespace

TEST_F(FlowsTest, CloseCurUnloadsTheComparisonPagesTopFirstAndShowsTheMenu)
{
    load({"frmcur", "frmcursheet", "frmcurpie", "frmdcursheet", "frmdcurpie"});
    close_cur(app.ctx);
    EXPECT_EQ(unloaded,
              QStringList({"frmdcurpie", "frmdcursheet", "frmcurpie", "frmcursheet", "frmcur"}));
    // frmnewmn was not among the loaded pages, yet it is the only one left: closing the comparison
    // shows the menu.
    EXPECT_EQ(app.pages.loadedNames(), QStringList({"frmnewmn"}));
    EXPECT_EQ(app.pages.top()->objectName(), QStringLiteral("frmnewmn"));
}

TEST_F(FlowsTest, CloseCurFromTheEntryPageAloneShowsTheMenu)
{
    load({"frmcur"});
    close_cur(app.ctx);
    EXPECT_EQ(unloaded, QStringList({"frmcur"}));
    EXPECT_EQ(app.pages.loadedNames(), QStringList({"frmnewmn"}));
}

TEST_F(FlowsTest, CloseFutureUnloadsTheProjectionPagesInOrder)
{
    load({"frmfuture", "frmnow", "frmrate", "frmftable", "frmzorfuture", "frmtotal"});
    close_future(app.ctx);
    EXPECT_EQ(unloaded, QStringList({"frmtotal", "frmzorfuture", "frmftable", "frmrate", "frmnow",
                                     "frmfuture"}));
    EXPECT_EQ(app.pages.loadedNames(), QStringList({"frmnewmn"}));

    // Pages not loaded are skipped.
    load({"frmfuture", "frmnow"});
    close_future(app.ctx);
    // Only the two loaded pages are reported; the four absent ones give no unload.
    EXPECT_EQ(unloaded, QStringList({"frmnow", "frmfuture"}));
    EXPECT_EQ(app.pages.loadedNames(), QStringList({"frmnewmn"}));
}

TEST_F(FlowsTest, CloseZorReturnsToWhereTheFlowStarted)
{
    struct Case {
        int nwhichnew;
        QStringList below;     // loaded under the catch-up pages
        QStringList remaining; // loaded afterwards, bottom to top
    };
    // nwhichnew decides what close_zor leaves. At 0 the menu remains; at 1 or 2 the pages that
    // were under the catch-up pages remain, bottom to top.
    const Case cases[] = {
        {0, {}, {"frmnewmn"}},
        {2, {"frmcur", "frmcursheet"}, {"frmcur", "frmcursheet"}},
        {1, {"frmcur", "frmcursheet"}, {"frmcur", "frmcursheet"}},
    };
    for (const Case &c : cases) {
        // Each case starts from an empty stack, so pages from the last case cannot leak into this
        // one.
        app.pages.unloadAll();
        app.state.nwhichnew = SharedState::count(c.nwhichnew);
        load(c.below + QStringList({"frmzor", "frmzorcontr", "frmzorsheet", "frmzorsheet1"}));
        close_zor(app.ctx);
        EXPECT_EQ(unloaded, QStringList({"frmzorsheet1", "frmzorsheet", "frmzorcontr", "frmzor"}))
            << "nwhichnew " << c.nwhichnew;
        EXPECT_EQ(app.pages.loadedNames(), c.remaining) << "nwhichnew " << c.nwhichnew;
        // The page on top must be the last name of the remaining list.
        EXPECT_EQ(app.pages.top()->objectName(), c.remaining.last());
    }
}

TEST_F(FlowsTest, ClosingLeavesTheSharedStateAlone)
{
    app.state.annsalary = 52000;
    app.state.zorperamt = 125.5;
    app.state.nwhichnew = 2;
    load({"frmcur", "frmzor"});
    // Two flows closing one after the other must not reset any shared value, including the
    // nwhichnew that close_zor reads.
    close_zor(app.ctx);
    close_cur(app.ctx);
    EXPECT_EQ(app.state.annsalary, 52000);
    EXPECT_EQ(app.state.zorperamt, 125.5);
    EXPECT_EQ(app.state.nwhichnew, 2);
}

// The program's registry: every page a menu option or a flow shows can be made by its name.
TEST(PageRegistry, EveryFlowPageOfThisVersionCanBeShown)
{
    AppTestFiles files;
    TestApp app(files.database());
    // The real registry needs a database opened into the shared state before its pages are made.
    app.db.open_db(app.state);
    register_pages(app.pages, app.ctx);
    ASSERT_TRUE(app.show());
    app.pages.show(QStringLiteral("frmnewmn"));
    {
        // The entry page asks for the salary first; left without one, it waits.
        ModalAnswerer ans;
        // The salary dialog is closed without an answer; the entry page must still be shown and
        // named frmcur.
        ans.expect(QStringLiteral("frmSalary"), [](QDialog *d) { d->close(); });
        Page *entry = app.pages.show(QStringLiteral("frmcur"));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->objectName().toLower(), QStringLiteral("frmcur"));
        EXPECT_TRUE(settle([&] { return ans.done(); }));
    }
    // A paycheck the worksheets can compute.
    app.state.annsalary = 52000;
    app.state.nperiods = 26;
    app.state.filestatus = QStringLiteral("S");
    app.state.velrate = 5;
    app.state.velrate1 = 10;
    app.state.selvel = 1;
    app.state.selplan = QStringLiteral("10000");
    // From the worksheet the catch-up planner takes the paycheck's salary and asks nothing.
    app.state.nwhichnew = 2;
    // Each page is shown on top of the one before it, from the worksheet through the catch-up
    // planner to the projection. None may throw, and each must become the top.
    for (const char *n : {"frmcursheet", "frmcurpie", "frmzor", "frmfuture"}) {
        const QString name = QString::fromLatin1(n);
        Page *page = nullptr;
        EXPECT_NO_THROW(page = app.pages.show(name)) << n;
        ASSERT_NE(page, nullptr) << n;
        EXPECT_EQ(page->objectName().toLower(), name);
        EXPECT_EQ(app.pages.top(), page);
    }
    // The flows are closed innermost first, and flushDeletes runs before the final check that only
    // the menu is left.
    close_future(app.ctx);
    close_zor(app.ctx);
    close_cur(app.ctx);
    TestApp::flushDeletes();
    EXPECT_EQ(app.pages.loadedNames(), QStringList({"frmnewmn"}));
}
