#pragma once

#include <QList>
#include <QString>
#include <optional>

// What a rule wants written on a page, for the page to carry out (ui's apply_update): the text
// of each control by name and element, the controls to show or hide, the birth date frame
// `frambirth` to show, and the control to move the focus to last (none when empty). The rules
// never touch widgets themselves, so each is tested without a window.
struct PageUpdate {
    struct Text {
        QString control; // control name as the pages name it ("txtvelamt")
        QString text;
        int index = -1; // element of a control array, -1 for none
    };
    struct Shown {
        QString control;
        int index = -1;
        bool visible = true;
    };

    QList<Text> texts; // in the order written; a later text for the same control wins
    QList<Shown> shown;
    bool showBirthFrame = false;
    QString focus;

    void set(const QString &control, const QString &text) { texts.append({control, text}); }
    void set(const QString &control, int index, const QString &text)
    {
        texts.append({control, text, index});
    }
    void show(const QString &control, int index, bool visible)
    {
        shown.append({control, index, visible});
    }

    // The last text written to the control, or nothing when none is.
    const Text *find(const QString &control, int index = -1) const
    {
        for (qsizetype i = texts.size() - 1; i >= 0; --i)
            if (texts[i].index == index &&
                texts[i].control.compare(control, Qt::CaseInsensitive) == 0)
                return &texts[i];
        return nullptr;
    }
    bool has(const QString &control, int index = -1) const { return find(control, index); }
    // The text written last (empty when none is).
    QString text(const QString &control, int index = -1) const
    {
        const Text *t = find(control, index);
        return t ? t->text : QString();
    }
    // The visibility set last, or nothing when the control keeps the one it has.
    std::optional<bool> visible(const QString &control, int index = -1) const
    {
        for (qsizetype i = shown.size() - 1; i >= 0; --i)
            if (shown[i].index == index &&
                shown[i].control.compare(control, Qt::CaseInsensitive) == 0)
                return shown[i].visible;
        return std::nullopt;
    }

    // Appends what `later` writes; its focus and frame request win.
    void append(const PageUpdate &later)
    {
        texts += later.texts;
        shown += later.shown;
        showBirthFrame = showBirthFrame || later.showBirthFrame;
        if (!later.focus.isEmpty()) focus = later.focus;
    }
};
