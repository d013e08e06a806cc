#pragma once

#include "engine/Clock.h"
#include "engine/SharedState.h"
#include "testsupport/EventQueue.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/RecordingHelp.h"
#include "testsupport/RecordingMessages.h"
#include "ui/EntryDialog.h"
#include "ui/FocusRouter.h"
#include "ui/Geometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A fresh run for each dialog test: shared state with the standard page size, recorded
// messages and help, a fixed date. Dialogs are shown modally without a nested event loop
// (show() of a modal dialog), so that the test drives them step by step with real input and
// checks the state between the steps; a watchdog closes a dialog a test forgot.
class DialogTest : public ::testing::Test
{
  protected:
    DialogTest() : clock(QDate(2011, 6, 15)) { set_formsize(state); }

    // Shows the dialog and waits until its first control has the focus (its GotFocus ran).
    void open(EntryDialog &dialog)
    {
        m_dialog = &dialog;
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 3000));
        ASSERT_TRUE(rest([&] { return dialog.router().logical() != nullptr; }));
    }

    // Waits until no focus handling is pending anywhere and `condition` holds, and then until
    // the event queue is empty and no short timer is still to fire, so that a late focus move
    // has shown. A queue that never comes to rest fails the test.
    static bool rest(const std::function<bool()> &condition = {}, int timeoutMs = 3000)
    {
        auto atRest = [&] { return FocusRouter::allIdle() && (!condition || condition()); };
        const bool reached = QTest::qWaitFor(atRest, timeoutMs);
        return eventqueue::drain(timeoutMs) && reached && atRest();
    }

    // A click with the mouse, inside the control's hit area, as a person makes it: the
    // focus handling of the press has run before the button is released (a check box changes
    // its value on the release).
    static void click(QWidget *w)
    {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        const QPoint at =
            qobject_cast<QCheckBox *>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
        QTest::mousePress(w, Qt::LeftButton, {}, at);
        rest();
        if (w->isVisible()) QTest::mouseRelease(w, Qt::LeftButton, {}, at);
        rest();
    }

    // The same click with press and release delivered together, as a quick click may come.
    static void quickClick(QWidget *w)
    {
        ASSERT_NE(w, nullptr);
        const QPoint at =
            qobject_cast<QCheckBox *>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        rest();
    }

    // Clicks into a box, selects its text and types over it.
    void type(const QString &control, const QString &text)
    {
        ASSERT_NE(m_dialog, nullptr);
        ASSERT_TRUE(ModalAnswerer::typeInto(m_dialog, control, text)) << control.toStdString();
        rest();
    }

    // A key for the control that has the focus.
    static void key(Qt::Key k)
    {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, k);
        rest();
    }

    static QString focusName()
    {
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

    // The control the dialog's code considers focused.
    QString logicalName() const
    {
        QWidget *w = m_dialog ? m_dialog->router().logical() : nullptr;
        return w ? w->objectName() : QString();
    }

    // Closes the dialog as its close box does.
    void closeBox()
    {
        ASSERT_NE(m_dialog, nullptr);
        m_dialog->close();
        rest();
    }

    SharedState state;
    RecordingMessages messages;
    FixedClock clock;
    RecordingHelp help;

  private:
    EntryDialog *m_dialog = nullptr;
};
