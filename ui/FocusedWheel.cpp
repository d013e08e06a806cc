#include "ui/FocusedWheel.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

namespace
{

// A control that steps its value with the wheel. A scroll bar only scrolls what it belongs to
// and never takes the focus: it keeps the wheel.
bool stepsWithWheel(const QObject *o)
{
    if (qobject_cast<const QComboBox *>(o) || qobject_cast<const QAbstractSpinBox *>(o))
        return true;
    return qobject_cast<const QAbstractSlider *>(o) && !qobject_cast<const QScrollBar *>(o);
}

// Hands a turn of the wheel that `control` does not take to the widgets holding it, the way Qt
// passes on a turn a widget leaves: from its parent outwards, until one takes it, a window is
// reached, or a widget keeps its mouse events to itself (every control of a control table does,
// the control itself included, which is why Qt would not pass it on from there).
void passOn(QWidget *control, const QWheelEvent *wheel)
{
    QPointF pos = wheel->position();
    for (QWidget *from = control; !from->isWindow() && from->parentWidget();) {
        QWidget *to = from->parentWidget();
        pos += from->pos();
        QWheelEvent onward(pos, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                           wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                           wheel->source(), wheel->pointingDevice());
        onward.setTimestamp(wheel->timestamp());
        if (QCoreApplication::sendEvent(to, &onward) && onward.isAccepted()) return;
        if (to->testAttribute(Qt::WA_NoMousePropagation)) return;
        from = to;
    }
}

} // namespace

void FocusedWheel::install()
{
    static QPointer<FocusedWheel> installed;
    if (installed || !qApp) return;
    installed = new FocusedWheel(qApp);
    qApp->installEventFilter(installed);
}

bool FocusedWheel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        // Qt gives the focus on the wheel before any filter sees the turn, so the policy is
        // what stops it; every widget is polished before it is first shown.
        if (auto *w = qobject_cast<QWidget *>(watched); w && w->focusPolicy() == Qt::WheelFocus)
            w->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (event->type() != QEvent::Wheel || !stepsWithWheel(watched)) return false;
    auto *control = static_cast<QWidget *>(watched);
    if (control->hasFocus()) return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    passOn(control, wheel);
    // Passed on already: Qt passes it on no further.
    wheel->accept();
    return true;
}
