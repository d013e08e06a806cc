#pragma once

#include "ui/ClickLabel.h"

// A picture box: shows an optional image (or nothing but its background), never takes the
// focus, may hold other controls, and reports the mouse as a ClickLabel does. Picture buttons
// beside the boxes of a page are these.
class PictureBox : public ClickLabel
{
    Q_OBJECT
  public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Shows the image at `path` (a resource ":/art/..." or a file); empty or unreadable shows none.
    void setPicture(const QString &path);
    QString picture() const { return m_picture; }
    bool hasPicture() const { return !pixmap().isNull(); }

  private:
    QString m_picture;
};
