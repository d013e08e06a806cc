/*
 * Turns a page's table of control rows into widgets. Row fills one ControlSpec through chained
 * setters, and the *_row makers fix the kind and any caption, art or mask. build_controls walks
 * the table in order: it makes each widget with make_widget, gives it a font from map_font and
 * colours from apply_colours, and then chains the tab order. A container must come before the rows
 * placed in it, because parents are looked up only among the widgets already built. Names are
 * compared ignoring case and must be unique on a page.
 */
#include "ui/ControlTable.h"

#include "ui/ClickLabel.h"
#include "ui/Controls.h"
#include "ui/FocusedWheel.h"
#include "ui/FrameBox.h"
#include "ui/KeyboardButtons.h"
#include "ui/PictureBox.h"
#include "ui/ShapeWidget.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <algorithm>

// For example, ("txtamt", 2) gives "txtamt_2", and index 0 gives "txtamt_0". Any negative index
// leaves the name as it is.
QString control_name(const QString &name, int index)
{
    return index >= 0 ? QStringLiteral("%1_%2").arg(name).arg(index) : name;
}

// The family is trimmed and compared ignoring case. An empty family is taken as the sans face, and
// an unknown family is passed through unchanged.
QFont map_font(const FontSpec &wanted)
{
    const QString family = wanted.family.trimmed();
    QFont font;
    bool black = false;
    if (family.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0 ||
        family.compare(QLatin1String("MS Serif"), Qt::CaseInsensitive) == 0)
        font.setFamily(QStringLiteral("Liberation Serif"));
    else if (family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0 ||
             family.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0)
        font.setFamily(QStringLiteral("Liberation Mono"));
    else if (family.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0) {
        font.setFamily(QStringLiteral("Liberation Sans"));
        black = true;
    } else if (family.isEmpty() ||
               family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
               family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        font.setFamily(QStringLiteral("Liberation Sans"));
    else
        font.setFamily(family);
    // A size of zero or less, such as an unset 0, becomes 8.25 points.
    font.setPointSizeF(wanted.points > 0 ? wanted.points : 8.25);
    // The heavy face has no font file of its own here: the heaviest weight of the sans face
    // stands in for it.
    font.setWeight(black ? QFont::Black : wanted.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    return font;
}

namespace
{

// Makes one widget per kind, created with `parent` so that the container owns it.
QWidget *make_widget(const ControlSpec &ctl, QWidget *parent)
{
    switch (ctl.kind) {
    case ControlKind::Label: {
        auto *label = new ClickLabel(ctl.caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(ctl.wordWrap);
        label->setMargin(0);
        // An alignment that gives no horizontal part is made left, and one with no vertical part
        // is made top. For example, AlignRight alone becomes right and top, and 0 becomes left and
        // top.
        Qt::Alignment align = Qt::Alignment(ctl.alignment);
        if (!(align & Qt::AlignHorizontal_Mask)) align |= Qt::AlignLeft;
        if (!(align & Qt::AlignVertical_Mask))
            align |= Qt::AlignTop; // captions start at the top of the label, as designed
        label->setAlignment(align);
        return label;
    }
    case ControlKind::TextBox:
    case ControlKind::MaskedEdit: {
        auto *edit = new QLineEdit(parent);
        // For example, the mask "99/99/9999" becomes "99/99/9999;_", while "99;#" is kept as
        // given.
        if (ctl.kind == ControlKind::MaskedEdit) {
            // The prompt character shows in empty positions unless the mask names its own.
            edit->setInputMask(ctl.caption.contains(QLatin1Char(';'))
                                   ? ctl.caption
                                   : ctl.caption + QStringLiteral(";_"));
        } else {
            edit->setText(ctl.caption);
        }
        edit->setReadOnly(ctl.readOnly);
        // A maxLength of 0 or less leaves the line edit's own limit in place.
        if (ctl.maxLength > 0) edit->setMaxLength(ctl.maxLength);
        Qt::Alignment align = Qt::Alignment(ctl.alignment);
        if (!(align & Qt::AlignHorizontal_Mask)) align |= Qt::AlignLeft;
        // Unlike labels, boxes centre their text vertically when no vertical alignment is given.
        if (!(align & Qt::AlignVertical_Mask)) align |= Qt::AlignVCenter;
        edit->setAlignment(align);
        return edit;
    }
    case ControlKind::Button: {
        auto *button = new QPushButton(ctl.caption, parent);
        // With both off, neither focus nor a dialog's Enter key makes this button the one that
        // Enter presses.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(ctl.caption, parent);
    case ControlKind::ComboBox: {
        auto *combo = new QComboBox(parent);
        // NoInsert stops typed text from being added to the list. The caption becomes the edit
        // text only when the box is editable.
        combo->setEditable(!ctl.dropdownList);
        combo->setInsertPolicy(QComboBox::NoInsert);
        if (combo->isEditable()) combo->setEditText(ctl.caption);
        return combo;
    }
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::Frame:
        return new FrameBox(ctl.caption, parent);
    case ControlKind::Picture: {
        auto *box = new PictureBox(parent);
        box->setPicture(ctl.picture);
        return box;
    }
    case ControlKind::Line:
        // Lines and shapes take their place in their constructors, which is why build_controls
        // skips setGeometry for them.
        return new ShapeWidget(QPoint(px(ctl.left), px(ctl.top)),
                               QPoint(px(ctl.left + ctl.width), px(ctl.top + ctl.height)), parent);
    case ControlKind::Shape:
        return new ShapeWidget(pxRect(ctl.left, ctl.top, ctl.width, ctl.height), parent);
    }
    return nullptr;
}

// Shapes use fore as the border colour and back as the fill, and get no palette colours. Other
// controls get set_backcolor even when back is invalid.
void apply_colours(QWidget *w, const ControlSpec &ctl, bool containerHasFore)
{
    if (auto *shape = qobject_cast<ShapeWidget *>(w)) {
        shape->setBorderColor(ctl.fore);
        shape->setFillColor(ctl.back);
        return;
    }
    if (ctl.fore.isValid())
        set_forecolor(w, ctl.fore);
    else if (containerHasFore)
        // A container's text colour is its own: the controls inside keep the usual colour.
        set_forecolor(w, QApplication::palette().color(QPalette::WindowText));
    set_backcolor(w, ctl.back);
}

} // namespace

// The keyboard and wheel rules are installed before the null check, so they are in force even when
// no page is given.
void build_controls(QWidget *page, const QList<ControlSpec> &table)
{
    // Every form is built here: the keyboard and wheel rules of the forms are in force from the
    // first.
    KeyboardButtons::install();
    FocusedWheel::install();
    if (!page) return;
    // Lower-case keys make "TxtGross" and "txtgross" count as the same name, and let a parent name
    // match in any case.
    QHash<QString, QWidget *> built; // lower-case objectName
    QSet<QWidget *> foreGiven;       // controls whose text colour was given
    QList<QPair<int, QWidget *>> tabbed;

    for (const ControlSpec &ctl : table) {
        const QString name = control_name(ctl.name, ctl.index);
        const QString key = name.toLower();
        if (built.contains(key))
            throw MissingControl(QStringLiteral("%1 lists the control %2 twice")
                                     .arg(page->objectName(), name)
                                     .toStdString());
        QWidget *parent = page;
        // A container listed later in the table than its child is not found here yet, and the
        // build throws.
        if (!ctl.parent.isEmpty()) {
            parent = built.value(ctl.parent.toLower());
            if (!parent)
                throw MissingControl(QStringLiteral("%1 has no container %2 for the control %3")
                                         .arg(page->objectName(), ctl.parent, name)
                                         .toStdString());
        }
        QWidget *w = make_widget(ctl, parent);
        w->setObjectName(name);
        // Each control has its own mouse events: a move or click over a control is not one over
        // the frame or page that holds it.
        w->setAttribute(Qt::WA_NoMousePropagation);
        w->setFont(map_font(ctl.font));
        // Lines and shapes are excluded because their constructors already placed them.
        if (ctl.kind != ControlKind::Line && ctl.kind != ControlKind::Shape)
            w->setGeometry(pxRect(ctl.left, ctl.top, ctl.width, ctl.height));
        // Keep the designed place in twips, so that reading a place back gives it exactly.
        w->setProperty("leftTwips", double(ctl.left));
        w->setProperty("topTwips", double(ctl.top));
        // Only the direct parent is checked. For example, a label without its own fore inside a
        // frame given red gets the application's WindowText colour, not red.
        apply_colours(w, ctl, foreGiven.contains(parent));
        if (ctl.fore.isValid()) foreGiven.insert(w);
        // Only a false value changes anything; enabled rows keep the widget's default state.
        if (!ctl.enabled) w->setEnabled(false);
        w->setVisible(ctl.visible);
        // Only controls that take Tab focus join the chain. A label given a tabIndex is left out,
        // because labels do not take focus by default.
        if (ctl.tabIndex >= 0 && (w->focusPolicy() & Qt::TabFocus))
            tabbed.append({ctl.tabIndex, w});
        built.insert(key, w);
    }

    // The sort is stable, so rows with equal tabIndex keep their table order. For example, indices
    // 2, 0, 2 chain as 0, then the first 2, then the second 2.
    std::stable_sort(tabbed.begin(), tabbed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 1; i < tabbed.size(); ++i)
        QWidget::setTabOrder(tabbed[i - 1].second, tabbed[i].second);
}

// Only the kind, name and place are set here; every other field keeps its ControlSpec default
// until a modifier sets it.
Row::Row(ControlKind kind, const QString &name, int left, int top, int width, int height)
{
    m_row.kind = kind;
    m_row.name = name;
    m_row.left = left;
    m_row.top = top;
    m_row.width = width;
    m_row.height = height;
}

// Each modifier below sets one field and returns the same Row for chaining. A later call that
// touches the same field, including look, overwrites an earlier one.
Row &Row::element(int index)
{
    m_row.index = index;
    return *this;
}

Row &Row::in(const QString &parent)
{
    m_row.parent = parent;
    return *this;
}

Row &Row::tab(int tabIndex)
{
    m_row.tabIndex = tabIndex;
    return *this;
}

Row &Row::caption(const QString &caption)
{
    m_row.caption = caption;
    return *this;
}

Row &Row::font(const FontSpec &font)
{
    m_row.font = font;
    return *this;
}

Row &Row::fore(const QColor &fore)
{
    m_row.fore = fore;
    return *this;
}

Row &Row::back(const QColor &back)
{
    m_row.back = back;
    return *this;
}

// Stored as an int, where 0 means no alignment was given and make_widget applies its defaults.
Row &Row::align(Qt::Alignment alignment)
{
    m_row.alignment = int(alignment);
    return *this;
}

Row &Row::visible(bool visible)
{
    m_row.visible = visible;
    return *this;
}

Row &Row::enabled(bool enabled)
{
    m_row.enabled = enabled;
    return *this;
}

Row &Row::readOnly(bool readOnly)
{
    m_row.readOnly = readOnly;
    return *this;
}

Row &Row::wordWrap(bool wrap)
{
    m_row.wordWrap = wrap;
    return *this;
}

// Stored as dropdownList, which make_widget reads to make the combo box not editable.
Row &Row::listOnly(bool listOnly)
{
    m_row.dropdownList = listOnly;
    return *this;
}

Row &Row::picture(const QString &art)
{
    m_row.picture = art;
    return *this;
}

Row &Row::maxLength(int length)
{
    m_row.maxLength = length;
    return *this;
}

// All five values are copied, invalid colours included. For example, .back(kLockedYellow).look(k)
// loses the yellow when k's back is invalid.
Row &Row::look(const RowLook &look)
{
    m_row.font = look.font;
    m_row.fore = look.fore;
    m_row.back = look.back;
    m_row.alignment = int(look.align);
    m_row.wordWrap = look.wordWrap;
    return *this;
}

// Each maker fixes the kind and, where the kind has one, the caption. masked_row puts the mask
// into the caption, where make_widget reads it as the input mask.
Row label_row(const QString &name, int left, int top, int width, int height, const QString &caption)
{
    return Row(ControlKind::Label, name, left, top, width, height).caption(caption);
}

Row box_row(const QString &name, int left, int top, int width, int height)
{
    return Row(ControlKind::TextBox, name, left, top, width, height);
}

Row masked_row(const QString &name, int left, int top, int width, int height, const QString &mask)
{
    return Row(ControlKind::MaskedEdit, name, left, top, width, height).caption(mask);
}

Row button_row(const QString &name, int left, int top, int width, int height,
               const QString &caption)
{
    return Row(ControlKind::Button, name, left, top, width, height).caption(caption);
}

Row check_row(const QString &name, int left, int top, int width, int height, const QString &caption)
{
    return Row(ControlKind::CheckBox, name, left, top, width, height).caption(caption);
}

Row combo_row(const QString &name, int left, int top, int width, int height)
{
    return Row(ControlKind::ComboBox, name, left, top, width, height);
}

Row list_row(const QString &name, int left, int top, int width, int height)
{
    return Row(ControlKind::ListBox, name, left, top, width, height);
}

Row frame_row(const QString &name, int left, int top, int width, int height, const QString &caption)
{
    return Row(ControlKind::Frame, name, left, top, width, height).caption(caption);
}

Row picture_row(const QString &name, int left, int top, int width, int height, const QString &art)
{
    return Row(ControlKind::Picture, name, left, top, width, height).picture(art);
}

Row line_row(const QString &name, int left, int top, int width, int height)
{
    return Row(ControlKind::Line, name, left, top, width, height);
}

Row shape_row(const QString &name, int left, int top, int width, int height)
{
    return Row(ControlKind::Shape, name, left, top, width, height);
}

// The height is fixed at 315 twips. A locked box is read-only on kLockedYellow; an open one is
// white.
Row amount_box_row(const QString &name, int left, int top, int width, bool locked)
{
    return box_row(name, left, top, width, 315)
        .readOnly(locked)
        .align(Qt::AlignRight | Qt::AlignVCenter)
        .font(arial(9.75))
        .back(locked ? kLockedYellow : QColor(Qt::white));
}
