/*
 * Opens the program's SQLite file, checks it and loads its reference tables within a single read
 * of the Connection, then seeds SharedState from those tables. A failed first open clears the
 * reference tables and closes the file. A failed reopen after suspend() only suspends again, so
 * the values read before stay in use.
 */
#include "data/Database.h"

#include "data/Schema.h"
#include "engine/SharedState.h"

#include <QCoreApplication>
#include <SQLiteCpp/Statement.h>

Database::Database(QString path) : m_connection(std::move(path)) {}

Database::~Database() = default;

QString Database::default_path()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/brannix.db");
}

void Database::open_db(SharedState &state)
{
    // The reference tables are the file's shipped rows, never written: after a report they stay
    // as read until the same file has been read again.
    const bool again = m_ref.loaded();
    try {
        m_connection.open();
        m_connection.read([&](SQLite::Database &db) {
            schema::upgrade_and_check(db, path());
            m_ref.load(db, path());
            SQLite::Statement query(db, "SELECT 1 FROM zorschrpt");
            if (!query.executeStep())
                m_connection.failText(QStringLiteral("has no record in table zorschrpt."));
        });
        // Write-ahead logging is switched on only after the file has passed every check.
        m_connection.use_write_ahead_log();
    } catch (...) {
        if (again) {
            m_connection.suspend();
        } else {
            m_ref.clear();
            m_connection.close();
        }
        throw;
    }

    // Load refuses a goalflag table with fewer than two rows, so first() and last() always exist.
    // The first row gives the one-plan maximums and the tax year, and the last row gives the
    // combined maximum.
    const QList<GoalRow> goals = m_ref.goals();
    state.commutegoal = m_ref.commutegoal();
    state.maxamt = goals.first().goalamount;
    state.taxyear = static_cast<SharedState::count>(goals.first().year);
    state.maxover50 = goals.first().over50;
    state.maxamt3 = goals.last().goalamount;
    state.maxlimit = state.maxamt;
    state.pensysmsg = QStringLiteral("Are you a member in a Pension System? ");
    state.amtslack = 0.2f;
}

void Database::close()
{
    m_ref.clear();
    m_connection.close();
}

bool Database::isOpen() const
{
    return m_connection.isOpen();
}
