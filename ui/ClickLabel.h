#pragma once

#include <QLabel>

// A label that reports the mouse as the old forms did: a click (press and release inside it),
// a double click, and every move of the pointer over it, with or without a button held.
// Mouse tracking is on, and a move over the label is not passed on to what lies below, so the
// page behind sees moves only where no such label is.
class ClickLabel : public QLabel
{
    Q_OBJECT
  public:
    explicit ClickLabel(QWidget *parent = nullptr);
    explicit ClickLabel(const QString &text, QWidget *parent = nullptr);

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
    bool m_pressed = false;
};
