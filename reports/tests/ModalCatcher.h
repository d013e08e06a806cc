#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers the modal windows a test opens: every modal window that comes up is recorded (title,
// and the text of a message box) and closed - a message box by its OK button, any other dialog
// by reject(). Armed before the action; stops when destroyed. A watchdog closes whatever is
// left after the time given, so a failing test cannot hang; each new window caught starts it
// again, so that a test that opens several previews in a row gives each of them that time.
class ModalCatcher
{
  public:
    explicit ModalCatcher(int watchdogMs = 10000)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
        m_watchdog.setSingleShot(true);
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] {
            timedOut = true;
            while (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        m_watchdog.setInterval(watchdogMs);
        m_watchdog.start();
    }

    std::function<void(QWidget *)> inspect; // runs on each window before it is closed
    QStringList titles;                     // window titles, in order
    QStringList texts;                      // message box texts (empty for other windows)
    QStringList kinds;                      // class names of the windows
    bool timedOut = false;

  private:
    void poll()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        if (w != m_caught) { // a window caught again is one that would not close
            m_caught = w;
            m_watchdog.start();
        }
        titles << w->windowTitle();
        kinds << QString::fromLatin1(w->metaObject()->className());
        if (inspect) inspect(w);
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            texts << box->text();
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        } else {
            texts << QString();
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
            else
                w->close();
        }
    }

    QTimer m_timer;
    QTimer m_watchdog;
    QPointer<QWidget> m_caught; // the window caught last
};
