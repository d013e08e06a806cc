/*
 * Checks build_controls and the Row builders. build_controls turns a list of ControlSpec rows into
 * widgets under a page, placing each one under the page or under the container named in its parent
 * field. need and maybe find widgets by name and array index. The cases check naming, nesting,
 * geometry converted from twips, font mapping, colours, per-kind settings, visibility, tab order
 * and errors for bad tables. The row makers and modifiers are also checked field by field against
 * a default ControlSpec.
 */
#include "ui/ClickLabel.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/PictureBox.h"
#include "ui/ShapeWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{

// Builds a spec in one call through the Row builder; tests pass -1 as the index for controls that
// are not array elements, and an empty parent for controls placed directly on the page.
ControlSpec ctl(const QString &name, int index, ControlKind kind, int l, int t, int w, int h,
                const QString &caption = QString(), const QString &parent = QString())
{
    return Row(kind, name, l, t, w, h).element(index).caption(caption).in(parent);
}

// A small page shaped like the ones the program has: option rows (picture boxes holding
// labels, an array with a gap), a captioned frame with boxes inside, a button.
QList<ControlSpec> menuLikeTable()
{
    QList<ControlSpec> t;
    for (int i : {0, 2, 3}) {
        // Tops step by 1080 twips, so element 2 sits at 1440 + 2160 = 3600 twips, the value the
        // geometry test expects.
        t << ctl("picnet", i, ControlKind::Picture, 600, 1440 + (i * 1080), 3600, 750);
        ControlSpec label =
            ctl("lblnet", i, ControlKind::Label, 960, 240, 2415, 300,
                QStringLiteral("Option %1").arg(i), QStringLiteral("picnet_%1").arg(i));
        label.font = {QStringLiteral("Times New Roman"), 11.25, true};
        label.fore = QColor(0, 64, 64);
        t << label;
    }
    ControlSpec frame =
        ctl("framstatus", -1, ControlKind::Frame, 4320, 1440, 3000, 1800, "Tax Status");
    frame.fore = QColor(128, 0, 0);
    frame.back = QColor(192, 255, 192);
    t << frame;
    t << ctl("chkmarried", 0, ControlKind::CheckBox, 120, 300, 1200, 255, "Single", "framstatus");
    t << ctl("txtexempt", 0, ControlKind::TextBox, 120, 700, 600, 285, "0", "framstatus");
    ControlSpec exit = ctl("cmdexit", -1, ControlKind::Button, 8880, 5760, 855, 495, "Exit");
    exit.back = QColor(255, 192, 192);
    exit.font = {QStringLiteral("Arial"), 9, true};
    t << exit;
    return t;
}

// Renders the widget to an image, so colours are checked as actually painted rather than only as
// set in the palette.
QColor pixelAt(QWidget *w, QPoint p)
{
    return w->grab().toImage().pixelColor(p);
}

} // namespace

TEST(KitControlTable, NamesArraysAndNestingFollowTheTable)
{
    QWidget page;
    page.setObjectName("frmnewmn");
    build_controls(&page, menuLikeTable());

    for (int i : {0, 2, 3}) {
        auto *box = need<PictureBox>(&page, "picnet", i);
        auto *label = need<ClickLabel>(&page, "lblnet", i);
        EXPECT_EQ(box->objectName(), QStringLiteral("picnet_%1").arg(i));
        EXPECT_EQ(label->parentWidget(), box) << "label " << i << " belongs inside its picture box";
        EXPECT_EQ(box->parentWidget(), &page);
    }
    // Element 1 is never in the table, so maybe returns nullptr instead of a widget.
    EXPECT_EQ(maybe<QWidget>(&page, "picnet", 1), nullptr) << "the gap in the array stays a gap";
    EXPECT_EQ(need<QCheckBox>(&page, "chkmarried", 0)->parentWidget(),
              need<QGroupBox>(&page, "framstatus"));
    EXPECT_EQ(need<QLineEdit>(&page, "txtexempt", 0)->parentWidget(),
              need<QGroupBox>(&page, "framstatus"));
    EXPECT_EQ(need<QGroupBox>(&page, "framstatus")->title(), "Tax Status");
}

TEST(KitControlTable, GeometryIsTwipsOverFifteenRelativeToTheParent)
{
    QWidget page;
    build_controls(&page, menuLikeTable());
    struct Case {
        const char *name;
        int index;
        QRect px;
    };
    // Each value is twips divided by 15, measured from the parent. For example, the txtexempt top
    // is 700 / 15 = 46.67, which becomes 47, so values round to the nearest pixel. Its height is
    // 285 / 15 = 19.
    const Case cases[] = {
        {"picnet", 2, QRect(40, 240, 240, 50)}, // 600, 3600, 3600, 750
        {"lblnet", 2, QRect(64, 16, 161, 20)},  // inside the box: 960, 240, 2415, 300
        {"framstatus", -1, QRect(288, 96, 200, 120)},
        {"txtexempt", 0, QRect(8, 47, 40, 19)}, // 120, 700, 600, 285 (18.67, 19 px)
        {"cmdexit", -1, QRect(592, 384, 57, 33)},
    };
    // The frame is 4320/15 = 288, 1440/15 = 96, 3000/15 = 200 and 1800/15 = 120; cmdexit is
    // 8880/15 = 592, 5760/15 = 384, 855/15 = 57 and 495/15 = 33.
    for (const Case &c : cases)
        EXPECT_EQ(need<QWidget>(&page, c.name, c.index)->geometry(), c.px)
            << c.name << " " << c.index;
}

TEST(KitControlTable, FontsMapToTheInstalledLiberationFaces)
{
    struct Case {
        const char *designed;
        double points;
        bool bold;
        const char *family;
        int weight;
    };
    // Designed names map regardless of case ("arial"). Weight follows the name as well as the bold
    // flag, so Arial Black maps to Liberation Sans at Black weight.
    const Case cases[] = {
        {"Arial", 8.25, false, "Liberation Sans", QFont::Normal},
        {"MS Sans Serif", 8.25, true, "Liberation Sans", QFont::Bold},
        {"Times New Roman", 11.25, true, "Liberation Serif", QFont::Bold},
        {"Arial Black", 20.25, false, "Liberation Sans", QFont::Black},
        {"Courier New", 9, false, "Liberation Mono", QFont::Normal},
        {"arial", 9.75, true, "Liberation Sans", QFont::Bold},
    };
    for (const Case &c : cases) {
        QWidget page;
        ControlSpec s = ctl("lbl", -1, ControlKind::Label, 0, 0, 1500, 300, "x");
        // The fourth font field is the italic flag, checked further down.
        s.font = {c.designed, c.points, c.bold, true};
        build_controls(&page, {s});
        QWidget *w = need<QLabel>(&page, "lbl");
        EXPECT_EQ(w->font().family(), c.family) << c.designed;
        // QFontInfo reports the face actually matched, so this fails when the Liberation font is
        // not installed even though the requested family name is right.
        EXPECT_EQ(QFontInfo(w->font()).family(), c.family)
            << c.designed << ": the face must be installed";
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), c.points) << c.designed;
        EXPECT_EQ(w->font().weight(), c.weight) << c.designed;
        EXPECT_TRUE(w->font().italic()) << c.designed;
    }
}

TEST(KitControlTable, BackgroundAndTextColoursShow)
{
    QWidget page;
    ControlSpec note = ctl("lblnete", 0, ControlKind::Label, 0, 0, 3000, 600, "");
    note.back = QColor(192, 255, 255);
    note.fore = QColor(128, 64, 64);
    QList<ControlSpec> table = menuLikeTable();
    table << note;
    build_controls(&page, table);
    // Sizes the page before any grab so the widgets render at their table sizes.
    page.resize(800, 600);

    auto *label = need<QLabel>(&page, "lblnete", 0);
    // The caption is empty, so this pixel shows only whether the label fills its own background.
    EXPECT_EQ(pixelAt(label, QPoint(5, 5)), QColor(192, 255, 255))
        << "an empty label still shows its colour";
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(128, 64, 64));

    auto *frame = need<QGroupBox>(&page, "framstatus");
    // The frame's centre must show the back colour itself, with no shading drawn over it.
    EXPECT_EQ(pixelAt(frame, QPoint(frame->width() / 2, frame->height() / 2)),
              QColor(192, 255, 192))
        << "unshaded inside the frame";
    EXPECT_EQ(frame->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    // The frame's colour is its title's: a box inside keeps the usual text colour.
    EXPECT_NE(need<QCheckBox>(&page, "chkmarried", 0)->palette().color(QPalette::WindowText),
              QColor(128, 0, 0));

    // A button's back colour is set on the Button role, not on Window.
    EXPECT_EQ(need<QPushButton>(&page, "cmdexit")->palette().color(QPalette::Button),
              QColor(255, 192, 192));
    EXPECT_EQ(need<QLabel>(&page, "lblnet", 2)->palette().color(QPalette::WindowText),
              QColor(0, 64, 64));
}

TEST(KitControlTable, EachKindBuildsItsWidgetWithItsSettings)
{
    QWidget page;
    ControlSpec locked = ctl("txthealth", -1, ControlKind::TextBox, 0, 0, 1000, 285, "0.00");
    locked.readOnly = true;
    locked.maxLength = 8;
    locked.alignment = Qt::AlignRight;
    // dropdownList gives a combo box that is not editable; without it the box is editable and its
    // caption becomes the current text, as cboedit shows.
    ControlSpec list = ctl("cbofreq", -1, ControlKind::ComboBox, 0, 400, 1500, 315);
    list.dropdownList = true;
    ControlSpec pic = ctl("picnext", -1, ControlKind::Picture, 0, 800, 480, 480);
    ControlSpec line = ctl("Line1", -1, ControlKind::Line, 150, 1500, 3000, 0);
    ControlSpec rect = ctl("Shape1", -1, ControlKind::Shape, 150, 1800, 1500, 750);
    rect.back = QColor(255, 255, 192);
    build_controls(
        &page,
        {locked, list, ctl("cboedit", -1, ControlKind::ComboBox, 0, 400, 1500, 315, "Weekly"), pic,
         ctl("mskbirth", -1, ControlKind::MaskedEdit, 0, 1200, 1500, 285, "99/99/9999"),
         ctl("lstrates", -1, ControlKind::ListBox, 2000, 0, 1500, 1500),
         ctl("cmdhelp", -1, ControlKind::Button, 2000, 2000, 900, 400, "Help"), line, rect});

    auto *box = need<QLineEdit>(&page, "txthealth");
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->maxLength(), 8);
    EXPECT_EQ(box->text(), "0.00");
    EXPECT_TRUE(box->alignment() & Qt::AlignRight);

    EXPECT_FALSE(need<QComboBox>(&page, "cbofreq")->isEditable());
    EXPECT_TRUE(need<QComboBox>(&page, "cboedit")->isEditable());
    EXPECT_EQ(need<QComboBox>(&page, "cboedit")->currentText(), "Weekly");
    EXPECT_NE(need<QListWidget>(&page, "lstrates"), nullptr);

    auto *help = need<QPushButton>(&page, "cmdhelp");
    // Built buttons are neither default nor auto-default.
    EXPECT_FALSE(help->autoDefault());
    EXPECT_FALSE(help->isDefault());

    auto *picture = need<PictureBox>(&page, "picnext");
    // A picture box takes no focus and starts with no picture when the spec names none.
    EXPECT_EQ(picture->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(picture->hasPicture());

    auto *masked = need<QLineEdit>(&page, "mskbirth");
    // For masked edits the caption is the mask, and ";_" is appended so blank positions show as
    // underscores; text_of reads those prompts back.
    EXPECT_EQ(masked->inputMask(), "99/99/9999;_");
    EXPECT_EQ(text_of(&page, "mskbirth"), "__/__/____")
        << "read with the prompt characters in place";

    auto *drawn = need<ShapeWidget>(&page, "Line1");
    EXPECT_EQ(drawn->form(), ShapeWidget::Form::Line);
    // 150/15 = 10 and 1500/15 = 100. The 3000-twip line is 200 px long, and the widget comes out
    // one pixel wider at 201.
    EXPECT_EQ(drawn->geometry().topLeft(), QPoint(10, 100));
    EXPECT_EQ(drawn->geometry().width(), 201);
    // Drawn lines and shapes let mouse events pass through to the widgets beneath.
    EXPECT_TRUE(drawn->testAttribute(Qt::WA_TransparentForMouseEvents));
    auto *shape = need<ShapeWidget>(&page, "Shape1");
    // 150/15 = 10, 1800/15 = 120, 1500/15 = 100 and 750/15 = 50. The centre pixel shows the fill
    // colour and the left edge shows a black border.
    EXPECT_EQ(shape->geometry(), QRect(10, 120, 100, 50));
    EXPECT_EQ(pixelAt(shape, QPoint(50, 25)), QColor(255, 255, 192));
    EXPECT_EQ(pixelAt(shape, QPoint(0, 25)), QColor(Qt::black));
}

TEST(KitControlTable, HiddenAndDisabledFlagsHold)
{
    QWidget page;
    ControlSpec hidden = ctl("fram457", -1, ControlKind::Frame, 0, 0, 3000, 1000, "Pretax 457");
    hidden.visible = false;
    ControlSpec off = ctl("picnet", 1, ControlKind::Picture, 600, 5640, 3600, 750);
    off.visible = false;
    off.enabled = false;
    build_controls(&page,
                   {hidden,
                    ctl("txtvelrate", -1, ControlKind::TextBox, 100, 300, 600, 285, "", "fram457"),
                    off, ctl("cmdclose", -1, ControlKind::Button, 0, 2000, 900, 400, "Close")});
    // Widgets report isVisible only once their window is shown, so the page must be shown before
    // the checks.
    page.show();

    EXPECT_FALSE(need<QWidget>(&page, "fram457")->isVisible());
    // A child of a hidden frame keeps its own visible flag, so it is visible relative to the frame
    // even while the frame is hidden.
    EXPECT_TRUE(need<QWidget>(&page, "txtvelrate")->isVisibleTo(need<QWidget>(&page, "fram457")));
    EXPECT_FALSE(need<QWidget>(&page, "picnet", 1)->isVisible());
    EXPECT_FALSE(need<QWidget>(&page, "picnet", 1)->isEnabled());
    EXPECT_TRUE(need<QWidget>(&page, "cmdclose")->isVisible());
    EXPECT_TRUE(need<QWidget>(&page, "cmdclose")->isEnabled());
}

TEST(KitControlTable, TabOrderFollowsTabIndexNotTableOrder)
{
    QWidget page;
    auto box = [](const char *name, int tab, int top) {
        ControlSpec s = ctl(name, -1, ControlKind::TextBox, 0, top, 1000, 285);
        s.tabIndex = tab;
        return s;
    };
    ControlSpec frame = ctl("framflex", -1, ControlKind::Frame, 2000, 0, 3000, 2000, "Flex");
    ControlSpec inFrame =
        ctl("txthealth", -1, ControlKind::TextBox, 100, 300, 1000, 285, "", "framflex");
    inFrame.tabIndex = 2;
    ControlSpec label = ctl("lblgross", -1, ControlKind::Label, 0, 2000, 1000, 285, "Gross");
    label.tabIndex = 0; // labels take no focus: left out of the chain
    // Table order is txtother(3), frame, txthealth(2), txtgross(1), label, txtpension(2). Sorting
    // by tab index gives txtgross, then the two index-2 boxes in table order, then txtother.
    build_controls(&page, {box("txtother", 3, 0), frame, inFrame, box("txtgross", 1, 400), label,
                           box("txtpension", 2, 800)});

    // Equal tab indexes keep their table order.
    const QStringList expected = {"txtgross", "txthealth", "txtpension", "txtother"};
    QWidget *w = need<QWidget>(&page, "txtgross");
    QStringList seen;
    for (int i = 0; i < expected.size(); ++i) {
        seen << w->objectName();
        // Walks the focus chain, skipping the page and widgets without tab focus such as the frame
        // and the label, so only the text boxes are compared.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || w == &page);
    }
    EXPECT_EQ(seen, expected);
}

TEST(KitControlTable, TableMistakesAreReportedByName)
{
    QWidget page;
    page.setObjectName("frmcur");
    try {
        build_controls(
            &page, {ctl("txtvelrate", -1, ControlKind::TextBox, 0, 0, 600, 285, "", "fram457")});
        // Reached only if build_controls accepts a parent that is not in the table.
        FAIL() << "a missing container must be reported";
    } catch (const MissingControl &e) {
        const QString what = QString::fromStdString(e.what());
        // The error message names the page, the missing container and the control that asked for
        // it.
        EXPECT_TRUE(what.contains("frmcur") && what.contains("fram457") &&
                    what.contains("txtvelrate"))
            << e.what();
    }
    QWidget other;
    // Two rows whose names differ only in case, with the same index, are rejected, so names are
    // compared without regard to case.
    EXPECT_THROW(build_controls(&other, {ctl("lblnet", 2, ControlKind::Label, 0, 0, 10, 10),
                                         ctl("LBLNET", 2, ControlKind::Label, 0, 0, 10, 10)}),
                 MissingControl);
}

TEST(KitControlTable, ControlNameOfArraysAndSingles)
{
    // Array elements get an underscore and their index; with no index, the name stays as it is.
    EXPECT_EQ(control_name("lblnet", 0), "lblnet_0");
    EXPECT_EQ(control_name("chkplan", 4), "chkplan_4");
    EXPECT_EQ(control_name("txtgross"), "txtgross");
}

TEST(KitControlRows, EachMakerGivesItsKindPlaceAndCaption)
{
    struct Case {
        Row row;
        ControlKind kind;
        QString caption, picture;
    };
    const Case cases[] = {
        {label_row("lbl", 1, 2, 3, 4, "Net"), ControlKind::Label, "Net", {}},
        {box_row("txt", 1, 2, 3, 4), ControlKind::TextBox, {}, {}},
        {masked_row("txtbirth", 1, 2, 3, 4, "99/99/9999"),
         ControlKind::MaskedEdit,
         "99/99/9999",
         {}},
        {button_row("cmdok", 1, 2, 3, 4, "OK"), ControlKind::Button, "OK", {}},
        {check_row("chk", 1, 2, 3, 4, "Single"), ControlKind::CheckBox, "Single", {}},
        {combo_row("cmb", 1, 2, 3, 4), ControlKind::ComboBox, {}, {}},
        {list_row("lst", 1, 2, 3, 4), ControlKind::ListBox, {}, {}},
        {frame_row("fra", 1, 2, 3, 4, "Plans"), ControlKind::Frame, "Plans", {}},
        {picture_row("pic", 1, 2, 3, 4, ":/art/x.png"), ControlKind::Picture, {}, ":/art/x.png"},
        {line_row("lin", 1, 2, 3, 4), ControlKind::Line, {}, {}},
        {shape_row("shp", 1, 2, 3, 4), ControlKind::Shape, {}, {}},
    };
    for (const Case &c : cases) {
        // A Row converts to ControlSpec, and ControlSpec supports ==, so whole specs can be
        // compared at once.
        const ControlSpec s = c.row;
        SCOPED_TRACE(s.name.toStdString());
        ControlSpec expected;
        expected.name = s.name;
        expected.kind = c.kind;
        expected.left = 1;
        expected.top = 2;
        expected.width = 3;
        expected.height = 4;
        // masked_row stores its mask in the caption field and picture_row stores its path in
        // picture.
        expected.caption = c.caption;
        expected.picture = c.picture;
        // Everything not said stays as an empty row has it.
        EXPECT_EQ(s, expected);
    }
}

TEST(KitControlRows, EachModifierSetsItsOwnFieldOnly)
{
    const ControlSpec plain = box_row("txt", 10, 20, 30, 40);
    const FontSpec bold = arial(9, true);
    struct Case {
        const char *what;
        Row row;
        // Each case edits a copy of the plain spec the way its modifier should; captureless
        // lambdas convert to this function pointer.
        void (*expect)(ControlSpec &);
    };
    const Case cases[] = {
        {"element", box_row("txt", 10, 20, 30, 40).element(3), [](ControlSpec &s) { s.index = 3; }},
        {"in", box_row("txt", 10, 20, 30, 40).in("fra_1"),
         [](ControlSpec &s) { s.parent = "fra_1"; }},
        {"tab", box_row("txt", 10, 20, 30, 40).tab(7), [](ControlSpec &s) { s.tabIndex = 7; }},
        {"caption", box_row("txt", 10, 20, 30, 40).caption("x"),
         [](ControlSpec &s) { s.caption = "x"; }},
        {"font", box_row("txt", 10, 20, 30, 40).font(bold),
         [](ControlSpec &s) { s.font = arial(9, true); }},
        {"fore", box_row("txt", 10, 20, 30, 40).fore(Qt::red),
         [](ControlSpec &s) { s.fore = Qt::red; }},
        {"back", box_row("txt", 10, 20, 30, 40).back(Qt::blue),
         [](ControlSpec &s) { s.back = Qt::blue; }},
        {"align", box_row("txt", 10, 20, 30, 40).align(Qt::AlignRight | Qt::AlignVCenter),
         [](ControlSpec &s) { s.alignment = int(Qt::AlignRight | Qt::AlignVCenter); }},
        {"visible", box_row("txt", 10, 20, 30, 40).visible(false),
         [](ControlSpec &s) { s.visible = false; }},
        {"enabled", box_row("txt", 10, 20, 30, 40).enabled(false),
         [](ControlSpec &s) { s.enabled = false; }},
        {"readOnly", box_row("txt", 10, 20, 30, 40).readOnly(),
         [](ControlSpec &s) { s.readOnly = true; }},
        {"wordWrap", box_row("txt", 10, 20, 30, 40).wordWrap(false),
         [](ControlSpec &s) { s.wordWrap = false; }},
        {"listOnly", box_row("txt", 10, 20, 30, 40).listOnly(),
         [](ControlSpec &s) { s.dropdownList = true; }},
        {"picture", box_row("txt", 10, 20, 30, 40).picture(":/a.png"),
         [](ControlSpec &s) { s.picture = ":/a.png"; }},
        {"maxLength", box_row("txt", 10, 20, 30, 40).maxLength(9),
         [](ControlSpec &s) { s.maxLength = 9; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ControlSpec expected = plain;
        c.expect(expected);
        // Any field changed besides the expected one makes the specs unequal.
        EXPECT_EQ(ControlSpec(c.row), expected);
    }
}

TEST(KitControlRows, ALookSetsFontColoursAlignmentAndWrappingAndLaterModifiersWin)
{
    const RowLook value{.font = arial(9, true),
                        .fore = QColor(0, 0, 128),
                        .back = Qt::white,
                        .align = Qt::AlignRight | Qt::AlignVCenter,
                        .wordWrap = false};
    ControlSpec expected = label_row("lblnet", 1, 2, 3, 4).element(1).in("pic");
    expected.font = arial(9, true);
    expected.fore = QColor(0, 0, 128);
    expected.back = Qt::white;
    expected.alignment = int(Qt::AlignRight | Qt::AlignVCenter);
    expected.wordWrap = false;
    // A look sets font, fore, back, alignment and wordWrap together, while keeping the index and
    // parent set before it.
    EXPECT_EQ(ControlSpec(label_row("lblnet", 1, 2, 3, 4).element(1).in("pic").look(value)),
              expected);

    // The row's own colour, given after the look, is the one it keeps.
    expected.fore = Qt::red;
    // Modifiers apply in call order, so a fore given after look replaces the look's colour.
    EXPECT_EQ(
        ControlSpec(label_row("lblnet", 1, 2, 3, 4).element(1).in("pic").look(value).fore(Qt::red)),
        expected);
}

TEST(KitControlRows, AmountBoxIsWhiteToTypeInAndYellowWhenFilledByTheProgram)
{
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        const ControlSpec s = amount_box_row("txtgross", 270, 300, 1000, locked);
        EXPECT_EQ(s.kind, ControlKind::TextBox);
        // Only left, top and width are given; the height is always 315 twips.
        EXPECT_EQ(s.height, 315);
        EXPECT_EQ(s.readOnly, locked);
        // A locked box is read-only with a light yellow back (255, 255, 224); an open one is
        // white.
        EXPECT_EQ(s.back, locked ? QColor(255, 255, 224) : QColor(Qt::white));
        EXPECT_EQ(s.font, arial(9.75));
        EXPECT_EQ(s.alignment, int(Qt::AlignRight | Qt::AlignVCenter));

        QWidget page;
        build_controls(&page, {s});
        auto *box = need<QLineEdit>(&page, "txtgross");
        EXPECT_EQ(box->isReadOnly(), locked);
        EXPECT_EQ(box->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        // 270/15 = 18, 300/15 = 20, 1000/15 = 66.67, which rounds to 67, and 315/15 = 21.
        EXPECT_EQ(box->geometry(), QRect(18, 20, 67, 21));
    }
}
