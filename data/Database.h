#pragma once

#include "data/CatchupTables.h"
#include "data/Connection.h"
#include "data/ProjectionTables.h"
#include "data/RefTables.h"
#include "data/ReportRecord.h"
#include "data/ReportRow.h"

#include <QString>

struct SharedState;

// The program's database file, brannix.db, beside the executable: its connection, the
// reference tables (tax brackets, exemptions, maximums, rates, pay dates), the report row and
// the working tables of the catch-up planning and the projection. Pages reach the tables
// through ref(), report(), catchup() and projection(), never the SQLite handle.
class Database
{
  public:
    explicit Database(QString path = default_path());
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // brannix.db in the program folder.
    static QString default_path();

    // Opens the file, upgrades the working tables of a file made by an earlier version, checks
    // the layout and every reference row, reads the reference tables and sets the start values
    // of the shared state (the maximums, the tax year, the commuter limit, maxlimit = maxamt,
    // the pension question, the tolerance). Throws DatabaseError when the file is missing,
    // unreadable, unwritable, damaged, lacks a table, field or row the program needs or holds
    // a reference value it cannot use; opening never creates a file, and a refused file is
    // left as it was.
    //
    // Opening again after suspend() keeps the reference values read before until the file has
    // been read again; when it fails, the connection opens again at its next use (or tells why
    // it cannot), so the program goes on with what the user entered.
    void open_db(SharedState &state);
    void close();
    // Closes the file while a report reads it through its own connection; open_db opens it
    // again.
    void suspend() { m_connection.suspend(); }
    bool isOpen() const;
    const QString &path() const { return m_connection.path(); }

    // Throws DatabaseError when the file was deleted, moved, replaced or made read-only since it
    // was opened (whether or not it is open now).
    void check_file() const { m_connection.check_unchanged(); }

    RefTables &ref() { return m_ref; }
    ReportRow &report() { return m_report; }
    CatchupTables &catchup() { return m_catchup; }
    ProjectionTables &projection() { return m_projection; }

  private:
    Connection m_connection;
    RefTables m_ref;
    ReportRow m_report{m_connection};
    CatchupTables m_catchup{m_connection};
    ProjectionTables m_projection{m_connection};
};
