/*
 * Builds the expected layout once by running kSchemaSql in an in-memory database, then compares an
 * opened file against it. upgrade_and_check reads the file's user_version; at the current version
 * or above it only checks the file. Below that version, inside one immediate transaction, it
 * rebuilds the working tables whose column types differ, checks every table and view, and only
 * then writes the new version and commits. If anything throws before the commit, the SQLiteCpp
 * transaction rolls back, so the file keeps its old tables and version.
 */
#include "data/Schema.h"

#include "data/Connection.h"
#include "data/SchemaText.h"

#include <QHash>
#include <algorithm>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace
{

struct Column {
    QString name;
    QString type;
};

QList<Column> columnsOf(SQLite::Database &db, const QString &table)
{
    SQLite::Statement query(db, "SELECT name, type FROM pragma_table_info(?)");
    query.bind(1, table.toStdString());
    QList<Column> columns;
    while (query.executeStep())
        columns.append({QString::fromUtf8(query.getColumn(0).getText()),
                        QString::fromUtf8(query.getColumn(1).getText())});
    return columns;
}

QStringList namesOf(const QList<Column> &columns)
{
    QStringList names;
    for (const Column &c : columns)
        names.append(c.name);
    return names;
}

QStringList lowered(const QStringList &names)
{
    QStringList lower;
    for (const QString &name : names)
        lower.append(name.toLower());
    return lower;
}

QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

// The layout made from schema.sql in memory, once.
struct Layout {
    int version = 0;
    QList<schema::Table> tables;
    QHash<QString, QList<Column>> columns; // lower-case table name -> columns
    QHash<QString, QString> createSql;     // lower-case table name -> CREATE TABLE statement
};

const Layout &layout()
{
    static const Layout made = [] {
        Layout l;
        // SQLite itself runs the schema text here, so the column names, declared types, version
        // and CREATE text all come from the same source the files are made from.
        SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(kSchemaSql);
        l.version = db.execAndGet("PRAGMA user_version").getInt();
        // ORDER BY rowid keeps the order in which the schema creates the tables and views; indexes
        // and triggers are left out.
        SQLite::Statement query(db, "SELECT name, type, sql FROM sqlite_master"
                                    " WHERE type IN ('table', 'view') ORDER BY rowid");
        while (query.executeStep()) {
            const QString name = QString::fromUtf8(query.getColumn(0).getText());
            const QList<Column> cols = columnsOf(db, name);
            l.tables.append(
                {name, namesOf(cols), query.getColumn(1).getString() == std::string("view")});
            l.columns.insert(name.toLower(), cols);
            l.createSql.insert(name.toLower(), QString::fromUtf8(query.getColumn(2).getText()));
        }
        return l;
    }();
    return made;
}

// The working tables: the program rebuilds their rows, so an upgrade may make them anew. The
// reference tables and the report row are never touched.
const QStringList &workingTables()
{
    // Only these tables may be rebuilt. They are written in lower case because the layout's keys
    // and convertedValue's comparisons are lower case.
    static const QStringList names = {QStringLiteral("zorunder"), QStringLiteral("zorsheet"),
                                      QStringLiteral("zorschrpt"), QStringLiteral("future"),
                                      QStringLiteral("zorfuture")};
    return names;
}

// How an old value of a field reads in the type the program now writes.
QString convertedValue(const QString &table, const QString &field)
{
    const QString f = quoted(field);
    // Numeric years become text with a leading space and no fraction, e.g. 3.7 reads as ' 3'; text
    // and null pass through unchanged.
    if ((table == QLatin1String("future") || table == QLatin1String("zorfuture")) &&
        field.compare(QLatin1String("years"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("CASE WHEN typeof(%1) IN ('integer', 'real')"
                              " THEN ' ' || CAST(%1 AS INTEGER) ELSE %1 END")
            .arg(f);
    // Numeric payamount becomes text with two decimals, e.g. 12.5 reads as '12.50'; text and null
    // pass through unchanged.
    if (table == QLatin1String("zorsheet") &&
        field.compare(QLatin1String("payamount"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("CASE WHEN typeof(%1) IN ('integer', 'real')"
                              " THEN printf('%.2f', %1) ELSE %1 END")
            .arg(f);
    return f;
}

// Makes a working table anew in the current layout when a field's type differs, keeping its rows.
// A table that lacks a field is left for the check to report.
void upgradeTable(SQLite::Database &db, const QString &table)
{
    const QList<Column> want = layout().columns.value(table);
    const QList<Column> have = columnsOf(db, table);
    // A working table the file lacks is left alone here, and the check then reports it.
    if (have.isEmpty()) return;
    bool differs = false;
    for (const Column &w : want) {
        const auto it = std::find_if(have.cbegin(), have.cend(), [&](const Column &h) {
            return h.name.compare(w.name, Qt::CaseInsensitive) == 0;
        });
        // A missing field stops the rebuild, since the INSERT below would select a column the old
        // table does not have.
        if (it == have.cend()) return;
        if (it->type.compare(w.type, Qt::CaseInsensitive) != 0) differs = true;
    }
    if (!differs) return;
    const QString old = table + QStringLiteral("_before_upgrade");
    QStringList fields, values;
    for (const Column &w : want) {
        fields.append(quoted(w.name));
        values.append(convertedValue(table, w.name));
    }
    // The table is renamed, recreated from the layout's CREATE text, copied back in rowid order
    // through convertedValue, and the old copy dropped. Fields found only in the old table are not
    // carried over.
    db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                .arg(quoted(table), quoted(old))
                .toStdString());
    db.exec(layout().createSql.value(table).toStdString());
    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 ORDER BY rowid")
                .arg(quoted(table), fields.join(QStringLiteral(", ")),
                     values.join(QStringLiteral(", ")), quoted(old))
                .toStdString());
    db.exec(QStringLiteral("DROP TABLE %1").arg(quoted(old)).toStdString());
}

void checkTables(SQLite::Database &db, const QString &file)
{
    // Every table and view of the layout is checked, not only the working tables, and whether or
    // not an upgrade ran.
    for (const schema::Table &t : layout().tables) {
        QStringList have;
        try {
            have = namesOf(columnsOf(db, t.name));
        } catch (const SQLite::Exception &e) {
            // A view whose definition names something the file lacks.
            Connection::failText(file, QStringLiteral("has a table %1 that cannot be read (%2).")
                                           .arg(t.name, QString::fromUtf8(e.what())));
        }
        if (have.isEmpty())
            Connection::failText(file, QStringLiteral("has no table %1.").arg(t.name));
        const QStringList lower = lowered(have);
        // Field names match without regard to case, and fields the file has beyond the layout are
        // accepted.
        for (const QString &field : t.fields)
            if (!lower.contains(field.toLower()))
                Connection::failText(
                    file, QStringLiteral("has no field %1 in table %2.").arg(field, t.name));
        // The projection table is read by column position, so its order is part of the form.
        if (t.name == QLatin1String("future") && lower.mid(0, t.fields.size()) != lowered(t.fields))
            Connection::failText(file,
                                 QStringLiteral("has the fields of table future in another order; "
                                                "they must be %1.")
                                     .arg(t.fields.join(QStringLiteral(", "))));
    }
}

} // namespace

namespace schema
{

int version()
{
    return layout().version;
}

const QList<Table> &tables()
{
    return layout().tables;
}

// Names compare without regard to case; an unknown table gives an empty list.
QStringList fields(const QString &table)
{
    for (const Table &t : layout().tables)
        if (t.name.compare(table, Qt::CaseInsensitive) == 0) return t.fields;
    return {};
}

void upgrade_and_check(SQLite::Database &db, const QString &file)
{
    const int fileVersion = db.execAndGet("PRAGMA user_version").getInt();
    // A file at the program's version or newer is only checked, never rewritten or given a lower
    // version.
    if (fileVersion >= version()) {
        checkTables(db, file);
        return;
    }
    // IMMEDIATE takes the write lock at once, so no other connection writes between the rebuild
    // and the version stamp.
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    for (const QString &table : workingTables())
        upgradeTable(db, table);
    checkTables(db, file);
    // The version is written only after the check passes, so a file that fails rolls back and is
    // tried again on its next opening.
    db.exec(QStringLiteral("PRAGMA user_version = %1").arg(version()).toStdString());
    transaction.commit();
}

} // namespace schema
