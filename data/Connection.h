#pragma once

#include "engine/Failure.h"

#include <QElapsedTimer>
#include <QString>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

class QTimer;
struct sqlite3;

// A text as the database engine takes it.
inline std::string utf8(const QString &text)
{
    return text.toStdString();
}

// A text field as read; NULL reads as the empty text.
inline QString textOf(const SQLite::Column &column)
{
    return column.isNull() ? QString() : QString::fromUtf8(column.getText());
}

// A database file that cannot be used: the message names the file and what is wrong, in the
// user's words.
class DatabaseError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// The file the program opened is no longer at its place (deleted, moved or replaced): the
// running program cannot get it back; it must be started again.
class DatabaseFileLost : public DatabaseError, public RetryCannotHelp
{
  public:
    using DatabaseError::DatabaseError;
};

// The program's connection to its database file. It is opened for reading and writing and kept
// open while the program runs, closed while a report reads the file through a read-only
// connection of its own, and opened again afterwards. Every use goes through read() or write(),
// which turn a failure of the database engine into a DatabaseError naming the file; the SQLite
// handle is never kept outside them, so closing can leave nothing dangling.
//
// Once a file was opened, the connection works with that file only: opening again (after a
// report) and every read and write first check that the file at the path is still the one that
// was opened, and refuse with DatabaseFileLost when it was deleted, moved or replaced. A use
// while the connection is closed (its reopening after a report failed) opens it again, so the
// user hears the same message for the same fault at every use, and the program goes on with the
// file once it is back.
class Connection
{
  public:
    explicit Connection(QString path);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens the file for reading and writing. Throws DatabaseError when it is missing, not a
    // file, unreadable, unwritable (the file or its folder), no database or damaged; opening
    // never creates a file. A connection that was open is closed first. Opening again refuses,
    // before the file is touched, a file that is not the one opened first (DatabaseFileLost).
    void open();
    // Lets writes go to a log beside the file instead of waiting for the disk; called once the
    // file was accepted (a refused file is never changed). The log is copied into the file
    // (checkpointed) off the clicks the user waits for: when the program has been idle for
    // kIdleCheckpointMs with kIdleCheckpointFrames pages or more in the log, and whenever the
    // connection closes (before a report reads the file, and at the end). A log that reaches
    // kMaxLogFrames pages without a pause is copied by the write that filled it.
    void use_write_ahead_log();
    // The log's size (pages) from which an idle program copies it into the file: where SQLite
    // itself would copy it, during a write.
    static constexpr int kIdleCheckpointFrames = 1000;
    // How long the program is without writes before it copies the log.
    static constexpr int kIdleCheckpointMs = 1000;
    // The log's size (pages, of 4 KB) at which a write copies it itself.
    static constexpr int kMaxLogFrames = 10000;
    // Closes the connection; a use before the next open() is refused ("is not open.").
    void close();
    // Closes the connection while something else reads the file (a report); the next use, or
    // the next use after opening again failed, opens it again.
    void suspend();
    bool isOpen() const { return m_db != nullptr; }
    const QString &path() const { return m_path; }

    // A second connection to a file that can only read (for the reports). Throws DatabaseError
    // when the file is missing or is no database; never creates a file.
    static SQLite::Database open_readonly(const QString &path);

    // Runs work(SQLite::Database &) on the open connection and returns its result. The file is
    // checked to be still the one that was opened first (one look at its directory entry), so a
    // file deleted or replaced reads as such rather than as a disk error.
    template <class Work> decltype(auto) read(Work &&work)
    {
        SQLite::Database &db = handle();
        check_same_file();
        try {
            return std::forward<Work>(work)(db);
        } catch (const SQLite::Exception &e) {
            fail(e);
        }
    }

    // Runs work(SQLite::Database &) in one transaction: all of its changes or, when anything
    // throws, none. Before it starts, the file is checked to be still the one that was opened
    // and still writable, so that a file deleted, replaced or made read-only while the program
    // runs is reported as such. A lock held by another program is waited for a few seconds.
    template <class Work> decltype(auto) write(Work &&work)
    {
        SQLite::Database &db = handle();
        check_unchanged();
        try {
            WriteTransaction transaction(*this);
            if constexpr (std::is_void_v<decltype(work(db))>) {
                std::forward<Work>(work)(db);
                transaction.commit();
            } else {
                decltype(auto) result = std::forward<Work>(work)(db);
                transaction.commit();
                return result;
            }
        } catch (const SQLite::Exception &e) {
            fail(e);
        }
    }

    // The failure of the database engine in the user's words, as a DatabaseError naming the
    // file.
    [[noreturn]] void fail(const SQLite::Exception &e) const;
    [[noreturn]] static void fail(const QString &file, const SQLite::Exception &e);
    // A DatabaseError "The database file <file> <what>".
    [[noreturn]] static void failText(const QString &file, const QString &what);
    // The text of it, for a fault that is told without stopping what is being done.
    static QString fileText(const QString &file, const QString &what);
    [[noreturn]] void failText(const QString &what) const;

    // A statement of the open connection made once and kept until the connection closes, ready
    // to be bound again (for the statements a computation runs every time). Only for use inside
    // read() or write().
    SQLite::Statement &prepared(const std::string &sql);

    // Empties `table` (a fixed name) and inserts `rows` with the statement `insert`, whose values
    // bind(statement, row) binds, in one transaction: all of the rows or, when anything fails,
    // none, the old rows kept.
    template <class Rows, class Bind>
    void rebuild(const char *table, const char *insert, const Rows &rows, Bind &&bind)
    {
        write([&](SQLite::Database &db) { refill(db, table, insert, rows, bind); });
    }

    // The work of rebuild() inside a write() of the caller's, for tables that are replaced
    // together: all of them or none.
    template <class Rows, class Bind>
    static void refill(SQLite::Database &db, const char *table, const char *insert,
                       const Rows &rows, Bind &&bind)
    {
        db.exec(std::string("DELETE FROM ") + table);
        SQLite::Statement query(db, insert);
        for (const auto &row : rows) {
            bind(query, row);
            query.exec();
            query.reset();
        }
    }

    // How long a lock held by another program is waited for.
    static constexpr int kBusyWaitMs = 3000;

    // Throws DatabaseError when the file is no longer the one that was opened (deleted, moved or
    // replaced) or can no longer be written (the file or its folder made read-only). Nothing to
    // check before a file was ever opened.
    void check_unchanged() const;
    // Throws DatabaseFileLost when the file at the path is no longer the one that was opened
    // (deleted, moved or replaced).
    void check_same_file() const;

  private:
    // Called by SQLite after every commit with the log's size in pages.
    static int afterCommit(void *connection, sqlite3 *db, const char *name, int frames);
    // Copies the log into the file once the program has been idle for a while.
    void checkpointWhenIdle();
    void idleCheckpoint();

    // One transaction of write(): BEGIN IMMEDIATE when made, ROLLBACK when it goes without
    // commit(). Its statements are kept like prepared() ones, as the comparison writes the
    // report row on every computation.
    class WriteTransaction
    {
      public:
        explicit WriteTransaction(Connection &connection);
        ~WriteTransaction();
        WriteTransaction(const WriteTransaction &) = delete;
        WriteTransaction &operator=(const WriteTransaction &) = delete;
        void commit();

      private:
        Connection &m_connection;
    };

    // The open connection; a connection closed since it was opened is opened again.
    SQLite::Database &handle();
    void reopen();
    void closeHandle();

    QString m_path;
    std::unique_ptr<SQLite::Database> m_db;
    // Closed before the connection they belong to.
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> m_statements;
    // The file that was opened first (device and inode), to tell it from one put in its place.
    bool m_known = false;
    // The file opened first, held open until the connection goes (a descriptor, or -1).
    int m_hold = -1;
    // Closed by suspend(): a use opens the file again.
    bool m_suspended = false;
    unsigned long long m_device = 0;
    unsigned long long m_inode = 0;
    // The file and its folder as the system names them, for the checks before every write.
    std::string m_filePath;
    std::string m_folderPath;
    // Runs the idle checkpoint; made at the first one due.
    std::unique_ptr<QTimer> m_idleTimer;
    // When the last write that made a checkpoint due was committed.
    QElapsedTimer m_lastWrite;
};
