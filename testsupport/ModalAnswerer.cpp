/*
 * Answers the modal dialogs a test expects, in the order they were queued, from a 10 ms timer.
 * tick() looks at the active modal widget and rejects or closes any that is unexpected, out of
 * order or left open past watchdogMs. A matching dialog's action goes to run() through the event
 * queue. run() waits for the dialog to take the keyboard, then acts and records the dialog as
 * answered. The ready-made actions find controls by object name and let one round of queued work
 * run after each input.
 */
#include "testsupport/ModalAnswerer.h"

#include "testsupport/EventQueue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Compares names case-insensitively over all descendants and returns the first match in
// findChildren order; a null root or no match gives null.
QWidget *findNamed(QWidget *root, const QString &name)
{
    if (!root) return nullptr;
    const auto children = root->findChildren<QWidget *>();
    for (QWidget *w : children)
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

// Lets queued work (the focus handlers a click or key asked for) run before the next input:
// one round of the queue, not a wait for it to be empty, which would also answer the dialogs
// expected next while this action still runs.
void letEventsRun()
{
    eventqueue::round();
}

} // namespace

ModalAnswerer::ModalAnswerer(QObject *parent) : QObject(parent)
{
    // tick() divides watchdogMs by this interval, so it must not be zero.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::tick);
    m_timer.start();
}

ModalAnswerer::~ModalAnswerer()
{
    m_timer.stop();
    closeLeftOpen();
}

void ModalAnswerer::closeLeftOpen()
{
    // At most 20 passes, so a modal widget that stays active after closing cannot loop for ever;
    // reject() first lets a dialog's exec() return.
    for (int guard = 0; guard < 20; ++guard) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) break;
        if (auto *d = qobject_cast<QDialog *>(modal)) d->reject();
        modal->close();
        modal->hide();
    }
}

ModalAnswerer &ModalAnswerer::expect(const QString &dialogName, Action action, int holdMs)
{
    // A hold of holdMs runs from when tick() first sees the dialog; an empty ready condition means
    // no condition is waited for.
    m_queue.enqueue({dialogName, std::move(action), holdMs, {}});
    return *this;
}

ModalAnswerer &ModalAnswerer::expectWhen(const QString &dialogName, std::function<bool()> ready,
                                         Action action)
{
    m_queue.enqueue({dialogName, std::move(action), 0, std::move(ready)});
    return *this;
}

void ModalAnswerer::problem(const QString &text)
{
    problems << text;
    // Each problem is recorded; it fails the test at once only when failOnProblems is set.
    if (failOnProblems) ADD_FAILURE() << "modal dialogs: " << text.toStdString();
}

void ModalAnswerer::tick()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        m_current = nullptr;
        return;
    }
    if (modal != m_current) {
        m_current = modal;
        m_since.start();
        m_ticks = 0;
    }
    ++m_ticks;
    const QString name = modal->objectName();
    auto *dialog = qobject_cast<QDialog *>(modal);

    if (dialog && m_acting.contains(dialog)) return; // its answer is running, not left open
    // Both elapsed time and tick count must pass the watchdog, so a starved loop whose timer fired
    // rarely does not count a dialog as left open too early; a watchdog of 2000 ms, for example,
    // also needs over 200 ticks.
    if (m_since.elapsed() > watchdogMs && m_ticks > watchdogMs / m_timer.interval()) {
        problem(QStringLiteral("left open %1").arg(name));
        if (dialog) dialog->reject();
        modal->close();
        m_current = nullptr;
        return;
    }
    // If this is the dialog just answered, the report says its answer left it open rather than
    // calling it unexpected.
    if (!dialog || m_queue.isEmpty()) {
        problem(dialog && dialog == m_answered
                    ? QStringLiteral("still open after its answer %1").arg(name)
                    : QStringLiteral("unexpected %1").arg(name));
        if (dialog)
            dialog->reject();
        else
            modal->close();
        m_current = nullptr;
        return;
    }
    // The head's hold applies before its name is compared, so a wrong dialog is also reported only
    // after the hold.
    if (m_since.elapsed() < m_queue.head().holdMs) return;
    const Expected &head = m_queue.head();
    // A matching dialog whose ready() is still false is left for a later tick.
    if (head.ready && head.name.compare(name, Qt::CaseInsensitive) == 0 && !head.ready()) return;
    const Expected next = m_queue.dequeue();
    if (next.name.compare(name, Qt::CaseInsensitive) != 0) {
        problem(QStringLiteral("expected %1, got %2").arg(next.name, name));
        dialog->reject();
        m_current = nullptr;
        return;
    }
    seen << name;
    // While its answer is pending or running, tick() neither reports the dialog nor times it out.
    m_acting << dialog;
    // Not from inside the timer: a dialog the action opens needs this timer to be answered.
    QMetaObject::invokeMethod(
        this, [this, d = QPointer<QDialog>(dialog), action = next.action] { run(d, action); },
        Qt::QueuedConnection);
}

void ModalAnswerer::run(QPointer<QDialog> dialog, Action action)
{
    // A dialog that was closed or deleted before this queued call ran gets no action but is still
    // recorded as answered.
    if (dialog && dialog->isVisible()) {
        // Keys and clicks go to the window that is active: a user answers a dialog once it has
        // the keyboard, so the answer waits until then.
        if (activation::waitActive(dialog, activeWithinMs, hasKeyboard)) {
            if (action) action(dialog);
        } else if (dialog && dialog->isVisible()) {
            const QString name = dialog->objectName();
            problems << QStringLiteral("never active %1").arg(name);
            ADD_FAILURE() << "modal dialogs: " << name.toStdString()
                          << " did not become the active window within " << activeWithinMs
                          << " ms, so it was not answered";
            dialog->reject();
        }
    }
    // A dialog the action left open is then reported by tick() unless another answer is queued;
    // null entries left by deleted dialogs are dropped.
    m_answered = dialog;
    m_acting.removeAll(dialog);
    m_acting.removeAll(nullptr);
    m_current = nullptr; // a dialog still open waits for the next expected answer
}

bool ModalAnswerer::typeInto(QWidget *dialog, const QString &control, const QString &text)
{
    QWidget *w = findNamed(dialog, control);
    QWidget *edit = w;
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
        edit = combo->lineEdit();
    if (!qobject_cast<QLineEdit *>(edit)) return false;
    // Clicks near the left edge to give the box focus as a user would; Ctrl+A then selects any old
    // text, so the typed text replaces it.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    letEventsRun();
    QWidget *target = QApplication::focusWidget();
    if (target != w && target != edit)
        target = edit; // the click did not give it the focus: type into it anyway
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(target, text);
    letEventsRun();
    return true;
}

bool ModalAnswerer::click(QWidget *dialog, const QString &control)
{
    QWidget *w = findNamed(dialog, control);
    if (!w || !w->isVisible()) return false;
    // A check box is clicked near its left end rather than at the centre of its whole width.
    const QPoint at =
        qobject_cast<QCheckBox *>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    letEventsRun();
    return true;
}

ModalAnswerer::Action ModalAnswerer::accept()
{
    return [](QDialog *d) { d->accept(); };
}

ModalAnswerer::Action ModalAnswerer::reject()
{
    return [](QDialog *d) { d->reject(); };
}

ModalAnswerer::Action ModalAnswerer::clickOn(const QString &control)
{
    return [control](QDialog *d) {
        // A missing control fails the test but leaves the dialog open for tick() to handle.
        if (!click(d, control))
            ADD_FAILURE() << "no control to click: " << d->objectName().toStdString() << "."
                          << control.toStdString();
    };
}

ModalAnswerer::Action ModalAnswerer::typeAndClick(const QString &control, const QString &text,
                                                  const QString &button)
{
    return [control, text, button](QDialog *d) {
        if (!typeInto(d, control, text))
            ADD_FAILURE() << "no box to type into: " << d->objectName().toStdString() << "."
                          << control.toStdString();
        // If typing already closed the dialog, no button is clicked.
        if (d->isVisible() && !click(d, button))
            ADD_FAILURE() << "no control to click: " << d->objectName().toStdString() << "."
                          << button.toStdString();
    };
}
