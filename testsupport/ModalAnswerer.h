#pragma once

#include "testsupport/Activation.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QDialog;
class QWidget;

// Answers the modal dialogs a test expects, in order. Arm it before the action that opens them:
// a 10 ms timer keeps running inside the dialogs' own event loops, finds the modal window on
// top, checks its objectName against the next expected one and runs the scripted action on it
// (typing into named controls, clicking named buttons). The action runs outside the timer, so
// a dialog it opens in turn (a message) is answered too.
//
// A dialog that nobody expects (the queue is empty, or another name comes) is recorded in
// `problems` and rejected: that is how a dialog opened twice shows, quickly and without a hang.
// A watchdog rejects any modal window left on top for longer than watchdogMs and records it;
// the time counts in the answerer's own ticks too, so that a process starved of the CPU, whose
// loop comes round to the answerer less often, is not taken for one that nobody answers.
// An answer waits until its dialog is the active window, as a user's keys and clicks do; a
// dialog that does not become active within activeWithinMs is recorded ("never active X"),
// fails the running test whatever failOnProblems says, and is rejected unanswered.
// Problems also fail the running test (ADD_FAILURE) unless failOnProblems is off. The
// destructor rejects whatever modal window is still open.
class ModalAnswerer : public QObject
{
    Q_OBJECT
  public:
    using Action = std::function<void(QDialog *)>;

    explicit ModalAnswerer(QObject *parent = nullptr);
    ~ModalAnswerer() override;

    // The next dialog expected, by objectName, and what to do with it once it has been on top
    // for holdMs (a slow user, or a message left open for a while).
    ModalAnswerer &expect(const QString &dialogName, Action action, int holdMs = 0);
    // The next dialog expected, answered only once `ready` holds (checked at every tick while
    // it is on top): for a test that does more with the dialog before it is answered. The
    // watchdog still counts from the moment the dialog came on top.
    ModalAnswerer &expectWhen(const QString &dialogName, std::function<bool()> ready,
                              Action action);

    int remaining() const { return int(m_queue.size()); } // expected dialogs not seen yet
    bool done() const { return m_queue.isEmpty() && m_acting.isEmpty(); }

    QStringList seen; // names of the dialogs answered, in order
    // "unexpected X", "expected X, got Y", "left open X" (watchdog), "still open after its answer
    // X", "never active X"
    QStringList problems;
    bool failOnProblems = true;
    // Counted while no answer of the dialog runs: the dialog is left open once this time has
    // passed and the answerer has ticked as often as it does in that time in a process at ease.
    int watchdogMs = 3000;
    int activeWithinMs = 5000;
    // Whether a dialog has the keyboard; a test of the answerer stands in for a window system
    // that gives it late, or never.
    std::function<bool(const QWidget *)> hasKeyboard = activation::isActive;

    // Actions and their parts, for scripts.
    // Types text into a named line edit or editable combo box of the dialog (replacing its
    // text, as a user who selects all first), through the keyboard.
    static bool typeInto(QWidget *dialog, const QString &control, const QString &text);
    // Clicks a named button, check box or picture of the dialog with the mouse, inside its
    // hit area (a check box near its left edge).
    static bool click(QWidget *dialog, const QString &control);
    static Action accept();                        // QDialog::accept, no controls used
    static Action reject();                        // QDialog::reject
    static Action clickOn(const QString &control); // click a named control
    static Action typeAndClick(const QString &control, const QString &text, const QString &button);
    // Rejects and closes every modal window still open, the one on top first.
    static void closeLeftOpen();

  private:
    struct Expected {
        QString name;
        Action action;
        int holdMs = 0;
        std::function<bool()> ready;
    };

    void tick();
    void problem(const QString &text);
    void run(QPointer<QDialog> dialog, Action action);

    QTimer m_timer;
    QQueue<Expected> m_queue;
    QPointer<QWidget> m_current; // modal window on top, since when and for how many ticks
    QElapsedTimer m_since;
    int m_ticks = 0;
    QPointer<QDialog> m_answered;      // the dialog answered last
    QList<QPointer<QDialog>> m_acting; // dialogs whose action is running (maybe nested)
};
