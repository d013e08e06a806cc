#pragma once

#include <QObject>

// The keyboard rules of every form, kept in one application-wide filter:
// - Return and Enter press the command button that has the focus, as Space does. No button is
//   a default button, so Enter typed in a box never presses one.
// - Escape in a dialog acts as the dialog's close box (close(): what the dialog does when
//   closed that way is its own closeEvent's business). On the frame and its pages Escape is
//   left to the control that has the focus.
class KeyboardButtons : public QObject
{
    Q_OBJECT
  public:
    // Installs the filter on the application once; later calls do nothing.
    static void install();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    using QObject::QObject;
};
