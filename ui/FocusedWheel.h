#pragma once

#include <QObject>

// The mouse wheel's rules for every form, kept in one application-wide filter:
// - The wheel gives no control the focus. A list or spin box would take it on the wheel (Qt's
//   WheelFocus, their default), and the focus moving there runs the LostFocus of the box left
//   behind: a box that refuses its text would tell it, and a list would change behind it. They
//   take the focus on a click and with Tab only.
// - A control whose value the wheel steps (a list, a spin box, a slider) takes the wheel only
//   while it has the focus; then the wheel picks as before, and a list's Click runs for what it
//   picked. Over one that has not the focus, the wheel passes on to what holds it, the frame or
//   the page, as a turn that a control leaves does: nothing changes behind the box that has the
//   focus, and no rule of the list runs.
class FocusedWheel : public QObject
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
