/*
 * Shows the program's messages as modal forms over the window in front: the active modal widget,
 * else the active window, else the frame. The text reaches each form through errmsg in the shared
 * state.
 */
#include "app/FormMessages.h"

#include "app/MessageForm.h"
#include "app/NoteForm.h"
#include "app/QuestionForm.h"
#include "engine/SharedState.h"
#include "ui/FocusRouter.h"

#include <QApplication>

FormMessages::FormMessages(SharedState &state, QWidget *frame) : m_state(state), m_frame(frame) {}

QWidget *FormMessages::owner() const
{
    if (QWidget *modal = QApplication::activeModalWidget()) return modal;
    if (QWidget *active = QApplication::activeWindow()) return active;
    return m_frame;
}

void FormMessages::show_error(const QString &text)
{
    m_state.errmsg = text;
    MessageForm form(m_state, owner());
    FocusRouter::execModal(form);
}

int FormMessages::ask_yesno(const QString &text)
{
    // Reset first, so an answer left by an earlier question is never returned when this form
    // writes none.
    m_state.yesno = 0;
    m_state.errmsg = text;
    QuestionForm form(m_state, owner());
    FocusRouter::execModal(form);
    return m_state.yesno;
}

void FormMessages::show_note()
{
    NoteForm form(m_state, owner());
    FocusRouter::execModal(form);
}
