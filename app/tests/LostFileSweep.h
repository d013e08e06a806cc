#pragma once

#include "app/Program.h"
#include "app/tests/ProgramRoad.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Settle.h"
#include "ui/ClickLabel.h"
#include "ui/Controls.h"
#include "ui/Page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>

// Pressing every control a page or dialog reacts to while the database file is gone. The
// controls are taken from the page itself (every visible, enabled button, check box, list and
// every picture or label with a click handler), so a control added later is pressed too.
namespace lost_file
{

inline const QString kGone =
    QStringLiteral("is gone: it was deleted or moved while Ormell was running");

// Whether a label or picture has a handler for a click: only those react to the mouse.
struct SignalPeek : QObject {
    static bool connected(const QObject *o, const QMetaMethod &signal)
    {
        // A pointer to QObject's own member, named through this class: no cast of the object.
        const auto isConnected = &SignalPeek::isSignalConnected;
        return (o->*isConnected)(signal);
    }
};

inline bool reacts(QWidget *w)
{
    if (!w->isVisible() || !w->isEnabled()) return false;
    if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) ||
        qobject_cast<QListWidget *>(w))
        return true;
    if (auto *label = qobject_cast<ClickLabel *>(w))
        return SignalPeek::connected(label, QMetaMethod::fromSignal(&ClickLabel::clicked)) ||
               SignalPeek::connected(label, QMetaMethod::fromSignal(&ClickLabel::doubleClicked));
    return false;
}

// The names of the controls of `form` a user can press, in the order of the form's children.
inline QStringList pressable(QWidget *form)
{
    QStringList names;
    for (QWidget *w : form->findChildren<QWidget *>())
        if (reacts(w) && !w->objectName().isEmpty() && !names.contains(w->objectName()))
            names << w->objectName();
    return names;
}

inline QWidget *named(QWidget *form, const QString &name)
{
    for (QWidget *w : form->findChildren<QWidget *>())
        if (w->objectName() == name) return w;
    return nullptr;
}

// Acts on a control as the user does: a click on a button (inside a check box's box), picture
// or label; another entry chosen in a list.
inline void act(QWidget *w)
{
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        combo->setFocus(Qt::MouseFocusReason);
        // Its focus handlers first (a message they show is answered); the control may be in a
        // dialog that stays open meanwhile.
        eventqueue::drain();
        if (combo->count() == 0) return;
        const int i = combo->count() > 1 ? (combo->currentIndex() + 1) % combo->count() : 0;
        combo->setCurrentIndex(i);
        emit combo->activated(i);
        return;
    }
    if (auto *list = qobject_cast<QListWidget *>(w)) {
        if (list->count() == 0) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
            return;
        }
        const int i = list->count() > 1 ? (list->currentRow() + 1) % list->count() : 0;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(i)).center());
        return;
    }
    if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
        return;
    }
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// What pressing a control led to.
struct Outcome {
    QStringList messages; // the texts of the messages shown
    QStringList dialogs;  // the other dialogs that opened, by name
    QString top;          // the page on top afterwards
    bool running = true;  // the frame still shown
    bool settled = true;  // everything came to rest

    bool told() const
    {
        for (const QString &m : messages)
            if (m.contains(kGone)) return true;
        return false;
    }
    std::string row() const
    {
        QString s = QStringLiteral("-> %1").arg(top.isEmpty() ? QStringLiteral("(none)") : top);
        if (!messages.isEmpty())
            s += QStringLiteral(" | message: ") +
                 messages.join(QStringLiteral(" / ")).simplified().left(110);
        if (!dialogs.isEmpty()) s += QStringLiteral(" | dialogs: ") + dialogs.join(u',');
        if (!running) s += QStringLiteral(" | program ended");
        if (!settled) s += QStringLiteral(" | did not come to rest");
        return s.toStdString();
    }
};

// Answers whatever modal window comes while it lives: a message is read and answered OK, a
// dialog with a scripted answer gets it, any other dialog is noted and cancelled, as a user
// who only wants to get back to the page does.
class AnswerAll : public QObject
{
  public:
    using Action = ModalAnswerer::Action;

    AnswerAll(Outcome &out, std::map<QString, Action> answers)
        : m_out(out), m_answers(std::move(answers))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
    }
    ~AnswerAll() override
    {
        m_timer.stop();
        ModalAnswerer::closeLeftOpen();
    }
    bool busy() const { return !m_acting.isEmpty(); }

  private:
    void tick()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        auto *dialog = qobject_cast<QDialog *>(modal);
        if (dialog && m_acting.contains(dialog)) {
            if (m_since.elapsed() > 5000) { // its answer did not close it
                m_out.dialogs << modal->objectName() + QStringLiteral(" (left open)");
                dialog->reject();
            }
            return;
        }
        if (!dialog) {
            m_out.dialogs << modal->objectName();
            modal->close();
            return;
        }
        const QString name = dialog->objectName();
        Action action;
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            m_out.messages << box->text();
            action = [](QDialog *d) { d->accept(); };
        } else if (name == u"frmerror") {
            m_out.messages << text_of(dialog, QStringLiteral("lblmsg"));
            action = ModalAnswerer::clickOn(QStringLiteral("cmdok"));
        } else if (auto it = m_answers.find(name); it != m_answers.end()) {
            m_out.dialogs << name;
            action = it->second;
        } else {
            m_out.dialogs << name;
            action = [](QDialog *d) { d->reject(); };
        }
        m_acting << dialog;
        m_since.start();
        // Not inside the timer: a dialog the answer opens needs the timer to be answered.
        QMetaObject::invokeMethod(
            this,
            [this, d = QPointer<QDialog>(dialog), action] {
                if (d && d->isVisible()) action(d);
                m_acting.removeAll(d);
                m_acting.removeAll(nullptr);
            },
            Qt::QueuedConnection);
    }

    Outcome &m_out;
    std::map<QString, Action> m_answers;
    QTimer m_timer;
    QElapsedTimer m_since;
    QList<QPointer<QDialog>> m_acting;
};

// A control that does not reach the file when pressed, and why; `control` ending in '*' stands
// for every element of a control array.
struct Allowance {
    const char *form;
    const char *control;
    const char *reason;
    bool endsProgram = false; // the control closes the program, as asked

    bool matches(const QString &formName, const QString &name) const
    {
        if (formName != QLatin1String(form)) return false;
        const QString c = QLatin1String(control);
        return c.endsWith(u'*') ? name.startsWith(c.chopped(1)) : name == c;
    }
};

} // namespace lost_file
