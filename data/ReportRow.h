#pragma once

#include "data/ReportRecord.h"
#include "engine/ReportStore.h"

#include <QList>
#include <QStringList>

#include <string>

class Connection;
namespace SQLite
{
class Database;
}

// The report row: the first record of table brannix, edited in place, which the paycheck,
// catch-up and projection reports print.
class ReportRow : public ReportStore
{
  public:
    explicit ReportRow(Connection &connection) : m_connection(connection) {}

    // Writes the fields in one transaction. Throws std::logic_error for a name that is not a
    // writable report field (commutegoal is reference data), a name given twice or a value that
    // is no finite number, and writes nothing then; throws DatabaseError when the file fails,
    // leaving the row as it was.
    void update_report(const ReportFields &fields) override;

    // The fields of the report row that the program writes, in table order.
    static const QStringList &report_fields();

    // The first record of a table or the one row of a query (ORDER BY rowid for tables), fields
    // by name. Throws DatabaseError when there is no row. `source` is a fixed name of the
    // program: the table or query "brannix", "zorschrpt", "dFuture", or the report command that
    // reads it, "CurrentReport", "zorReport", "zorFuture"; other names are refused with
    // std::logic_error.
    static ReportRecord read_record(SQLite::Database &db, const QString &source);
    ReportRecord read_record(const QString &source);

  private:
    // The UPDATE statement that writes these fields, their names checked.
    const std::string &updateSql(const ReportFields &fields);

    struct Update {
        QStringList names; // as the caller gave them, in order
        std::string sql;
    };
    static constexpr qsizetype kKeptUpdates = 32;

    Connection &m_connection;
    QList<Update> m_updates;
};
