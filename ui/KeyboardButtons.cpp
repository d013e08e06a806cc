/*
 * An application-wide filter that makes Enter click the push button that has the focus, and Escape
 * close the open dialog. Only key presses without modifiers are handled; everything else passes on
 * unchanged.
 */
#include "ui/KeyboardButtons.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

void KeyboardButtons::install()
{
    static QPointer<KeyboardButtons> installed;
    if (installed || !qApp) return;
    installed = new KeyboardButtons(qApp);
    qApp->installEventFilter(installed);
}

bool KeyboardButtons::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // The keypad modifier is ignored, so the keypad's Enter counts too. Shift, Ctrl and Alt turn
    // both keys off.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return false;
    auto *widget = static_cast<QWidget *>(watched);

    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        auto *button = qobject_cast<QPushButton *>(widget);
        if (!button || !button->hasFocus() || !button->isEnabled() || !button->isVisible())
            return false;
        // Auto-repeat presses are eaten but do not click, so holding Enter clicks only once.
        if (!key->isAutoRepeat()) button->click();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        // Only the widget the key is meant for decides, not each parent it would travel to.
        if (QApplication::focusWidget() && widget != QApplication::focusWidget()) return false;
        if (QApplication::activePopupWidget()) return false; // a list that is open closes first
        // Only a dialog's own window closes. Escape in a top-level page passes through.
        auto *dialog = qobject_cast<QDialog *>(widget->window());
        if (!dialog || !dialog->isVisible()) return false;
        // An auto-repeated Escape is eaten without calling close() again.
        if (!key->isAutoRepeat()) dialog->close();
        return true;
    }
    return false;
}
