#pragma once

#include <QColor>
#include <QWidget>

// A drawn line or rectangle of a page. It takes no input: the pointer passes through to
// whatever lies below.
class ShapeWidget : public QWidget
{
    Q_OBJECT
  public:
    enum class Form { Line, Rectangle };

    // A line runs from `from` to `to` (pixels in the parent); the widget covers both ends.
    ShapeWidget(QPoint from, QPoint to, QWidget *parent = nullptr);
    // A rectangle with its outline in the border colour, filled with the fill colour if valid.
    ShapeWidget(const QRect &box, QWidget *parent = nullptr);

    Form form() const { return m_form; }
    void setBorderColor(const QColor &c);
    void setFillColor(const QColor &c);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    Form m_form;
    QPoint m_from, m_to; // line ends, relative to the widget
    QColor m_border = Qt::black;
    QColor m_fill;
};
