/*
 * Shows an optional image in a label that takes no focus, with the image anchored at the top left.
 */
#include "ui/PictureBox.h"

#include <QPixmap>

PictureBox::PictureBox(QWidget *parent) : ClickLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
}

void PictureBox::setPicture(const QString &path)
{
    // The path is kept even when it cannot be loaded, so picture() can be set while hasPicture()
    // is false.
    m_picture = path;
    QPixmap image;
    if (!path.isEmpty()) image.load(path);
    if (image.isNull())
        clear();
    else
        setPixmap(image);
}
