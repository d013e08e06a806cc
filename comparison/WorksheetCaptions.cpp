/*
 * Collects, for each control name and index, an optional caption and an optional visibility, then
 * writes them onto a page's widgets. Entries are keyed without regard to case by control_name's
 * name and index form and are created on first use, so a caption and a visibility for one label
 * share an entry. applyTo walks the entries in key order.
 */
#include "comparison/WorksheetCaptions.h"

#include "ui/ControlTable.h"
#include "ui/Controls.h"

#include <QStringList>

QString WorksheetCaptions::key(const QString &name, int index)
{
    return control_name(name, index).toLower();
}

WorksheetCaptions::Entry &WorksheetCaptions::entry(const QString &name, int index)
{
    // Writing the same label twice, e.g. as lblVeld 1 then lblveld 1, keeps the later value.
    auto it = m_entries.find(key(name, index));
    if (it == m_entries.end()) {
        Entry e;
        e.name = name;
        e.index = index;
        it = m_entries.insert(key(name, index), e);
    }
    return *it;
}

void WorksheetCaptions::setCaption(const QString &name, int index, const QString &text)
{
    entry(name, index).caption = text;
}

void WorksheetCaptions::setVisible(const QString &name, int index, bool visible)
{
    entry(name, index).visible = visible;
}

bool WorksheetCaptions::hasCaption(const QString &name, int index) const
{
    const auto it = m_entries.constFind(key(name, index));
    // An entry made only by setVisible has no caption.
    return it != m_entries.constEnd() && it->caption.has_value();
}

QString WorksheetCaptions::caption(const QString &name, int index) const
{
    const auto it = m_entries.constFind(key(name, index));
    return it != m_entries.constEnd() && it->caption ? *it->caption : QString();
}

std::optional<bool> WorksheetCaptions::visible(const QString &name, int index) const
{
    const auto it = m_entries.constFind(key(name, index));
    return it != m_entries.constEnd() ? it->visible : std::nullopt;
}

QStringList WorksheetCaptions::applyTo(QWidget *page) const
{
    QStringList missing;
    for (const Entry &e : m_entries) {
        QWidget *w = find_control(page, e.name, e.index);
        if (!w) {
            missing << control_name(e.name, e.index);
            continue;
        }
        if (e.caption) set_text(page, e.name, *e.caption, e.index);
        // A visibility never set leaves the control as designed.
        if (e.visible) w->setVisible(*e.visible);
    }
    return missing;
}
