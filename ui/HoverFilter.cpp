/*
 * Reports pointer moves and left clicks on watched widgets as signals. Presses and releases are
 * paired per widget by remembering which one last took a left press, and that one field is shared
 * by every watched widget.
 */
#include "ui/HoverFilter.h"

#include <QMouseEvent>
#include <QWidget>

HoverFilter::HoverFilter(QObject *parent) : QObject(parent) {}

void HoverFilter::watch(QWidget *widget)
{
    if (!widget) return;
    // Without mouse tracking, Qt sends MouseMove only while a button is held.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool HoverFilter::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w) return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        emit moved(w, me->position().toPoint());
        // Returning true consumes the move, so the widget never sees it and it is not passed to
        // its parents.
        return true;
    }
    case QEvent::MouseButtonPress:
        // Only a left press is remembered. A press with any other button leaves the earlier one in
        // place.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) m_pressedOn = watched;
        return false;
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        const bool wasPressed = m_pressedOn == watched;
        m_pressedOn = nullptr;
        // A click needs a left press and a left release on the same widget, with the release
        // inside it. Dragging off before releasing cancels the click.
        if (wasPressed && me->button() == Qt::LeftButton &&
            w->rect().contains(me->position().toPoint()))
            emit clicked(w);
        return false;
    }
    default:
        return false;
    }
}
