#pragma once

#include <QGroupBox>

// A frame of a page: a captioned group box drawn flat, an etched outline with the caption set
// into its top line, so that a designed background colour shows unshaded inside it.
class FrameBox : public QGroupBox
{
    Q_OBJECT
  public:
    explicit FrameBox(const QString &title, QWidget *parent = nullptr);

  protected:
    void paintEvent(QPaintEvent *event) override;
};
