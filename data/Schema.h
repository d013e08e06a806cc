#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace SQLite
{
class Database;
}

// The layout of the database file as data/schema.sql writes it: its tables and views with
// their fields in order, and its version (PRAGMA user_version).
namespace schema
{

struct Table {
    QString name;
    QStringList fields; // as declared, in column order
    bool view = false;
};

int version();
const QList<Table> &tables();
// The fields of a table or view of the layout; empty when it has none of that name.
QStringList fields(const QString &table);

// Brings the working tables of a file of an older version to the current layout (their rows
// kept, in the types the program now writes) and checks that every table and field of the
// layout is there. All in one transaction: a file that is refused is left as it was.
// Throws DatabaseError naming the file and what it lacks.
void upgrade_and_check(SQLite::Database &db, const QString &file);

} // namespace schema
