#pragma once

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

// Turning the mouse wheel as a user does, with the pointer over a widget.
namespace wheel
{

// Turns the wheel `notches` notches over `widget` at `pos` (its own coordinates; the centre when
// null): a positive count away from the user (up: a list's item before), a negative one towards
// the user (down: the item after). The turn comes in as the window system's does: to the window
// that holds the place, and from it to the widget that lies there, so Qt gives the focus for it,
// delivers it and passes it on as it would for the user's. Fails the running test and returns
// false when another widget lies over that place.
inline bool turn(QWidget *widget, int notches, QPoint pos = QPoint())
{
    if (!widget) {
        ADD_FAILURE() << "No widget to turn the wheel over.";
        return false;
    }
    if (pos.isNull()) pos = widget->rect().center();
    QWidget *window = widget->window();
    const QPoint inWindow = widget->mapTo(window, pos);
    QWidget *under = window->childAt(inWindow);
    if (!under) under = window;
    if (under != widget && !widget->isAncestorOf(under)) {
        ADD_FAILURE() << "The wheel over " << widget->objectName().toStdString()
                      << " would turn over " << under->objectName().toStdString() << ".";
        return false;
    }
    QWheelEvent turned(under->mapFrom(window, inWindow), widget->mapToGlobal(pos), QPoint(),
                       QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                       false);
    QSpontaneKeyEvent::setSpontaneous(&turned);
    QApplication::instance()->notify(under, &turned);
    return true;
}

} // namespace wheel
