#pragma once

#include <QList>
#include <QString>

// What a rule wants written on the calling page, for the page's thin adapter to carry out:
// write each text into the control of that name (in order; a control the page lacks is
// skipped), make the frame `frambirth` visible when asked, and finally move the focus to the
// named control (none when empty). The rules never touch widgets themselves.
struct PageUpdate {
    struct Text {
        QString control; // control name as the pages name it ("txtvelamt")
        QString text;
    };

    QList<Text> texts;
    bool showBirthFrame = false;
    QString focus;

    void set(const QString &control, const QString &text) { texts.append({control, text}); }

    // The last text written to `control`, or nothing when none is.
    const Text *find(const QString &control) const
    {
        for (qsizetype i = texts.size() - 1; i >= 0; --i)
            if (texts[i].control.compare(control, Qt::CaseInsensitive) == 0) return &texts[i];
        return nullptr;
    }

    // Appends what `later` writes; its focus and frame request win.
    void append(const PageUpdate &later)
    {
        texts += later.texts;
        showBirthFrame = showBirthFrame || later.showBirthFrame;
        if (!later.focus.isEmpty()) focus = later.focus;
    }
};
