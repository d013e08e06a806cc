#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <qnamespace.h>

class QWidget;

// Pages and dialogs are laid out from a table of their controls, as designed: name (and index
// within a control array), kind, place in twips, caption, font and colours. One function builds
// the widgets from it, so a page's code only wires behaviour.

enum class ControlKind {
    Label,      // QLabel
    TextBox,    // QLineEdit (MultiLine: QPlainTextEdit is not used; long texts are labels)
    Button,     // QPushButton (autoDefault off)
    CheckBox,   // QCheckBox
    ComboBox,   // QComboBox, editable unless `dropdownList`
    ListBox,    // QListWidget
    Frame,      // QGroupBox with the caption as its title; children are placed inside it
    Picture,    // PictureBox: a picture button or icon (Qt::NoFocus), may hold children
    Line,       // a drawn line from (left, top) to (left+width, top+height)
    Shape,      // a drawn rectangle
    MaskedEdit, // QLineEdit with an input mask (caption = mask, e.g. "99/99/9999")
};

struct FontSpec {
    QString family = QStringLiteral("Arial"); // mapped to the Liberation fonts
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec &) const = default;
};

// A designed font: Arial at `points`, as the control tables and report layouts give it.
inline FontSpec arial(double points = 8.25, bool bold = false, bool italic = false,
                      bool underline = false)
{
    FontSpec f;
    f.points = points;
    f.bold = bold;
    f.italic = italic;
    f.underline = underline;
    return f;
}

struct ControlSpec {
    QString name{}; // objectName; an array element becomes name_index
    int index = -1; // index within a control array, -1 for none
    ControlKind kind = ControlKind::Label;
    int left = 0, top = 0, width = 0, height = 0; // twips, relative to the parent
    QString caption{}; // text, caption, title, or input mask for MaskedEdit
    QString parent{};  // name (with _index) of the containing Frame/Picture; empty = page
    FontSpec font{};
    QColor fore{}; // invalid = platform default
    QColor back{}; // invalid = transparent / default
    bool visible = true;
    bool enabled = true;
    int tabIndex = -1;         // order of the focus chain; -1 = not a tab stop decided here
    int alignment = 0;         // Qt::Alignment for labels and boxes; 0 = default (left)
    bool readOnly = false;     // TextBox: locked
    bool wordWrap = true;      // Label
    bool dropdownList = false; // ComboBox: not editable
    QString picture{};         // Picture: resource path of the image (":/art/…"), may be empty
    int maxLength = 0;         // TextBox: 0 = no limit

    bool operator==(const ControlSpec &) const = default;
};

// Builds every control of `table` onto `page`, in table order, and orders the tab chain by
// tabIndex. Geometry is twips / 15 (1 px at 96 dpi). Returns nothing: find controls by name.
void build_controls(QWidget *page, const QList<ControlSpec> &table);

// The objectName for a control, or an element of a control array (name_index).
QString control_name(const QString &name, int index = -1);

// The installed font that stands for a designed one: Arial and MS Sans Serif are Liberation
// Sans, Times New Roman Liberation Serif, Courier New Liberation Mono, Arial Black the heaviest
// Liberation Sans; the point size, bold, italic and underline as given.
QFont map_font(const FontSpec &wanted);

// Writing a control table: one maker per kind of control, each taking the name and the place in
// twips as designed (and the caption, art or mask where the kind has one); the rest of the row
// is said by the modifiers, in any order:
//
//     t << label_row("lbldollar", 120, 340, 150, 255, "$").in("framplan").font(kBold);
//     t << amount_box_row("txtgross", 2760, 300, 1200, true).in("framcur").tab(2);
//     t << label_row("lblnewitem", 3600, 840, 1200, 255).element(1).look(kValue);
//
// Every page and dialog writes its rows this way; a Row converts to the ControlSpec that
// build_controls takes.

// A look several rows of a page share: font, colours, alignment and line wrapping, named once
// by the page and given to each of its rows with Row::look.
struct RowLook {
    FontSpec font{};
    QColor fore{}; // invalid = platform default
    QColor back{}; // invalid = transparent / default
    Qt::Alignment align{};
    bool wordWrap = true;
};

class Row
{
  public:
    Row(ControlKind kind, const QString &name, int left, int top, int width, int height);

    // The element `index` of a control array (its objectName becomes name_index).
    Row &element(int index);
    // Placed inside the frame or picture box of that name (with _index for an element).
    Row &in(const QString &parent);
    // Its place in the focus order.
    Row &tab(int tabIndex);
    Row &caption(const QString &caption);
    Row &font(const FontSpec &font);
    Row &fore(const QColor &fore);
    Row &back(const QColor &back);
    Row &align(Qt::Alignment alignment);
    Row &visible(bool visible);
    Row &enabled(bool enabled);
    // A box the user cannot type in.
    Row &readOnly(bool readOnly = true);
    // A label whose caption stays on one line.
    Row &wordWrap(bool wrap);
    // A combo box whose text can only be picked from its list.
    Row &listOnly(bool listOnly = true);
    Row &picture(const QString &art);
    Row &maxLength(int length);
    // Sets the font, both colours, the alignment and the wrapping from `look` (all five, so
    // a row's own colour or alignment is given after it).
    Row &look(const RowLook &look);

    operator ControlSpec() const { return m_row; }

  private:
    ControlSpec m_row;
};

Row label_row(const QString &name, int left, int top, int width, int height,
              const QString &caption = {});
Row box_row(const QString &name, int left, int top, int width, int height);
Row masked_row(const QString &name, int left, int top, int width, int height, const QString &mask);
Row button_row(const QString &name, int left, int top, int width, int height,
               const QString &caption);
Row check_row(const QString &name, int left, int top, int width, int height,
              const QString &caption);
Row combo_row(const QString &name, int left, int top, int width, int height);
Row list_row(const QString &name, int left, int top, int width, int height);
Row frame_row(const QString &name, int left, int top, int width, int height,
              const QString &caption = {});
// A picture box: a picture button, an icon or a panel holding other controls.
Row picture_row(const QString &name, int left, int top, int width, int height,
                const QString &art = {});
// A drawn line from (left, top) to (left + width, top + height).
Row line_row(const QString &name, int left, int top, int width, int height);
Row shape_row(const QString &name, int left, int top, int width, int height);

// The entry pages' amount box, one text line high: figures right-aligned in Arial 9.75, white
// where the user types, light yellow where the program fills it in (`locked`).
Row amount_box_row(const QString &name, int left, int top, int width, bool locked);

// The light green back colour of the program's pages and of their frames.
inline const QColor kPageGreen{192, 255, 192};
// The frames of the entry and planning pages: a bold caption on the page green.
inline const RowLook kGreenFrame{.font = arial(8.25, true), .back = kPageGreen};
// The light yellow of a box the program fills in.
inline const QColor kLockedYellow{255, 255, 224};
