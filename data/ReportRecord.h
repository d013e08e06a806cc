#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// One row read for a report: its fields in column order, found by name without regard to case
// (report layouts name fields as "GROSS" or "401kRATE1"). A value is a double, a qlonglong, a
// QString, or a null QVariant for an empty field.
class ReportRecord
{
  public:
    // Adds a field; a name already present (in any case) keeps its first value.
    void append(const QString &name, const QVariant &value);

    bool contains(const QString &name) const;
    // The field's value; a null QVariant when the record has no such field or it is empty.
    QVariant value(const QString &name) const;
    // The field's value as text: empty for a missing or empty field.
    QString text(const QString &name) const;

    // Field names as the table spells them, in column order.
    const QStringList &names() const { return m_names; }
    qsizetype size() const { return m_names.size(); }
    bool isEmpty() const { return m_names.isEmpty(); }

    // Keyed by the names as the table spells them.
    QVariantMap toMap() const;

  private:
    QStringList m_names;
    QList<QVariant> m_values;
    QHash<QString, qsizetype> m_index; // lower-case name -> position
};
