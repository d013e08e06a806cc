#include "ui/ControlTable.h"

#include "ui/ClickLabel.h"
#include "ui/Controls.h"
#include "ui/FrameBox.h"
#include "ui/PictureBox.h"
#include "ui/ShapeWidget.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QSet>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

QString control_name(const QString &name, int index)
{
    return index >= 0 ? QStringLiteral("%1_%2").arg(name).arg(index) : name;
}

QFont map_font(const FontSpec &spec)
{
    const QString family = spec.family.trimmed();
    QFont font;
    bool black = false;
    if (family.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0
        || family.compare(QLatin1String("MS Serif"), Qt::CaseInsensitive) == 0)
        font.setFamily(QStringLiteral("Liberation Serif"));
    else if (family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0
             || family.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0)
        font.setFamily(QStringLiteral("Liberation Mono"));
    else if (family.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0) {
        font.setFamily(QStringLiteral("Liberation Sans"));
        black = true;
    } else if (family.isEmpty() || family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0
               || family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        font.setFamily(QStringLiteral("Liberation Sans"));
    else
        font.setFamily(family);
    font.setPointSizeF(spec.points > 0 ? spec.points : 8.25);
    // The heavy face has no font file of its own here: the heaviest weight of the sans face
    // stands in for it.
    font.setWeight(black ? QFont::Black : spec.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

namespace {

QWidget *make_widget(const ControlSpec &spec, QWidget *parent)
{
    switch (spec.kind) {
    case ControlKind::Label: {
        auto *label = new ClickLabel(spec.caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(spec.wordWrap);
        label->setMargin(0);
        Qt::Alignment align = Qt::Alignment(spec.alignment);
        if (!(align & Qt::AlignHorizontal_Mask))
            align |= Qt::AlignLeft;
        if (!(align & Qt::AlignVertical_Mask))
            align |= Qt::AlignTop; // captions start at the top of the label, as designed
        label->setAlignment(align);
        return label;
    }
    case ControlKind::TextBox:
    case ControlKind::MaskedEdit: {
        auto *edit = new QLineEdit(parent);
        if (spec.kind == ControlKind::MaskedEdit) {
            // The prompt character shows in empty positions unless the mask names its own.
            edit->setInputMask(spec.caption.contains(QLatin1Char(';')) ? spec.caption
                                                                       : spec.caption + QStringLiteral(";_"));
        } else {
            edit->setText(spec.caption);
        }
        edit->setReadOnly(spec.readOnly);
        if (spec.maxLength > 0)
            edit->setMaxLength(spec.maxLength);
        Qt::Alignment align = Qt::Alignment(spec.alignment);
        if (!(align & Qt::AlignHorizontal_Mask))
            align |= Qt::AlignLeft;
        if (!(align & Qt::AlignVertical_Mask))
            align |= Qt::AlignVCenter;
        edit->setAlignment(align);
        return edit;
    }
    case ControlKind::Button: {
        auto *button = new QPushButton(spec.caption, parent);
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(spec.caption, parent);
    case ControlKind::ComboBox: {
        auto *combo = new QComboBox(parent);
        combo->setEditable(!spec.dropdownList);
        combo->setInsertPolicy(QComboBox::NoInsert);
        if (combo->isEditable())
            combo->setEditText(spec.caption);
        return combo;
    }
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::Frame:
        return new FrameBox(spec.caption, parent);
    case ControlKind::Picture: {
        auto *box = new PictureBox(parent);
        box->setPicture(spec.picture);
        return box;
    }
    case ControlKind::Line:
        return new ShapeWidget(QPoint(px(spec.left), px(spec.top)),
                               QPoint(px(spec.left + spec.width), px(spec.top + spec.height)), parent);
    case ControlKind::Shape:
        return new ShapeWidget(pxRect(spec.left, spec.top, spec.width, spec.height), parent);
    }
    return nullptr;
}

void apply_colours(QWidget *w, const ControlSpec &spec, bool containerHasFore)
{
    if (auto *shape = qobject_cast<ShapeWidget *>(w)) {
        shape->setBorderColor(spec.fore);
        shape->setFillColor(spec.back);
        return;
    }
    if (spec.fore.isValid())
        set_forecolor(w, spec.fore);
    else if (containerHasFore)
        // A container's text colour is its own: the controls inside keep the usual colour.
        set_forecolor(w, QApplication::palette().color(QPalette::WindowText));
    set_backcolor(w, spec.back);
}

} // namespace

void build_controls(QWidget *page, const QList<ControlSpec> &table)
{
    if (!page)
        return;
    QHash<QString, QWidget *> built;          // lower-case objectName
    QSet<QWidget *> foreGiven;                // controls whose text colour was given
    QList<QPair<int, QWidget *>> tabbed;

    for (const ControlSpec &spec : table) {
        const QString name = control_name(spec.name, spec.index);
        const QString key = name.toLower();
        if (built.contains(key))
            throw MissingControl(QStringLiteral("%1 lists the control %2 twice")
                                     .arg(page->objectName(), name)
                                     .toStdString());
        QWidget *parent = page;
        if (!spec.parent.isEmpty()) {
            parent = built.value(spec.parent.toLower());
            if (!parent)
                throw MissingControl(QStringLiteral("%1 has no container %2 for the control %3")
                                         .arg(page->objectName(), spec.parent, name)
                                         .toStdString());
        }
        QWidget *w = make_widget(spec, parent);
        w->setObjectName(name);
        // Each control has its own mouse events: a move or click over a control is not one over
        // the frame or page that holds it.
        w->setAttribute(Qt::WA_NoMousePropagation);
        w->setFont(map_font(spec.font));
        if (spec.kind != ControlKind::Line && spec.kind != ControlKind::Shape)
            w->setGeometry(pxRect(spec.left, spec.top, spec.width, spec.height));
        // Keep the designed place in twips, so that reading a place back gives it exactly.
        w->setProperty("leftTwips", double(spec.left));
        w->setProperty("topTwips", double(spec.top));
        apply_colours(w, spec, foreGiven.contains(parent));
        if (spec.fore.isValid())
            foreGiven.insert(w);
        if (!spec.enabled)
            w->setEnabled(false);
        w->setVisible(spec.visible);
        if (spec.tabIndex >= 0 && (w->focusPolicy() & Qt::TabFocus))
            tabbed.append({spec.tabIndex, w});
        built.insert(key, w);
    }

    std::stable_sort(tabbed.begin(), tabbed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 1; i < tabbed.size(); ++i)
        QWidget::setTabOrder(tabbed[i - 1].second, tabbed[i].second);
}
