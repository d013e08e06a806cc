/*
 * Tests set_check and CheckGroup on a form whose check boxes log their focus and click handlers
 * through a FocusRouter. The tests compare the log with the expected order. set_check runs a box's
 * click handler only when the value changes, nested inside the code that set it. A user click
 * moves the focus before the handler runs. CheckGroup::clicked keeps at most one box of a group
 * ticked and ticks the fallback box, when there is one, if a click leaves none ticked.
 */
#include "ui/CheckGroup.h"
#include "ui/FocusRouter.h"

#include "testsupport/Settle.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace
{

// A form with a row of check boxes chk_0 … chk_n-1 registered with the form's router; each
// click handler writes "Click:i=<0|1>" to the log and then runs `onClick(i)`.
class BoxForm : public QWidget
{
  public:
    explicit BoxForm(int count)
    {
        setObjectName("frmboxes");
        auto *layout = new QVBoxLayout(this);
        // The line edit comes first and takes the focus at start, so its Lost entry shows the
        // focus moving to a clicked box.
        edit = new QLineEdit(this);
        edit->setObjectName("txtFirst");
        layout->addWidget(edit);
        router = new FocusRouter(this);
        router->add(edit, {.gotFocus = [this] { log << "Got:txtFirst"; },
                           .lostFocus = [this] { log << "Lost:txtFirst"; }});
        for (int i = 0; i < count; ++i) {
            auto *box = new QCheckBox(QString("Box %1").arg(i), this);
            box->setObjectName(QString("chk_%1").arg(i));
            box->setMinimumWidth(200); // wider than its label: a click at the centre misses
            layout->addWidget(box);
            boxes << box;
            router->add(box,
                        {.gotFocus = [this, i] { log << QString("Got:%1").arg(i); },
                         .lostFocus = [this, i] { log << QString("Lost:%1").arg(i); },
                         .click =
                             [this, i] {
                                 // The value is read after the change, so a handler that resets
                                 // its own box shows as a second entry with the other value.
                                 log << QString("Click:%1=%2").arg(i).arg(boxes[i]->isChecked());
                                 if (onClick) onClick(i);
                             }});
        }
    }
    QString ticks() const // "10" = box 0 ticked, box 1 not
    {
        QString s;
        for (QCheckBox *b : boxes)
            s += b->isChecked() ? '1' : '0';
        return s;
    }
    void setTicks(const QString &ticks) // without running handlers, as the form's design does
    {
        // ticks needs at least one character per box.
        for (int i = 0; i < boxes.size(); ++i)
            boxes[i]->setChecked(ticks[i] == '1');
    }
    void userClick(int i)
    {
        // Clicks 8 pixels from the left, on the indicator, because the box is wider than its
        // label.
        QTest::mouseClick(boxes[i], Qt::LeftButton, {}, QPoint(8, boxes[i]->height() / 2));
    }

    QLineEdit *edit;
    QList<QCheckBox *> boxes;
    FocusRouter *router;
    QStringList log;
    std::function<void(int)> onClick;
};

// Waits for the window to be active before starting the router on the line edit, then clears the
// log so that the start's focus entries stay out of every expectation.
void showStarted(BoxForm &form)
{
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 3000));
    form.router->start(form.edit);
    ASSERT_TRUE(settle([&] { return form.router->logical() == form.edit; }));
    form.log.clear();
}

TEST(CheckSet, RunsTheClickHandlerOnceAndOnlyWhenTheValueChanges)
{
    struct Case {
        bool before;
        bool set;
        bool changed;
        QStringList log;
    };
    const std::vector<Case> cases{
        {false, true, true, {"Click:0=1"}},
        {true, false, true, {"Click:0=0"}},
        {true, true, false, {}},
        {false, false, false, {}},
    };
    BoxForm form(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1 -> %2").arg(c.before).arg(c.set).toStdString());
        // The log is cleared after the direct setChecked, so only what set_check does is compared.
        form.boxes[0]->setChecked(c.before);
        form.log.clear();
        EXPECT_EQ(set_check(form.boxes[0], c.set), c.changed);
        EXPECT_EQ(form.boxes[0]->isChecked(), c.set);
        EXPECT_EQ(form.log, c.log);
    }
}

TEST(CheckSet, HandlersRunNestedInTheCodeThatSetTheValue)
{
    BoxForm form(3);
    // Box 0 ticks box 1, whose handler ticks box 2: each runs inside the one before.
    form.onClick = [&](int i) {
        // Each handler ticks the next box before logging its End, so the ends come out innermost
        // first.
        if (i < 2) set_check(form.boxes[i + 1], true);
        form.log << QString("End:%1").arg(i);
    };
    EXPECT_TRUE(set_check(form.boxes[0], true));
    EXPECT_EQ(form.log,
              QStringList({"Click:0=1", "Click:1=1", "Click:2=1", "End:2", "End:1", "End:0"}));
    EXPECT_EQ(form.ticks(), "111");
}

TEST(CheckSet, HandlerThatResetsItsOwnBoxRunsOnceMoreAndStops)
{
    BoxForm form(1);
    form.onClick = [&](int i) {
        // The nested unticking runs the handler again with 0; that run finds the box unticked and
        // sets nothing more.
        if (form.boxes[i]->isChecked()) set_check(form.boxes[i], false);
    };
    EXPECT_TRUE(set_check(form.boxes[0], true));
    EXPECT_EQ(form.log, QStringList({"Click:0=1", "Click:0=0"}));
    EXPECT_FALSE(form.boxes[0]->isChecked());
}

TEST(CheckSet, BoxWithoutHandlerOrRouterOnlyChangesItsValue)
{
    QCheckBox loose;
    // A box with no router still changes; setting the same value again, or passing no box, returns
    // false.
    EXPECT_TRUE(set_check(&loose, true));
    EXPECT_TRUE(loose.isChecked());
    EXPECT_FALSE(set_check(&loose, true));
    EXPECT_FALSE(set_check(nullptr, true));
}

TEST(CheckSet, UserClickRunsTheHandlerOnce)
{
    BoxForm form(1);
    showStarted(form);
    form.userClick(0);
    EXPECT_TRUE(settle());
    // Focus leaves the edit and reaches the box before the box's click handler runs.
    EXPECT_EQ(form.log, QStringList({"Lost:txtFirst", "Got:0", "Click:0=1"}));
}

TEST(CheckSet, FocusMoveAskedForInANestedHandlerWaitsForTheOutermostHandler)
{
    BoxForm form(2);
    showStarted(form);
    form.onClick = [&](int i) {
        if (i == 1) form.router->requestFocus(form.boxes[1]);
    };
    form.router->add(form.edit, {.click = [&] {
                         set_check(form.boxes[1], true);
                         EXPECT_EQ(form.router->logical(), form.edit); // not yet
                         form.log << "End:edit";
                     }});
    // The edit's click handler ticks box 1 from code, and box 1's handler asks for the focus; the
    // move is held until the edit's handler has logged End:edit.
    form.router->clickFromCode(form.edit);
    EXPECT_TRUE(settle([&] { return form.router->logical() == form.boxes[1]; }));
    EXPECT_EQ(form.log, QStringList({"Click:1=1", "End:edit", "Got:1"}));
}

// The marital status pair: "Single" (0) is ticked when a click leaves none ticked. The stored
// status is what the outermost run of the click handler leaves.
TEST(CheckGroupExclusive, PairWithFallbackKeepsExactlyOneTicked)
{
    struct Case {
        const char *name;
        QString before;
        int click;
        QString after;
        QStringList runs; // the click handler's runs, outermost first
    };
    // Each list starts with the user's box, followed by the nested run that the group's set_check
    // causes for the other box.
    const std::vector<Case> cases{
        {"Married over Single", "10", 1, "01", {"Click:1=1", "Click:0=0"}},
        {"Single over Married", "01", 0, "10", {"Click:0=1", "Click:1=0"}},
        {"ticked Single clicked", "10", 0, "10", {"Click:0=0", "Click:0=1"}},
        {"ticked Married clicked", "01", 1, "10", {"Click:1=0", "Click:0=1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BoxForm form(2);
        // Box 0, Single, is the fallback.
        CheckGroup group({form.boxes[0], form.boxes[1]}, 0);
        // -2 marks that no handler has stored a status.
        int status = -2;
        form.onClick = [&](int i) { status = group.clicked(i); };
        form.setTicks(c.before);
        showStarted(form);
        form.userClick(c.click);
        EXPECT_TRUE(settle());
        EXPECT_EQ(form.ticks(), c.after);
        // The status is the one the outer run writes last. In "ticked Married clicked" the nested
        // run for box 0 stores 0 first, and the outer run for box 1 then leaves 0 too.
        EXPECT_EQ(status, c.after.indexOf('1'));
        EXPECT_EQ(form.log.filter("Click:"), c.runs);
    }
}

// The pay frequency group: five boxes, no fallback, so unticking the ticked box leaves none.
// The value stored is that of the outermost run, after the nested ones.
TEST(CheckGroupExclusive, GroupWithoutFallbackMayEndEmpty)
{
    // Pay periods per year, by box index.
    const int periods[] = {52, 26, 24, 12, 1};
    struct Case {
        const char *name;
        QString before;
        int click; // -1: code ticks box 3 (hidden and disabled) with set_check
        QString after;
        int stored;
    };
    const std::vector<Case> cases{
        {"Weekly over Biweekly", "01000", 0, "10000", 52},
        {"ticked Biweekly unticked", "01000", 1, "00000", 0},
        {"Semi-Monthly from none", "00000", 2, "00100", 24},
        {"code ticks the hidden Monthly", "01000", -1, "00010", 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BoxForm form(5);
        // Box 3 is hidden and disabled, so only code can tick it; box 4 is only hidden.
        form.boxes[3]->setEnabled(false);
        form.boxes[3]->hide();
        form.boxes[4]->hide();
        CheckGroup group(
            {form.boxes[0], form.boxes[1], form.boxes[2], form.boxes[3], form.boxes[4]});
        int nperiods = -1;
        form.onClick = [&](int i) {
            const int chosen = group.clicked(i);
            // With no box ticked the stored value is 0; clicking box 2 stores periods[2], which is
            // 24.
            nperiods = chosen < 0 ? 0 : periods[chosen];
        };
        form.setTicks(c.before);
        showStarted(form);
        if (c.click < 0)
            set_check(form.boxes[3], true);
        else
            form.userClick(c.click);
        EXPECT_TRUE(settle());
        EXPECT_EQ(form.ticks(), c.after);
        EXPECT_EQ(nperiods, c.stored);
    }
}

TEST(CheckGroupExclusive, AbsentBoxesAreSkipped)
{
    BoxForm form(2);
    // Index 1 is both an absent box and the fallback.
    CheckGroup group({form.boxes[0], nullptr, form.boxes[1]}, 1); // the fallback is absent
    // Maps form box 0 to group index 0 and form box 1 to group index 2, past the gap.
    form.onClick = [&](int i) { group.clicked(i == 0 ? 0 : 2); };
    EXPECT_EQ(group.size(), 3);
    EXPECT_EQ(group.box(1), nullptr);
    EXPECT_EQ(group.box(7), nullptr);
    set_check(form.boxes[0], true);
    // Ticking box 1 unticks box 0 through the group, leaving "01".
    set_check(form.boxes[1], true);
    EXPECT_EQ(form.ticks(), "01");
    EXPECT_EQ(group.ticked(), 2);
    set_check(form.boxes[1], false); // no fallback to tick: none ticked, and no crash
    EXPECT_EQ(group.ticked(), -1);
}

} // namespace
