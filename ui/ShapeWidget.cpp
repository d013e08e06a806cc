/*
 * Paints a one-pixel line, or an outlined and optionally filled rectangle, in a child widget sized
 * to the shape that lets the mouse through.
 */
#include "ui/ShapeWidget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(QPoint from, QPoint to, QWidget *parent)
    : QWidget(parent), m_form(Form::Line)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Both ends lie inside the box: from (30,10) to (10,20) gives a box at (10,10) sized 21×11,
    // with ends (20,0) and (0,10) inside it.
    const QRect box = QRect(from, to).normalized(); // both ends inclusive
    setGeometry(box);
    m_from = from - box.topLeft();
    m_to = to - box.topLeft();
}

ShapeWidget::ShapeWidget(const QRect &box, QWidget *parent)
    : QWidget(parent), m_form(Form::Rectangle)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(box.normalized());
}

void ShapeWidget::setBorderColor(const QColor &c)
{
    // An invalid colour turns into black rather than leaving the pen invalid.
    m_border = c.isValid() ? c : QColor(Qt::black);
    update();
}

void ShapeWidget::setFillColor(const QColor &c)
{
    m_fill = c;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(m_border, 1));
    if (m_form == Form::Line) {
        p.drawLine(m_from, m_to);
        return;
    }
    // An invalid fill colour leaves the inside unpainted, so what lies below shows through.
    if (m_fill.isValid()) p.fillRect(rect(), m_fill);
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and taller than given, so it is shrunk by
    // one: a 21-wide widget gets its outline at x 0 and 20.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
