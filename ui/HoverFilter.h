#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Pointer moves and clicks of widgets that do not report them themselves: the page background,
// a frame. watch() turns on mouse tracking and reports each move over the widget itself (not
// over a child that takes the move, such as a ClickLabel or PictureBox) and each click on it.
// A move or click reported here goes no further up.
class HoverFilter : public QObject
{
    Q_OBJECT
  public:
    explicit HoverFilter(QObject *parent = nullptr);

    void watch(QWidget *widget);

  signals:
    void moved(QWidget *widget, QPoint pos);
    void clicked(QWidget *widget);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QObject *m_pressedOn = nullptr;
};
