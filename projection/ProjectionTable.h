#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;

// A projection table as the result pages read it: its field names in column order and its rows
// in the order they were written (row k is year k). A value is a number, a text, or a null
// QVariant for a column that was never written. The pages address a rate's columns by position
// (the balance column follows the deferral column), so the field order is kept as stored.
struct ProjectionTable {
    QStringList fields;
    QList<QVariantList> rows;

    int rowCount() const { return int(rows.size()); }
    // Position of the first field whose name equals `name` without regard to case; -1 for none.
    int fieldIndex(const QString &name) const;
    // The value at a row (from 0) and field position; null when out of range.
    QVariant at(int row, int field) const;
    // The value read as a number; an empty value or a text that is no number reads as 0.
    double number(int row, int field) const;
    // The `years` entry of a row as the year lists show it: the digits, without the sign blank
    // the table keeps in front of them.
    QString yearText(int row) const;
};

// The projection tables as they stand in the database file. A table that cannot be read
// throws DatabaseError.
ProjectionTable read_future_table(Database &db);
ProjectionTable read_zorfuture_table(Database &db);
