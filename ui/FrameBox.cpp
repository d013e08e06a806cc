/*
 * Draws a group box's frame by hand instead of through the style: a grey rectangle with a white
 * copy offset one pixel down and right, and a caption painted over the top edge. The painted
 * background behind the caption hides the line under the text.
 */
#include "ui/FrameBox.h"

#include <QPainter>

FrameBox::FrameBox(const QString &title, QWidget *parent) : QGroupBox(title, parent) {}

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const QString caption = title();
    // The outline runs through the middle of the caption's line; without a caption, at the top.
    const int lineY = caption.isEmpty() ? 0 : fm.height() / 2;
    // The right and bottom are pulled in by 2 so that the white copy, shifted by (1, 1), still
    // fits inside the widget.
    const QRect outline = rect().adjusted(0, lineY, -2, -2);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(outline);
    p.setPen(QColor(255, 255, 255));
    p.drawRect(outline.translated(1, 1));
    if (caption.isEmpty()) return;
    const int textWidth = fm.horizontalAdvance(caption);
    // The caption box starts 6 px in and is 4 px wider than the text. Filling it with the window
    // colour blanks out both outlines there before the text is drawn.
    const QRect textBox(6, 0, textWidth + 4, fm.height());
    const QColor back = palette().color(QPalette::Window);
    p.fillRect(textBox, back);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.setFont(font());
    p.drawText(textBox, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}
