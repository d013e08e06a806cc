#pragma once

#include "engine/Messages.h"

#include <QQueue>
#include <QStringList>
#include <functional>

// Messages for tests: records every text shown or asked, answers questions from a script
// (no script left: "no", and the question is still recorded).
class RecordingMessages : public Messages
{
  public:
    void show_error(const QString &text) override
    {
        errors << text;
        all << text;
        if (whenShown) whenShown(text);
    }
    int ask_yesno(const QString &text) override
    {
        questions << text;
        all << text;
        return answers.isEmpty() ? 0 : answers.dequeue();
    }
    void show_note() override { ++notes; }
    void answer(int yesno) { answers.enqueue(yesno); }
    void clear()
    {
        errors.clear();
        questions.clear();
        all.clear();
        answers.clear();
        notes = 0;
    }

    QStringList errors;    // texts shown in the message form
    QStringList questions; // texts asked in the yes/no form
    QStringList all;       // both, in order
    QQueue<int> answers;   // scripted answers, 1 yes / 0 no
    int notes = 0;         // times the disclaimer note was shown
    // Runs as each message is shown, while the program waits for it.
    std::function<void(const QString &)> whenShown;
};
