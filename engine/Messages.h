#pragma once

#include <QString>

// The program's two modal forms for talking to the user: the message form (OK) and the
// yes/no form. Rules that must refuse an entry call these; the application shows real forms,
// tests script the answers and read the texts.
class Messages
{
  public:
    virtual ~Messages() = default;
    // Shows text in the message form and waits for OK.
    virtual void show_error(const QString &text) = 0;
    // Asks a question in the yes/no form: 1 for yes, 0 for no.
    virtual int ask_yesno(const QString &text) = 0;
    // Shows the disclaimer note (the comparison worksheet shows it when it opens) and waits
    // for OK.
    virtual void show_note() {}
};
