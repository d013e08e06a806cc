/*
 * Tests the helpers that find a page's controls by name, in any case and with an optional array
 * index, and that read and write their text, visibility, enabled state, place in twips and
 * colours, and also how a PageUpdate is applied. The fixture builds one page named frmcur from a
 * ControlSpec list through build_controls. It includes a frame holding an indexed check box array
 * and a text box, so lookups must search inside containers. need throws MissingControl, maybe
 * returns null, and the by-name setters do nothing for absent controls.
 */
#include "engine/PageUpdate.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{

// Every control gets Left 120, Width 1200 and Height 285 twips; -1 is passed for controls that are
// not array elements, and parent names the frame a control is built into.
ControlSpec ctl(const QString &name, int index, ControlKind kind, int top,
                const QString &caption = QString(), const QString &parent = QString())
{
    return Row(kind, name, 120, top, 1200, 285).element(index).caption(caption).in(parent);
}

// An entry-like page: boxes in frames, arrays, a label, a button, two kinds of combo box.
class KitControls : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        page.setObjectName("frmcur");
        // Enlarged because the 285-twip default height would not reach the check boxes and text
        // box placed at tops 300 to 900 inside it.
        ControlSpec frame = ctl("framstatus", -1, ControlKind::Frame, 0, "Tax Status");
        frame.height = 3000;
        frame.width = 4000;
        ControlSpec combo = ctl("cbofreq", -1, ControlKind::ComboBox, 4000);
        // A drop-down list gets no caption; its text comes from the items added below, so it first
        // reads Weekly, the item made current when the list was filled.
        combo.dropdownList = true;
        build_controls(
            &page, {frame, ctl("chkmarried", 0, ControlKind::CheckBox, 300, "Single", "framstatus"),
                    ctl("chkmarried", 1, ControlKind::CheckBox, 600, "Married", "framstatus"),
                    ctl("txtexempt", 2, ControlKind::TextBox, 900, "1", "framstatus"),
                    ctl("txtgross", -1, ControlKind::TextBox, 3200, "1,234.50"),
                    ctl("lbltitle", -1, ControlKind::Label, 3600, "Biweekly"), combo,
                    ctl("cboedit", -1, ControlKind::ComboBox, 4400, "typed"),
                    ctl("cmdclose", -1, ControlKind::Button, 4800, "Close")});
        auto *freq = need<QComboBox>(&page, "cbofreq");
        freq->addItems({"Weekly", "Biweekly"});
    }

    QWidget page;
};

} // namespace

// An element is named either by name plus index or as name_index, so TxtExempt_2 finds element 2.
// An array name with no index finds nothing, and so does a null page.
TEST_F(KitControls, LookupIgnoresCaseAndSearchesInsideFrames)
{
    QWidget *box = need<QLineEdit>(&page, "txtexempt", 2);
    EXPECT_EQ(find_control(&page, "TXTEXEMPT", 2), box);
    EXPECT_EQ(find_control(&page, "TxtExempt_2"), box) << "an element can be named with its index";
    EXPECT_EQ(find_control(&page, "txtGROSS"), need<QLineEdit>(&page, "txtgross"));
    EXPECT_EQ(find_control(&page, "chkmarried"), nullptr)
        << "an array has no element without index";
    EXPECT_EQ(find_control(nullptr, "txtgross"), nullptr);
}

// maybe returns null both for an absent name and for a control of another widget type, where need
// throws instead.
TEST_F(KitControls, NeedNamesPageAndControlMaybeGivesNull)
{
    EXPECT_EQ(maybe<QLineEdit>(&page, "txtbirth"), nullptr);
    EXPECT_EQ(maybe<QLabel>(&page, "txtgross"), nullptr)
        << "a control of another kind is not the one asked for";
    EXPECT_NE(maybe<QCheckBox>(&page, "chkmarried", 1), nullptr);

    struct Case {
        const char *name;
        int index;
        const char *mentions;
    };
    // Each message must name the page, frmcur, and the control, with an element written as
    // name(index), as in chkplan(4).
    const Case cases[] = {
        {"txtbirth", -1, "txtbirth"}, {"chkplan", 4, "chkplan(4)"}, {"txtgross", -1, "txtgross"}};
    for (const Case &c : cases) {
        try {
            // txtgross exists, so asking for it as a QCheckBox checks that a type mismatch throws
            // just as an absent name does.
            if (QString(c.name) == "txtgross")
                need<QCheckBox>(&page, c.name, c.index); // present but not a check box
            else
                need<QWidget>(&page, c.name, c.index);
            ADD_FAILURE() << c.name << " should have thrown";
        } catch (const MissingControl &e) {
            const QString what = QString::fromStdString(e.what());
            EXPECT_TRUE(what.contains("frmcur")) << e.what();
            EXPECT_TRUE(what.contains(c.mentions)) << e.what();
        }
    }
}

// A dialog parented to the page counts as its own page: lookups from the page skip its controls,
// even one sharing a name, and page_of on a dialog control gives the dialog.
TEST_F(KitControls, ControlsOfAChildDialogAreNotThePagesOwn)
{
    QDialog dialog(&page);
    dialog.setObjectName("frmsalary");
    ControlSpec s = ctl("txtsalary", -1, ControlKind::TextBox, 0);
    build_controls(&dialog, {s, ctl("txtgross", -1, ControlKind::TextBox, 400, "dialog's")});
    EXPECT_EQ(maybe<QLineEdit>(&page, "txtsalary"), nullptr);
    EXPECT_EQ(text_of(&page, "txtgross"), "1,234.50");
    EXPECT_EQ(text_of(&dialog, "txtgross"), "dialog's");
    EXPECT_EQ(page_of(need<QWidget>(&dialog, "txtsalary")), &dialog);
}

// Each kind keeps its text in its own place: line edit text, label, button and check box captions,
// frame title, a list's current item and a typed combo's edit text.
TEST_F(KitControls, TextReadsAndWritesEveryBoxLikeKind)
{
    struct Case {
        const char *name;
        int index;
        const char *before;
        const char *after;
    };
    const Case cases[] = {
        {"txtgross", -1, "1,234.50", "0.00"},
        {"lbltitle", -1, "Biweekly", "Weekly Paycheck Deduction Information"},
        {"chkmarried", 1, "Married", "Wed"},
        {"cmdclose", -1, "Close", "Shut"},
        {"framstatus", -1, "Tax Status", "Status"},
        {"cbofreq", -1, "Weekly", "Biweekly"},
        {"cboedit", -1, "typed", "retyped"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(text_of(&page, c.name, c.index), c.before) << c.name;
        set_text(&page, c.name, c.after, c.index);
        EXPECT_EQ(text_of(&page, c.name, c.index), c.after) << c.name;
    }
    // Absent controls read empty and take no text, without failing.
    EXPECT_EQ(text_of(&page, "txtbirth"), QString());
    set_text(&page, "txtbirth", "01/01/1960");
    EXPECT_EQ(text_of(&page, "txtbirth"), QString());
}

TEST_F(KitControls, VisibleAndEnabledByName)
{
    // Shown first because isVisible is false for every widget of a hidden window, which would let
    // the hidden checks pass whatever set_visible did.
    page.show();
    set_visible(&page, "framstatus", false);
    EXPECT_FALSE(need<QWidget>(&page, "chkmarried", 0)->isVisible())
        << "hiding a frame hides what it holds";
    set_visible(&page, "framstatus", true);
    EXPECT_TRUE(need<QWidget>(&page, "chkmarried", 0)->isVisible());
    set_enabled(&page, "cmdclose", false);
    EXPECT_FALSE(need<QWidget>(&page, "cmdclose")->isEnabled());
    set_enabled(&page, "CMDCLOSE", true);
    EXPECT_TRUE(need<QWidget>(&page, "cmdclose")->isEnabled());
    set_visible(&page, "picbirth", false); // absent: nothing happens
    set_enabled(&page, "picbirth", false);
}

// A rule's update lands on the controls it names, by element; the later of two texts for one
// control wins, whatever the case of its name; what the page lacks is named, not written.
TEST_F(KitControls, AnUpdateWritesTextsAndVisibilityAndNamesWhatThePageLacks)
{
    // Shown so that isVisible reflects what the update set, not the window being hidden.
    page.show();
    PageUpdate u;
    u.set("txtgross", "2,000.00");
    u.set("chkmarried", 1, "Wed");
    u.set("TXTGROSS", "2,100.00");
    u.set("lblzor", "missing");
    u.show("chkmarried", 0, false);
    u.show("lblzord", 1, true);
    u.set("lblzor", "again");
    // Missing names are listed once each, in the order first named, with an element written
    // name_index: lblzor was set twice yet appears once, and lblzord element 1 appears as
    // lblzord_1. TXTGROSS replaced the earlier txtgross text, so 2,100.00 is written.
    EXPECT_EQ(apply_update(&page, u), QStringList({"lblzor", "lblzord_1"}));
    EXPECT_EQ(text_of(&page, "txtgross"), "2,100.00");
    EXPECT_EQ(text_of(&page, "chkmarried", 1), "Wed");
    EXPECT_EQ(text_of(&page, "chkmarried", 0), "Single");
    EXPECT_FALSE(need<QWidget>(&page, "chkmarried", 0)->isVisible());
    EXPECT_TRUE(need<QWidget>(&page, "chkmarried", 1)->isVisible());

    // What the update says, read back as the tests of the rules read it.
    EXPECT_EQ(u.text("txtgross"), "2,100.00");
    EXPECT_TRUE(u.has("chkmarried", 1));
    // has asks about text only, so element 0, given a visibility but no text, is false; visible
    // gives the value set, or nullopt when none was.
    EXPECT_FALSE(u.has("chkmarried", 0));
    EXPECT_EQ(u.visible("chkmarried", 0), std::optional<bool>(false));
    EXPECT_EQ(u.visible("chkmarried", 1), std::nullopt);
}

// Places are read back in the twips they were set in, though the widget itself sits on whole
// pixels at 15 twips each.
TEST_F(KitControls, PlacesInTwipsReadBackExactlyAcrossSmallSteps)
{
    EXPECT_DOUBLE_EQ(top_of(&page, "txtgross"), 3200)
        << "the designed Top, though 3200 twips is 213.3 px";
    EXPECT_DOUBLE_EQ(left_of(&page, "txtexempt", 2), 120);

    // The title slides down 100 twips a step, 6.67 px: twenty steps reach 2000 twips exactly.
    set_top(&page, "lbltitle", 0);
    for (int i = 0; i < 20; ++i)
        set_top(&page, "lbltitle", top_of(&page, "lbltitle") + 100);
    EXPECT_DOUBLE_EQ(top_of(&page, "lbltitle"), 2000);
    // 2000 twips is 133.3 px: the widget sits at pixel 133 while top_of still reads 2000.
    EXPECT_EQ(need<QWidget>(&page, "lbltitle")->y(), 133);

    // 4920 less nine steps of 500 gives 420.
    set_left(&page, "lbltitle", 4920);
    for (int i = 0; i < 9; ++i)
        set_left(&page, "lbltitle", left_of(&page, "lbltitle") - 500);
    EXPECT_DOUBLE_EQ(left_of(&page, "lbltitle"), 420);

    // Moved by other means, the place is the widget's own.
    need<QWidget>(&page, "lbltitle")->move(10, 50);
    // The pixel place is converted back: 50 px reads as 750 twips and 10 px as 150.
    EXPECT_DOUBLE_EQ(top_of(&page, "lbltitle"), 750);
    EXPECT_DOUBLE_EQ(left_of(&page, "lbltitle"), 150);

    // An absent control reads 0, and set_top on it does nothing and does not throw.
    EXPECT_DOUBLE_EQ(top_of(&page, "txtbirth"), 0) << "absent";
    set_top(&page, "txtbirth", 500);
}

// page_name upper-cases the page's object name and strips surrounding spaces; a null page gives an
// empty string.
TEST(KitPageName, UpperCasedAndTrimmed)
{
    const std::pair<const char *, const char *> cases[] = {{"frmcur", "FRMCUR"},
                                                           {" frmCurSheet ", "FRMCURSHEET"},
                                                           {"FRMPOPAMT", "FRMPOPAMT"},
                                                           {"", ""}};
    for (const auto &[name, expected] : cases) {
        QWidget page;
        page.setObjectName(name);
        EXPECT_EQ(page_name(&page), expected) << name;
    }
    EXPECT_EQ(page_name(nullptr), QString());
}

// set_backcolor picks the palette role by widget: a page is filled, a line edit gets Base and a
// button gets Button. set_forecolor sets WindowText on a label and ignores an invalid colour. Both
// do nothing for null.
TEST_F(KitControls, ColoursSetFromCodeShow)
{
    page.resize(400, 400);
    set_backcolor(&page, QColor(192, 255, 192));
    // grab renders the page, and 390, 390 is clear of every control (the frame ends at 200 px
    // down, the lowest box near 339 px), so the pixel shows the fill.
    EXPECT_EQ(page.grab().toImage().pixelColor(390, 390), QColor(192, 255, 192))
        << "the page is filled";

    auto *title = need<QLabel>(&page, "lbltitle");
    set_forecolor(title, QColor(128, 64, 64));
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(128, 64, 64));
    set_forecolor(title, QColor()); // invalid: unchanged
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(128, 64, 64));

    auto *gross = need<QLineEdit>(&page, "txtgross");
    set_backcolor(gross, QColor(255, 255, 192));
    EXPECT_EQ(gross->palette().color(QPalette::Base), QColor(255, 255, 192));
    auto *close = need<QPushButton>(&page, "cmdclose");
    set_backcolor(close, QColor(255, 192, 192));
    EXPECT_EQ(close->palette().color(QPalette::Button), QColor(255, 192, 192));
    set_forecolor(nullptr, Qt::red);
    set_backcolor(nullptr, Qt::red);
}
