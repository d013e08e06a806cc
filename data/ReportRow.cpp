/*
 * Reads and writes the program's report rows through the connection. A write names its fields, and
 * updateSql checks each name against the writable columns of brannix, which are the schema's
 * fields less commutegoal. It turns them into one UPDATE of the row with the lowest rowid and
 * keeps that statement for the same set of names, so repeated writes reuse it. update_report then
 * binds each value in the order given. A read picks one of three fixed sources by table or command
 * name and copies the first row's columns into a ReportRecord, each typed as SQLite stored it.
 */
#include "data/ReportRow.h"

#include "data/Connection.h"
#include "data/Schema.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{

// Only names taken from the schema's field list reach this in this file, never text given by a
// caller.
QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

// Maps a column's storage class to the record's value types: INTEGER to qlonglong, REAL to double,
// TEXT to QString, BLOB to QByteArray, and NULL to a null QVariant, which ReportRecord::text turns
// into empty text.
QVariant variantOf(const SQLite::Column &column)
{
    switch (column.getType()) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(column.getInt64()));
    case SQLITE_FLOAT:
        return QVariant(column.getDouble());
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(column.getText()));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(column.getBlob()), column.getBytes()));
    default:
        return QVariant();
    }
}

// The writable fields of the report row, looked up by lower-case name.
const QHash<QString, QString> &writableReportFields()
{
    // Built on first use from report_fields, so commutegoal is absent and looking it up fails like
    // any unknown name; each value keeps the schema's spelling for the SQL.
    static const QHash<QString, QString> fields = [] {
        QHash<QString, QString> map;
        for (const QString &name : ReportRow::report_fields())
            map.insert(name.toLower(), name);
        return map;
    }();
    return fields;
}

void bindValue(SQLite::Statement &query, int index, const QString &field, const QVariant &value)
{
    // A missing or null value binds SQL NULL, which is how a field is emptied.
    if (!value.isValid() || value.isNull()) {
        query.bind(index);
        return;
    }
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // NaN or infinity is refused here, inside the write and before the statement runs, so
        // nothing of the set is stored.
        if (!std::isfinite(number))
            throw std::logic_error(utf8(
                QStringLiteral("Report field %1: the value is not a finite number.").arg(field)));
        query.bind(index, number);
        return;
    }
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        // Every signed or small integer type, bool included (true binds as 1), goes in as a 64-bit
        // integer.
        query.bind(index, static_cast<int64_t>(value.toLongLong()));
        return;
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong number = value.toULongLong();
        // An unsigned value above the largest int64_t would turn negative in the cast below, so it
        // is refused instead.
        if (number > qulonglong(std::numeric_limits<int64_t>::max()))
            throw std::logic_error(
                utf8(QStringLiteral("Report field %1: the value is too large.").arg(field)));
        query.bind(index, static_cast<int64_t>(number));
        return;
    }
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        // A valid date is stored as ISO yyyy-MM-dd text; an invalid one becomes NULL rather than
        // an empty string.
        if (date.isValid())
            query.bind(index, utf8(date.toString(Qt::ISODate)));
        else
            query.bind(index);
        return;
    }
    case QMetaType::QString:
        query.bind(index, utf8(value.toString()));
        return;
    default:
        // Any other type, a QByteArray such as variantOf gives for a blob included, is refused
        // with its type name in the message.
        throw std::logic_error(
            utf8(QStringLiteral("Report field %1: values of type %2 cannot be stored.")
                     .arg(field, QString::fromLatin1(value.metaType().name()))));
    }
}

} // namespace

const QStringList &ReportRow::report_fields()
{
    // commutegoal is reference data: the program reads it and never writes it.
    static const QStringList fields = [] {
        // The brannix fields in the order the schema lists them, with commutegoal removed whatever
        // its case.
        QStringList names = schema::fields(QStringLiteral("brannix"));
        names.removeIf([](const QString &name) {
            return name.compare(QLatin1String("commutegoal"), Qt::CaseInsensitive) == 0;
        });
        return names;
    }();
    return fields;
}

const std::string &ReportRow::updateSql(const ReportFields &fields)
{
    // The pages write a few fixed sets of fields over and over: a set seen before was checked
    // then and its statement is known.
    const auto sameNames = [&fields](const QStringList &names) {
        // Names must match in count, order and exact spelling, because bind positions follow the
        // caller's order; the same fields given in another order or case make a new entry.
        if (names.size() != fields.size()) return false;
        for (qsizetype i = 0; i < names.size(); ++i)
            if (names[i] != fields[i].first) return false;
        return true;
    };
    for (const Update &update : m_updates)
        if (sameNames(update.names)) return update.sql;

    // Names are checked against the table's fixed fields before any SQL is built from them.
    QStringList names;
    QStringList assignments;
    QSet<QString> seen;
    for (const auto &[name, value] : fields) {
        // The name is lower-cased for the lookup, so any casing of a field is accepted, and the
        // SQL then uses the schema's spelling taken from the hash.
        const auto it = writableReportFields().constFind(name.toLower());
        if (it == writableReportFields().cend())
            throw std::logic_error(
                utf8(QStringLiteral("The report row has no writable field %1.").arg(name)));
        // Duplicates are found by the schema spelling, so one field named twice in different cases
        // is refused too.
        if (seen.contains(*it))
            throw std::logic_error(
                utf8(QStringLiteral("Report field %1 is given twice.").arg(name)));
        seen.insert(*it);
        names.append(name);
        assignments.append(quoted(*it) + QStringLiteral(" = ?"));
    }
    // A page that wrote ever new sets would only fill the list: it starts again instead.
    if (m_updates.size() >= kKeptUpdates) m_updates.clear();
    // Targets the row with the smallest rowid, the same row that read_record reads for brannix
    // with ORDER BY rowid LIMIT 1.
    m_updates.append({names, utf8(QStringLiteral("UPDATE brannix SET %1"
                                                 " WHERE rowid = (SELECT min(rowid) FROM brannix)")
                                      .arg(assignments.join(QStringLiteral(", "))))});
    return m_updates.last().sql;
}

void ReportRow::update_report(const ReportFields &fields)
{
    // An empty set writes nothing and opens no transaction.
    if (fields.isEmpty()) return;
    const std::string &sql = updateSql(fields);
    m_connection.write([&](SQLite::Database &) {
        // The comparison writes the same fields every time: its statement is made once.
        SQLite::Statement &query = m_connection.prepared(sql);
        // Binding is by position: index 1 is the first field given, matching the first assignment
        // in the statement's SET list.
        int index = 0;
        for (const auto &[name, value] : fields) {
            ++index;
            bindValue(query, index, name, value);
        }
        // exec returns the number of rows changed, so zero means brannix has no row to update.
        if (query.exec() == 0)
            m_connection.failText(QStringLiteral("has no record in table brannix."));
    });
}

ReportRecord ReportRow::read_record(SQLite::Database &db, const QString &source)
{
    // Report commands and the tables they read, as the report layouts name them.
    struct Source {
        QString name;
        QString command;
        const char *sql;
    };
    // Each source matches by its table or query name or by its report command, in any case.
    // dFuture is read without a rowid order, as a query's single row.
    static const QList<Source> sources = {
        {QStringLiteral("brannix"), QStringLiteral("CurrentReport"),
         "SELECT * FROM brannix ORDER BY rowid LIMIT 1"},
        {QStringLiteral("zorschrpt"), QStringLiteral("zorReport"),
         "SELECT * FROM zorschrpt ORDER BY rowid LIMIT 1"},
        {QStringLiteral("dFuture"), QStringLiteral("zorFuture"), "SELECT * FROM dFuture LIMIT 1"},
    };
    const Source *found = nullptr;
    // No two sources share a name, so at most one can match; found points into the static list,
    // which outlives the call.
    for (const Source &s : sources)
        if (source.compare(s.name, Qt::CaseInsensitive) == 0 ||
            source.compare(s.command, Qt::CaseInsensitive) == 0)
            found = &s;
    if (!found) throw std::logic_error(utf8(QStringLiteral("No report source %1.").arg(source)));

    // The file name goes into every message, both for a missing row and for a SQLite error.
    const QString file = QString::fromStdString(db.getFilename());
    try {
        SQLite::Statement query(db, found->sql);
        if (!query.executeStep())
            Connection::failText(file,
                                 QStringLiteral("has no record in table %1.").arg(found->name));
        ReportRecord record;
        // Columns are appended in result order, so names() follows the table's column order, and a
        // repeated column name keeps its first value.
        for (int i = 0; i < query.getColumnCount(); ++i)
            record.append(QString::fromUtf8(query.getColumnName(i)), variantOf(query.getColumn(i)));
        return record;
    } catch (const SQLite::Exception &e) {
        Connection::fail(file, e);
    }
}

ReportRecord ReportRow::read_record(const QString &source)
{
    // The instance form runs the static read inside the connection's read access.
    return m_connection.read([&](SQLite::Database &db) { return read_record(db, source); });
}
