#pragma once

#include "engine/Messages.h"

#include <QPointer>

struct SharedState;
class QWidget;

// The program's Messages: the message form, the yes/no form and the disclaimer note, each shown
// modally over the window in front (the frame when nothing else is). The text goes through
// errmsg and the answer through yesno, as the forms read and write them.
class FormMessages : public Messages
{
  public:
    FormMessages(SharedState &state, QWidget *frame);

    // errmsg = text, then the message form until OK.
    void show_error(const QString &text) override;
    // yesno = 0, errmsg = text, then the yes/no form; returns yesno (1 yes, 0 no).
    int ask_yesno(const QString &text) override;
    // The disclaimer note until OK.
    void show_note() override;

  private:
    QWidget *owner() const;

    SharedState &m_state;
    QPointer<QWidget> m_frame;
};
