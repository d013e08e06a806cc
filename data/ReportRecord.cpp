/*
 * Holds one report row's fields as parallel name and value lists in column order, plus a hash from
 * each lower-case name to its position. append fills all three together, so an index from the hash
 * always points at a matching name and value, and every lookup by name goes through that hash.
 */
#include "data/ReportRecord.h"

void ReportRecord::append(const QString &name, const QVariant &value)
{
    const QString key = name.toLower();
    if (m_index.contains(key)) return;
    m_index.insert(key, m_names.size());
    m_names.append(name);
    m_values.append(value);
}

bool ReportRecord::contains(const QString &name) const
{
    return m_index.contains(name.toLower());
}

QVariant ReportRecord::value(const QString &name) const
{
    const auto it = m_index.constFind(name.toLower());
    return it == m_index.cend() ? QVariant() : m_values.at(*it);
}

QString ReportRecord::text(const QString &name) const
{
    const QVariant v = value(name);
    return v.isNull() ? QString() : v.toString();
}

QVariantMap ReportRecord::toMap() const
{
    QVariantMap map;
    for (qsizetype i = 0; i < m_names.size(); ++i)
        map.insert(m_names.at(i), m_values.at(i));
    return map;
}
