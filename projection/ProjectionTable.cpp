/*
 * Reads a whole projection table from the SQLite file into memory and gives the result pages typed
 * access to it. readTable keeps the column names in stored order and the rows in rowid order,
 * turning each cell into a QVariant. The ProjectionTable accessors then find fields by name, fetch
 * cells with range checks, and read numbers and year texts leniently. An SQLite error becomes a
 * DatabaseError that names the file path and the table.
 */
#include "projection/ProjectionTable.h"

#include "data/Database.h"
#include "engine/Numbers.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <cmath>

namespace
{

// Keeps each cell's stored type: NULL becomes an invalid QVariant, an integer a 64-bit integer, a
// real a double, and anything else its string.
QVariant columnValue(const SQLite::Column &c)
{
    if (c.isNull()) return QVariant();
    if (c.isInteger()) return QVariant(qlonglong(c.getInt64()));
    if (c.isFloat()) return QVariant(c.getDouble());
    return QVariant(QString::fromStdString(c.getString()));
}

// `table` is one of the program's fixed table names, never a value from outside.
ProjectionTable readTable(Database &db, const char *table)
{
    ProjectionTable out;
    try {
        SQLite::Statement query(db.sql(),
                                std::string("SELECT * FROM ") + table + " ORDER BY rowid");
        for (int i = 0; i < query.getColumnCount(); ++i)
            out.fields << QString::fromUtf8(query.getColumnName(i));
        while (query.executeStep()) {
            QVariantList row;
            for (int i = 0; i < query.getColumnCount(); ++i)
                row << columnValue(query.getColumn(i));
            out.rows << row;
        }
    } catch (const SQLite::Exception &e) {
        throw DatabaseError(
            QStringLiteral("%1: table %2 cannot be read (%3).")
                .arg(db.path(), QString::fromLatin1(table), QString::fromUtf8(e.what()))
                .toStdString());
    }
    return out;
}

} // namespace

int ProjectionTable::fieldIndex(const QString &name) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant ProjectionTable::at(int row, int field) const
{
    if (row < 0 || row >= rows.size()) return QVariant();
    const QVariantList &r = rows[row];
    if (field < 0 || field >= r.size()) return QVariant();
    return r[field];
}

double ProjectionTable::number(int row, int field) const
{
    const QVariant v = at(row, field);
    // An unwritten cell and a non-finite double both read as 0.
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::QString) return num::val(v.toString());
    const double d = v.toDouble();
    return std::isfinite(d) ? d : 0;
}

QString ProjectionTable::yearText(int row) const
{
    const QVariant v = at(row, fieldIndex(QStringLiteral("years")));
    if (v.isNull()) return QString();
    if (v.typeId() == QMetaType::QString) return v.toString().trimmed();
    return num::general(v.toDouble());
}

ProjectionTable read_future_table(Database &db)
{
    return readTable(db, "future");
}

ProjectionTable read_zorfuture_table(Database &db)
{
    return readTable(db, "zorfuture");
}
