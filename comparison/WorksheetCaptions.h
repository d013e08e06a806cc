#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

class QWidget;

// What the worksheet builder writes on a worksheet page: the caption of each value label and
// the visibility of some of them, by control name and index. The builder fills it from the
// shared state alone; a page only applies it, so every rule is tested without a window.
class WorksheetCaptions
{
  public:
    struct Entry {
        QString name;   // control name ("lblveld")
        int index = -1; // element of a control array, -1 for none
        std::optional<QString> caption;
        std::optional<bool> visible;
    };

    void setCaption(const QString &name, int index, const QString &text);
    void setCaption(const QString &name, const QString &text) { setCaption(name, -1, text); }
    void setVisible(const QString &name, int index, bool visible);

    // True when the builder writes the label's caption.
    bool hasCaption(const QString &name, int index = -1) const;
    // The caption written (empty when none is).
    QString caption(const QString &name, int index = -1) const;
    // The visibility set, or nothing when the label keeps its designed one.
    std::optional<bool> visible(const QString &name, int index = -1) const;

    // Every label touched, in name order.

    // Writes the captions and visibilities onto the page's controls of those names. A label the
    // page lacks is reported by the returned list of names ("lblzor", "lblzord_1"), not skipped
    // silently; the page decides whether that is expected.
    QStringList applyTo(QWidget *page) const;

  private:
    static QString key(const QString &name, int index);
    Entry &entry(const QString &name, int index);

    QMap<QString, Entry> m_entries; // lower-case control name (name_index)
};
