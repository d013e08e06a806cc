/*
 * Tests the main menu page as the page registry shows it: its size and option labels, the hover
 * highlight that shows one option's description at a time, and what a click on each option does to
 * the shared state and to the set of loaded pages. The fixture registers the real pages and then
 * registers frmcur and frmzor again with PlaceholderPage factories, so options 2 and 4 end on a
 * simple page whose Close runs close_cur or close_zor. Options are addressed by index into the
 * lblnet, picnet and lblnete control arrays. Any step that reloads the menu must fetch the menu
 * pointer again.
 */
#include "app/MenuPage.h"
#include "app/PageRegistry.h"
#include "app/tests/PlaceholderPage.h"
#include "catchup/CatchupFlow.h"
#include "projection/ProjectionFlow.h"
#include "testsupport/Pointer.h"
#include "testsupport/TestApp.h"
#include "ui/Controls.h"
#include "ui/PageFlows.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

class MenuTest : public ::testing::Test
{
  protected:
    TestApp app;
    // Fetched again after any step that reloads the menu, because a menu shown again is a new
    // object and this pointer may no longer be the page on show.
    MenuPage *menu = nullptr;

    void SetUp() override
    {
        // The real pages go in first, so the two registrations after them decide what opens under
        // frmcur and frmzor.
        register_pages(app.pages, app.ctx);
        // The entry and eligibility pages open their own dialogs; the menu's part ends when
        // they are shown.
        app.pages.registerPage(QStringLiteral("frmcur"), [this] {
            return new PlaceholderPage(app.ctx, QStringLiteral("frmcur"), QStringLiteral("entry"),
                                       close_cur);
        });
        app.pages.registerPage(QStringLiteral("frmzor"), [this] {
            return new PlaceholderPage(app.ctx, QStringLiteral("frmzor"),
                                       QStringLiteral("eligibility"), close_zor);
        });
        // An ASSERT in SetUp ends the test at once if the frame cannot be shown, before any page
        // is asked for.
        ASSERT_TRUE(app.show());
        // qobject_cast gives null if the page shown under that name is not a MenuPage, and the
        // check below then stops the test.
        menu = qobject_cast<MenuPage *>(app.pages.show(QStringLiteral("frmnewmn")));
        ASSERT_NE(menu, nullptr);
    }

    QLabel *label(int i) { return need<QLabel>(menu, QStringLiteral("lblnet"), i); }
    QString note(int i) { return text_of(menu, QStringLiteral("lblnete"), i); }
    // The highlight is read from the label palette's WindowText colour, which the tests compare
    // with MenuPage::hitRGB or loseRGB.
    QColor colour(int i) { return label(i)->palette().color(QPalette::WindowText); }
    // Moves the pointer over a widget of the page (no button held).
    void hover(QWidget *w, QPoint at = QPoint(5, 5)) { pointer::moveTo(w, at); }

    // The option rows and labels are clicked the same way: with the mouse.
    void clickOption(int i, bool onLabel)
    {
        // The cast gives both arms of the conditional one type; a label is clicked 3 px in from
        // its corner and a row 5 px in from its right end, so each click lands inside the control
        // named.
        QWidget *w = onLabel ? static_cast<QWidget *>(label(i))
                             : find_control(menu, QStringLiteral("picnet"), i);
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {},
                          onLabel ? QPoint(3, 3) : QPoint(w->width() - 5, 5));
    }
};

} // namespace

TEST_F(MenuTest, PageIsTheStandardPageWithItsOptions)
{
    EXPECT_EQ(menu->geometry(), QRect(0, 0, px(11200), px(8400)));
    EXPECT_EQ(label(0)->text(), QStringLiteral("Introduction"));
    EXPECT_EQ(label(2)->text(), QStringLiteral("Paycheck Comparison"));
    EXPECT_EQ(label(3)->text(), QStringLiteral("Future Value of Account"));
    EXPECT_EQ(label(4)->text(), QStringLiteral("Zorvance (ZOR)"));
    EXPECT_EQ(text_of(menu, QStringLiteral("cmdexit")), QStringLiteral("Exit"));
    // Option 1 exists, hidden and disabled; its description box shows, disabled.
    QWidget *row1 = find_control(menu, QStringLiteral("picnet"), 1);
    ASSERT_NE(row1, nullptr);
    EXPECT_FALSE(row1->isVisible());
    EXPECT_FALSE(row1->isEnabled());
    QWidget *note1 = find_control(menu, QStringLiteral("lblnete"), 1);
    EXPECT_TRUE(note1->isVisible());
    EXPECT_FALSE(note1->isEnabled());
    // It lies below the titles: "VELMONT PLAN" is not drawn over it.
    const QWidget *title = find_control(menu, QStringLiteral("lblveltitle"), 1);
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(note1->geometry().intersects(title->geometry()));
    // Only these indices are offered to the user, and each starts unlit with no description.
    for (int i : {0, 2, 3, 4}) {
        EXPECT_EQ(colour(i), MenuPage::loseRGB());
        EXPECT_EQ(note(i), QString());
    }
}

TEST_F(MenuTest, HoverShowsOneDescriptionInTheHighlightColour)
{
    // Labels and rows are hovered in turn, so both ways of pointing at an option are covered, and
    // each hover goes straight from the previous option without passing over the background.
    const struct {
        int index;
        bool onLabel;
        const char *description;
    } cases[] = {
        {0, true, "What is the Velmont Plan\u2019s Ormell Program?"},
        {2, false,
         "Using your paystub, see how joining Velmont or changing your deferral percentage affects "
         "your "
         "take-home pay."},
        {3, true, "Be amazed by how much your account can grow in the years to come."},
        {4, false,
         "ZOR allows qualifying participants to contribute amounts over the annual limit to make "
         "up for "
         "missed Plan contributions from previous years."},
    };
    for (const auto &c : cases) {
        // Straight from the previous option to this one: the previous description goes.
        if (c.onLabel)
            hover(label(c.index));
        else
            hover(find_control(menu, QStringLiteral("picnet"), c.index), QPoint(8, 8));
        for (int i : {0, 2, 3, 4}) {
            // Exactly one description may show: the hovered option's text, with its label and
            // description box in the hit colour; every other option must be blank and in the lose
            // colour.
            if (i == c.index) {
                EXPECT_EQ(note(i), QString::fromUtf8(c.description));
                EXPECT_EQ(colour(i), MenuPage::hitRGB());
                EXPECT_EQ(find_control(menu, QStringLiteral("lblnete"), i)
                              ->palette()
                              .color(QPalette::WindowText),
                          MenuPage::hitRGB());
            } else {
                EXPECT_EQ(note(i), QString()) << "option " << i << " while over " << c.index;
                EXPECT_EQ(colour(i), MenuPage::loseRGB());
            }
        }
    }
    // Over the page background: nothing highlighted.
    hover(menu, QPoint(px(10500), px(7500)));
    for (int i : {0, 2, 3, 4}) {
        EXPECT_EQ(note(i), QString());
        EXPECT_EQ(colour(i), MenuPage::loseRGB());
    }
}

TEST_F(MenuTest, IntroductionOpensHelpAndKeepsTheMenu)
{
    // Introduction asks for help on the menu page with context 0 and leaves the menu loaded; the
    // click on the row then makes a second request, so both targets of option 0 act.
    clickOption(0, true);
    ASSERT_EQ(app.help.requests.size(), 1);
    EXPECT_EQ(app.help.requests[0].page, QStringLiteral("frmnewmn"));
    EXPECT_EQ(app.help.requests[0].context, 0);
    EXPECT_TRUE(app.pages.isLoaded(QStringLiteral("frmnewmn")));
    clickOption(0, false);
    EXPECT_EQ(app.help.requests.size(), 2);
}

TEST_F(MenuTest, PaycheckComparisonClearsInputsOnlyWhenNoEntryWasSetUp)
{
    // With setupdone 0 the option treats the entry page as never set up: nwhichnew becomes 2,
    // zornext 0, annsalary is cleared from 48000 to 0 and ficamsg is filled, and only frmcur stays
    // loaded.
    app.state.annsalary = 48000;
    app.state.nwhichnew = 0;
    app.state.zornext = 1;
    app.state.setupdone = 0;
    clickOption(2, true);
    EXPECT_EQ(app.state.nwhichnew, 2);
    EXPECT_EQ(app.state.zornext, 0);
    EXPECT_EQ(app.state.annsalary, 0); // cleared
    EXPECT_FALSE(app.state.ficamsg.isEmpty());
    EXPECT_EQ(app.pages.loadedNames(), QStringList({"frmcur"}));

    // Back to the menu; the entry page had been set up: inputs kept, only the flag reset.
    app.pages.unload(QStringLiteral("frmcur"));
    // After frmcur is unloaded, the menu is shown again as a new object. With setupdone 1,
    // annsalary then stays at 48000 and only setupdone is reset to 0.
    menu = qobject_cast<MenuPage *>(app.pages.show(QStringLiteral("frmnewmn")));
    app.state.annsalary = 48000;
    app.state.setupdone = 1;
    clickOption(2, false);
    EXPECT_EQ(app.state.annsalary, 48000);
    EXPECT_EQ(app.state.setupdone, 0);
    EXPECT_EQ(app.pages.loadedNames(), QStringList({"frmcur"}));
}

TEST_F(MenuTest, FutureValueKeepsTheCatchUpFlags)
{
    // Unlike option 2, Future Value leaves nwhichnew 2, zornext 1 and annsalary 30000 as they
    // were, still fills ficamsg, and opens frmfuture from the real registration.
    app.state.nwhichnew = 2;
    app.state.zornext = 1;
    app.state.annsalary = 30000;
    clickOption(3, true);
    EXPECT_EQ(app.state.nwhichnew, 2);
    EXPECT_EQ(app.state.zornext, 1);
    EXPECT_EQ(app.state.annsalary, 30000);
    EXPECT_FALSE(app.state.ficamsg.isEmpty());
    EXPECT_EQ(app.pages.loadedNames(), QStringList({"frmfuture"}));
}

TEST_F(MenuTest, CatchUpStartsFreshFromTheMenu)
{
    // Option 4 resets nwhichnew from 2 and zordone from 1 to 0, but keeps zornext at 1, before
    // frmzor opens.
    app.state.nwhichnew = 2;
    app.state.zordone = 1;
    app.state.zornext = 1;
    clickOption(4, false);
    EXPECT_EQ(app.state.nwhichnew, 0);
    EXPECT_EQ(app.state.zordone, 0);
    EXPECT_EQ(app.state.zornext, 1);
    EXPECT_EQ(app.pages.loadedNames(), QStringList({"frmzor"}));
}

TEST_F(MenuTest, EachFlowsCloseReturnsToTheMenu)
{
    // Each pass starts from the menu the previous pass came back to; option 3 opens the real
    // frmfuture page, which must also offer Cmdnewclose.
    for (int option : {2, 3, 4}) {
        clickOption(option, true);
        Page *page = app.pages.top();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->objectName(), QStringLiteral("frmnewmn"));
        auto *close = find_control(page, QStringLiteral("Cmdnewclose"));
        ASSERT_NE(close, nullptr) << page->objectName().toStdString();
        QTest::mouseClick(close, Qt::LeftButton);
        // flushDeletes runs before the loaded names are compared, so pages the Close left for
        // deletion no longer count.
        TestApp::flushDeletes();
        EXPECT_EQ(app.pages.loadedNames(), QStringList({"frmnewmn"})) << "option " << option;
        menu = qobject_cast<MenuPage *>(app.pages.top());
        ASSERT_NE(menu, nullptr);
        // Loaded afresh: nothing highlighted.
        EXPECT_EQ(note(option), QString());
    }
}

// A page of a road that cannot be made (its data unreadable) is told as every other click's
// fault is, by the handler boundary, and the menu comes back instead of an empty frame.
TEST_F(MenuTest, APageThatCannotBeMadeIsToldByTheBoundaryAndTheMenuComesBack)
{
    const QString fault = QStringLiteral("The sample portfolios cannot be read.");
    // The frmfuture factory is registered again as one that throws; the click's handler must turn
    // the exception into one error message built by handler_failure_text and leave the menu as the
    // only loaded page.
    app.pages.registerPage(QStringLiteral("frmfuture"),
                           [&]() -> Page * { throw std::runtime_error(fault.toStdString()); });
    for (const bool onLabel : {true, false}) {
        SCOPED_TRACE(onLabel ? "label" : "row");
        // Cleared on each pass, so the label click and the row click are each checked for exactly
        // one message.
        app.messages.clear();
        clickOption(3, onLabel);
        EXPECT_EQ(app.messages.errors, QStringList{handler_failure_text(fault)});
        EXPECT_EQ(app.pages.loadedNames(), QStringList({"frmnewmn"}));
        // The menu on top may be a new object after the failed click, so the pointer is taken
        // again before the next pass clicks.
        menu = qobject_cast<MenuPage *>(app.pages.top());
        ASSERT_NE(menu, nullptr);
    }
}
