#include "data/Connection.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <SQLiteCpp/Statement.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

void requireFile(const QString &file)
{
    const QFileInfo info(file);
    if (!info.exists()) Connection::failText(file, QStringLiteral("is missing."));
    if (!info.isFile()) Connection::failText(file, QStringLiteral("is not a file."));
}

bool writable(const QString &path)
{
    return ::access(QFileInfo(path).absoluteFilePath().toLocal8Bit().constData(), W_OK) == 0;
}

QString folderOf(const QString &file)
{
    return QFileInfo(file).absolutePath();
}

// The first read tells a database from any other file.
void readFirstPage(SQLite::Database &db)
{
    SQLite::Statement query(db, "SELECT 1 FROM sqlite_master");
    (void)query.executeStep();
}

// SQLite's own check of every page and index of the file; a damaged file fails here rather than
// in the middle of a computation.
void checkIntegrity(SQLite::Database &db, const QString &file)
{
    SQLite::Statement query(db, "PRAGMA integrity_check(5)");
    QStringList problems;
    while (query.executeStep()) {
        const QString line = QString::fromUtf8(query.getColumn(0).getText());
        if (line != QLatin1String("ok")) problems.append(line);
    }
    if (!problems.isEmpty())
        Connection::failText(
            file, QStringLiteral("is damaged (%1).").arg(problems.join(QStringLiteral("; "))));
}

} // namespace

Connection::Connection(QString path)
    : m_path(std::move(path)),
      m_filePath(QFileInfo(m_path).absoluteFilePath().toLocal8Bit().toStdString()),
      m_folderPath(QFileInfo(m_path).absolutePath().toLocal8Bit().toStdString())
{
}

Connection::~Connection()
{
    closeHandle();
    // Last: closing a descriptor of the file drops every lock the program holds on it.
    if (m_hold >= 0) ::close(m_hold);
}

void Connection::open()
{
    closeHandle();
    // Opening again: a file put in the place of the one the program works with is refused
    // before it is touched, so nothing of it is read or written; one deleted or made read-only
    // is told as at any other use.
    check_unchanged();
    requireFile(m_path);
    std::unique_ptr<SQLite::Database> db;
    try {
        // Without OPEN_CREATE: a file that vanished since the check is an error, never a new
        // empty database.
        db = std::make_unique<SQLite::Database>(utf8(m_path), SQLite::OPEN_READWRITE, kBusyWaitMs);
        readFirstPage(*db);
        if (sqlite3_db_readonly(db->getHandle(), "main") == 1 || !writable(m_path))
            failText(QStringLiteral("cannot be written to; the program keeps its results in it."));
        if (!writable(folderOf(m_path)))
            throw DatabaseError(utf8(QStringLiteral("The folder %1 of the database file %2 cannot "
                                                    "be written to; the program keeps its "
                                                    "results in the file and needs the folder "
                                                    "for it.")
                                         .arg(folderOf(m_path), m_path)));
        checkIntegrity(*db, m_path);
    } catch (const SQLite::Exception &e) {
        fail(e);
    }
    if (m_known) {
        // The file may have been swapped while it was being opened.
        check_same_file();
    } else {
        // The file is held open for the whole run, so that while the connection is closed for
        // a report a file made in its place cannot be given the same number by the file system.
        const int hold = ::open(m_filePath.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {
        };
        if (hold < 0 || ::fstat(hold, &info) != 0) {
            if (hold >= 0) ::close(hold);
            failText(QStringLiteral("is missing."));
        }
        m_hold = hold;
        m_device = static_cast<unsigned long long>(info.st_dev);
        m_inode = static_cast<unsigned long long>(info.st_ino);
        m_known = true;
    }
    m_db = std::move(db);
    m_suspended = false;
}

void Connection::reopen()
{
    open();
    use_write_ahead_log();
}

void Connection::use_write_ahead_log()
{
    read([this](SQLite::Database &db) {
        // The working tables and the report row are rebuilt by every run, so a write need not
        // wait for the disk: with write-ahead logging and synchronous=NORMAL a crash or power
        // loss can lose the last writes but never damages the file, and a report's read-only
        // connection can read while the program's connection is open.
        db.exec("PRAGMA journal_mode = WAL");
        db.exec("PRAGMA synchronous = NORMAL");
        // The copy of the log into the file waits for the disk (it is where synchronous=NORMAL
        // syncs): SQLite would make it during every thousandth write, on a click the user waits
        // for. This hook replaces SQLite's own.
        sqlite3_wal_hook(db.getHandle(), &Connection::afterCommit, this);
    });
}

int Connection::afterCommit(void *connection, sqlite3 *db, const char *name, int frames)
{
    if (frames >= kMaxLogFrames) {
        // As SQLite's own checkpoint during a write: one that cannot copy everything (a report
        // reading) is no failure of the write, whose changes are in the log.
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (frames >= kIdleCheckpointFrames) {
        static_cast<Connection *>(connection)->checkpointWhenIdle();
    }
    return SQLITE_OK;
}

void Connection::checkpointWhenIdle()
{
    m_lastWrite.start();
    if (m_idleTimer && m_idleTimer->isActive()) return;
    // Without an event loop (no application, another thread) there is no idle time: the log is
    // copied when it is full or when the connection closes.
    if (!QCoreApplication::instance() || !QAbstractEventDispatcher::instance()) return;
    if (!m_idleTimer) {
        m_idleTimer = std::make_unique<QTimer>();
        m_idleTimer->setSingleShot(true);
        QObject::connect(m_idleTimer.get(), &QTimer::timeout, [this] { idleCheckpoint(); });
    }
    m_idleTimer->start(kIdleCheckpointMs);
}

void Connection::idleCheckpoint()
{
    // Closed since: closing copied the log.
    if (!m_db) return;
    // Written since the wait began: the wait is counted from the last write. (The writes only
    // note their time; starting a timer again at every write would cost each click more.)
    const qint64 quiet = m_lastWrite.elapsed();
    if (quiet < kIdleCheckpointMs) {
        m_idleTimer->start(int(kIdleCheckpointMs - quiet));
        return;
    }
    // A file deleted, replaced or made read-only is left alone; the next use tells the user.
    try {
        check_unchanged();
    } catch (const DatabaseError &) {
        return;
    }
    // A copy that fails leaves the changes in the log, where every read finds them; closing
    // copies them.
    sqlite3_wal_checkpoint_v2(m_db->getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                              nullptr);
}

void Connection::closeHandle()
{
    if (m_idleTimer) m_idleTimer->stop();
    m_statements.clear();
    // SQLite copies the log into the file when the last connection to it closes, and this is
    // the last: a report opens its read-only connection after this one closed, and finds
    // everything in the file.
    m_db.reset();
}

void Connection::close()
{
    closeHandle();
    m_suspended = false;
}

void Connection::suspend()
{
    closeHandle();
    m_suspended = m_known;
}

SQLite::Statement &Connection::prepared(const std::string &sql)
{
    SQLite::Database &db = handle();
    auto &statement = m_statements[sql];
    if (!statement)
        statement = std::make_unique<SQLite::Statement>(db, sql);
    else {
        // The code a reset returns is that of the last run, a failure already told.
        statement->tryReset();
        statement->clearBindings();
    }
    return *statement;
}

Connection::WriteTransaction::WriteTransaction(Connection &connection) : m_connection(connection)
{
    m_connection.prepared("BEGIN IMMEDIATE").exec();
}

Connection::WriteTransaction::~WriteTransaction()
{
    SQLite::Database *db = m_connection.m_db.get();
    // Committed, or ended by the failed statement itself: nothing to undo.
    if (!db || sqlite3_get_autocommit(db->getHandle())) return;
    try {
        m_connection.prepared("ROLLBACK").exec();
    } catch (const SQLite::Exception &) {
        // The changes are undone when the connection closes; the fault that got here is the
        // one the user hears about.
    }
}

void Connection::WriteTransaction::commit()
{
    m_connection.prepared("COMMIT").exec();
}

SQLite::Database &Connection::handle()
{
    if (!m_db) {
        if (!m_suspended) failText(QStringLiteral("is not open."));
        // Opening again after a report failed (or has not run yet): this use tries again, and
        // tells why it cannot as the first try did.
        reopen();
    }
    return *m_db;
}

void Connection::check_same_file() const
{
    if (!m_known) return;
    struct stat info {
    };
    const auto lost = [this](const QString &what) {
        throw DatabaseFileLost(utf8(QStringLiteral("The database file %1 %2").arg(m_path, what)));
    };
    if (::stat(m_filePath.c_str(), &info) != 0)
        lost(QStringLiteral("is gone: it was deleted or moved while Ormell was running. Put "
                            "it back, then close Ormell and start it again."));
    if (static_cast<unsigned long long>(info.st_dev) != m_device ||
        static_cast<unsigned long long>(info.st_ino) != m_inode)
        lost(QStringLiteral("was replaced by another file while Ormell was running. Ormell "
                            "works only with the file it started with: close Ormell and start "
                            "it again to use the one now in its place."));
}

void Connection::check_unchanged() const
{
    if (!m_known) return;
    check_same_file();
    if (::access(m_filePath.c_str(), W_OK) != 0)
        failText(QStringLiteral("was made read-only while Ormell was running."));
    if (::access(m_folderPath.c_str(), W_OK) != 0)
        throw DatabaseError(utf8(QStringLiteral("The folder %1 of the database file %2 was made "
                                                "read-only while Ormell was running.")
                                     .arg(folderOf(m_path), m_path)));
}

SQLite::Database Connection::open_readonly(const QString &path)
{
    requireFile(path);
    try {
        SQLite::Database db(utf8(path), SQLite::OPEN_READONLY, kBusyWaitMs);
        readFirstPage(db);
        return db;
    } catch (const SQLite::Exception &e) {
        fail(path, e);
    }
}

void Connection::fail(const SQLite::Exception &e) const
{
    // A failure that comes from the file being gone or replaced is told as that.
    check_same_file();
    fail(m_path, e);
}

void Connection::fail(const QString &file, const SQLite::Exception &e)
{
    const QString detail = QString::fromUtf8(e.what());
    QString what;
    switch (e.getErrorCode()) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        what = QStringLiteral("is damaged or is not a database file (%1).");
        break;
    case SQLITE_READONLY:
        what = QStringLiteral("cannot be written to (%1).");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        what = QStringLiteral("is in use by another program; try again when it is done (%1).");
        break;
    case SQLITE_FULL:
        what = QStringLiteral("cannot be written to because the disk is full (%1).");
        break;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        what = QStringLiteral("cannot be read (%1).");
        break;
    case SQLITE_IOERR:
        what = QStringLiteral("cannot be read or written (%1).");
        break;
    default:
        what = QStringLiteral("cannot be used: %1.");
        break;
    }
    failText(file, what.arg(detail));
}

void Connection::failText(const QString &file, const QString &what)
{
    throw DatabaseError(utf8(fileText(file, what)));
}

QString Connection::fileText(const QString &file, const QString &what)
{
    return QStringLiteral("The database file %1 %2").arg(file, what);
}

void Connection::failText(const QString &what) const
{
    failText(m_path, what);
}
