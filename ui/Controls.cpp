/*
 * Finds a page's controls by name, ignoring case, and reads or writes their text, visibility,
 * enabled state, place and colours. Every by-name call goes through find_control, so a control the
 * page lacks is skipped quietly or read as empty or 0. Places are kept in twips as dynamic
 * properties ("topTwips", "leftTwips") beside the widget's pixel position, and are read back
 * through twips_of. apply_update writes a PageUpdate's texts first and then its visibility, and
 * returns the names of the controls it could not find.
 */
#include "ui/Controls.h"

#include "engine/PageUpdate.h"
#include "ui/ControlTable.h"
#include "ui/Page.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// Searches the controls of one form: child windows (dialogs parented to the page) are forms of
// their own and are not looked into.
QWidget *find_in(QWidget *parent, const QString &name)
{
    // A form's direct children are all checked before any child is descended into, so a direct
    // child wins over a deeper control with the same name.
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        // A window (a dialog parented to the page) is a form of its own, so its controls are never
        // matched here.
        if (!w || w->isWindow()) continue;
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0) return w;
    }
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow()) continue;
        if (QWidget *found = find_in(w, name)) return found;
    }
    return nullptr;
}

} // namespace

QWidget *find_control(QWidget *page, const QString &name, int index)
{
    // An empty name would match every unnamed widget, so it finds nothing instead.
    if (!page || name.isEmpty()) return nullptr;
    return find_in(page, control_name(name, index));
}

QWidget *page_of(QWidget *w)
{
    // Climbing stops at the first Page or the first window, whichever comes first; only a null w
    // gives nullptr.
    for (QWidget *p = w; p; p = p->parentWidget()) {
        if (qobject_cast<Page *>(p)) return p;
        if (p->isWindow()) return p;
    }
    return nullptr;
}

QString page_name(QWidget *page)
{
    return page ? page->objectName().trimmed().toUpper() : QString();
}

QString text_of(QWidget *page, const QString &name, int index)
{
    QWidget *w = find_control(page, name, index);
    // A missing control gives nullptr, and every cast below then fails, so the result is an empty
    // string.
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        // A masked box reads with its prompt characters in place ("__/__/____").
        return edit->inputMask().isEmpty() ? edit->text() : edit->displayText();
    if (auto *combo = qobject_cast<QComboBox *>(w)) return combo->currentText();
    if (auto *label = qobject_cast<QLabel *>(w)) return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w)) return button->text();
    if (auto *frame = qobject_cast<QGroupBox *>(w)) return frame->title();
    return QString();
}

void set_text(QWidget *page, const QString &name, const QString &text, int index)
{
    QWidget *w = find_control(page, name, index);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // A fixed list can only select an existing entry: when the text is not in the list,
        // findText gives -1 and the selection is cleared.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    } else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setText(text);
    else if (auto *frame = qobject_cast<QGroupBox *>(w))
        frame->setTitle(text);
}

void set_visible(QWidget *page, const QString &name, bool visible, int index)
{
    if (QWidget *w = find_control(page, name, index)) w->setVisible(visible);
}

void set_enabled(QWidget *page, const QString &name, bool enabled, int index)
{
    if (QWidget *w = find_control(page, name, index)) w->setEnabled(enabled);
}

namespace
{

// A place in twips is kept beside the widget while the widget still stands at its pixel, so
// steps smaller than a pixel add up as designed instead of being lost to rounding.
double twips_of(QWidget *w, const char *property, int pixels)
{
    const QVariant kept = w->property(property);
    // The kept twips are trusted only while they still round to the widget's current pixel; after
    // any other move, the pixel position is converted instead.
    if (kept.isValid() && px(kept.toDouble()) == pixels) return kept.toDouble();
    return twips(pixels);
}

} // namespace

double top_of(QWidget *page, const QString &name, int index)
{
    QWidget *w = find_control(page, name, index);
    return w ? top_twips(w) : 0;
}

void set_top(QWidget *page, const QString &name, double topTwips, int index)
{
    if (QWidget *w = find_control(page, name, index)) set_top_twips(w, topTwips);
}

double left_of(QWidget *page, const QString &name, int index)
{
    QWidget *w = find_control(page, name, index);
    return w ? left_twips(w) : 0;
}

void set_left(QWidget *page, const QString &name, double leftTwips, int index)
{
    if (QWidget *w = find_control(page, name, index)) set_left_twips(w, leftTwips);
}

double top_twips(QWidget *w)
{
    return w ? twips_of(w, "topTwips", w->y()) : 0;
}

double left_twips(QWidget *w)
{
    return w ? twips_of(w, "leftTwips", w->x()) : 0;
}

void set_top_twips(QWidget *w, double topTwips)
{
    if (!w) return;
    // The property is stored before the move, so top_twips reads back the exact value and not a
    // rounded one; the x position stays as it is.
    w->setProperty("topTwips", topTwips);
    w->move(w->x(), px(topTwips));
}

void set_left_twips(QWidget *w, double leftTwips)
{
    if (!w) return;
    // The y position stays as it is; only Left is stored and moved.
    w->setProperty("leftTwips", leftTwips);
    w->move(px(leftTwips), w->y());
}

void set_forecolor(QWidget *w, const QColor &fore)
{
    if (!w || !fore.isValid()) return;
    QPalette pal = w->palette();
    // Labels paint with WindowText, boxes with Text and buttons with ButtonText, so all three
    // roles are set to cover any kind of control.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, fore);
    w->setPalette(pal);
}

void set_backcolor(QWidget *w, const QColor &back)
{
    if (!w || !back.isValid()) return;
    QPalette pal = w->palette();
    // Boxes and lists paint their field with Base. Button is also set, which the drop-down part of
    // a combo box may use.
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
        qobject_cast<QAbstractItemView *>(w)) {
        pal.setColor(QPalette::Base, back);
        pal.setColor(QPalette::Button, back);
    } else if (qobject_cast<QPushButton *>(w)) {
        pal.setColor(QPalette::Button, back);
    } else {
        pal.setColor(QPalette::Window, back);
        // Without auto-fill, a plain widget does not paint its Window colour, and the new
        // background would not show.
        w->setAutoFillBackground(true);
    }
    w->setPalette(pal);
}

QStringList apply_update(QWidget *page, const PageUpdate &update)
{
    QStringList missing;
    // Returns true when the control is absent, which skips the write. Each missing name is
    // recorded once, compared without case, in the order it was first missed.
    const auto lacks = [&](const QString &control, int index) {
        if (find_control(page, control, index)) return false;
        const QString name = control_name(control, index);
        if (!missing.contains(name, Qt::CaseInsensitive)) missing << name;
        return true;
    };
    // Texts are written before visibility, so a control is filled in before it is shown.
    for (const PageUpdate::Text &t : update.texts)
        if (!lacks(t.control, t.index)) set_text(page, t.control, t.text, t.index);
    for (const PageUpdate::Shown &v : update.shown)
        if (!lacks(v.control, v.index)) set_visible(page, v.control, v.visible, v.index);
    return missing;
}
