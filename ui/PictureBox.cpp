#include "ui/PictureBox.h"

#include <QMouseEvent>
#include <QPixmap>

PictureBox::PictureBox(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
}

void PictureBox::setPicture(const QString &path)
{
    m_picture = path;
    QPixmap image;
    if (!path.isEmpty())
        image.load(path);
    if (image.isNull())
        clear();
    else
        setPixmap(image);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit hovered(event->position().toPoint());
}
