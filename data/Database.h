#pragma once

#include "data/ReportRecord.h"
#include "engine/RefData.h"

#include <QString>
#include <memory>
#include <stdexcept>

namespace SQLite
{
class Database;
}
struct SharedState;

// A database file that cannot be used: the message names the file and what is wrong.
class DatabaseError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// The program's database file, brannix.db, beside the executable: reference tables (tax
// brackets, exemptions, maximums, rates, pay dates) and the working tables the program writes.
class Database : public RefData
{
  public:
    explicit Database(QString path = default_path());
    ~Database() override;

    // brannix.db in the program folder.
    static QString default_path();

    // Opens the file and reads the start values into the shared state (the maximums, the tax
    // year, the commuter limit, maxlimit = maxamt, the pension question, the tolerance).
    // Throws DatabaseError when the file is missing, unreadable, corrupt or lacks a table,
    // field or row the program needs; opening never creates a file.
    void open_db(SharedState &state);
    void close();
    bool isOpen() const;
    const QString &path() const { return m_path; }

    // Empties the underutilized contributions of earlier years.
    void clean_zorunder();

    // RefData. Keys match without regard to case; no matching row gives nullopt. A found row
    // with an empty or non-numeric field, or a file that fails, throws DatabaseError naming the
    // file, table and field. update_report writes the first record in one statement; it throws
    // std::logic_error for a name that is not a writable report field (commutegoal is reference
    // data), a name given twice or a value that is no finite number, and writes nothing then.
    std::optional<ExemptAmounts> exempt(const QString &id, const QString &filestatus) override;
    std::optional<TaxBracket> bracket(const QString &id, const QString &filestatus,
                                      double amount) override;
    std::optional<QDate> paydate(int paycycle) override;
    QList<RateRow> rates() override;
    void update_report(const QList<QPair<QString, QVariant>> &fields) override;

    // The open connection, for the working tables of later pages. Throws when closed.
    SQLite::Database &sql();

    // A second connection to the file that can only read (for the reports). Throws
    // DatabaseError when the file is missing or is no database; never creates a file.
    static SQLite::Database open_readonly(const QString &path);

    // The first record of a table or the one row of a query (ORDER BY rowid for tables), fields
    // by name. Throws DatabaseError when there is no row. `source` is a fixed name of the
    // program: the table or query "brannix", "zorschrpt", "dFuture", or the report command that
    // reads it, "CurrentReport", "zorReport", "zorFuture"; other names are refused with
    // std::logic_error.
    static ReportRecord read_record(SQLite::Database &db, const QString &source);
    ReportRecord read_record(const QString &source);

    // The fields of the report row that the program writes, in table order.
    static const QStringList &report_fields();

  private:
    QString m_path;
    std::unique_ptr<SQLite::Database> m_db;
};
