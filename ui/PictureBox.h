#pragma once

#include <QLabel>

// A picture box: shows an optional image (or nothing but its background), never takes the
// focus, may hold other controls, and reports clicks, double clicks and pointer moves like
// ClickLabel. Picture buttons beside the boxes of a page are these.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Shows the image at `path` (a resource ":/art/..." or a file); empty or unreadable shows none.
    void setPicture(const QString &path);
    QString picture() const { return m_picture; }
    bool hasPicture() const { return !pixmap().isNull(); }

signals:
    void clicked();
    void doubleClicked();
    void hovered(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QString m_picture;
    bool m_pressed = false;
};
