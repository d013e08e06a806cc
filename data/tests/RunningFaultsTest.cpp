#include "data/Database.h"
#include "data/tests/TestDatabase.h"
#include "engine/SharedState.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <functional>
#include <thread>
#include <unistd.h>

// Faults of the database file while the program runs, injected between opening and the next
// write: each write is refused with a message naming the file and the fault in the user's words,
// and leaves the file as it was.

namespace
{

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const DatabaseError &e) {
        return e.what();
    }
    ADD_FAILURE() << "no DatabaseError";
    return {};
}

class RunningFaults : public ::testing::Test
{
  protected:
    RunningFaults() : db(file.path()) { db.open_db(state); }

    void write() { db.report().update_report({{"gross", 1234.5}, {"paycycle", QString("x")}}); }

    double gross()
    {
        SQLite::Database raw(file.path().toStdString());
        return raw.execAndGet("SELECT gross FROM brannix").getDouble();
    }

    std::string start() const { return "The database file " + file.path().toStdString(); }
    std::string gone() const
    {
        return start() + " is gone: it was deleted or moved while Ormell was running. Put it "
                         "back, then close Ormell and start it again.";
    }
    std::string replaced() const
    {
        return start() + " was replaced by another file while Ormell was running. Ormell works "
                         "only with the file it started with: close Ormell and start it again to "
                         "use the one now in its place.";
    }

    TestDatabase file;
    Database db;
    SharedState state;
};

} // namespace

TEST_F(RunningFaults, ADeletedFileIsToldAsGoneAndNotMadeAgain)
{
    ASSERT_TRUE(QFile::remove(file.path()));
    EXPECT_EQ(messageOf([&] { write(); }),
              start() +
                  " is gone: it was deleted or moved while Ormell was running. Put it back, then "
                  "close Ormell and start it again.");
    EXPECT_FALSE(QFile::exists(file.path()));
    EXPECT_THROW(db.catchup().rebuild_schedule({}), DatabaseError);
    EXPECT_THROW(db.check_file(), DatabaseError);
}

TEST_F(RunningFaults, AFileReplacedByAnotherDatabaseIsNotWritten)
{
    TestDatabase other;
    const QByteArray replacement = contentOf(other.path());
    ASSERT_TRUE(QFile::remove(file.path()));
    ASSERT_TRUE(QFile::copy(other.path(), file.path()));
    EXPECT_EQ(messageOf([&] { write(); }),
              start() + " was replaced by another file while Ormell was running. Ormell works only "
                        "with the file it started with: close Ormell and start it again to use "
                        "the one now in its place.");
    EXPECT_EQ(contentOf(file.path()), replacement);
    EXPECT_THROW(db.check_file(), DatabaseError);
}

TEST_F(RunningFaults, ALockHeldByAnotherProgramIsWaitedForThenToldAsInUse)
{
    write();
    SQLite::Database other(file.path().toStdString(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE; UPDATE brannix SET gross = 7;");
    QElapsedTimer waited;
    waited.start();
    const std::string message = messageOf([&] { db.report().update_report({{"gross", 99.0}}); });
    EXPECT_GE(waited.elapsed(), Connection::kBusyWaitMs - 100);
    EXPECT_EQ(
        message.rfind(start() + " is in use by another program; try again when it is done", 0), 0u)
        << message;
    other.exec("ROLLBACK");
    EXPECT_DOUBLE_EQ(gross(), 1234.5);
    // Once the other program is done, the same write goes through.
    db.report().update_report({{"gross", 99.0}});
    EXPECT_DOUBLE_EQ(gross(), 99);
}

// A write the file refuses halfway (here a rule of the file itself) is told and undone; the
// next write of the same fields goes through and is not told the old fault again.
TEST_F(RunningFaults, AFailedWriteLeavesTheNextOneFree)
{
    file.exec("CREATE TRIGGER refuse BEFORE UPDATE ON brannix WHEN NEW.gross = 13"
              " BEGIN SELECT RAISE(ABORT, 'thirteen refused'); END;");
    db.open_db(state);
    const std::string message = messageOf([&] { db.report().update_report({{"gross", 13.0}}); });
    EXPECT_NE(message.find("thirteen refused"), std::string::npos) << message;
    EXPECT_NO_THROW(db.report().update_report({{"gross", 14.0}}));
    EXPECT_DOUBLE_EQ(gross(), 14);
    // The transaction of the refused write was rolled back: the next ones are their own.
    EXPECT_NO_THROW(write());
    EXPECT_DOUBLE_EQ(gross(), 1234.5);
}

TEST_F(RunningFaults, ALockHeldBrieflyIsWaitedOut)
{
    SQLite::Database other(file.path().toStdString(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE; UPDATE brannix SET gross = 7;");
    std::thread release([&] {
        QThread::msleep(800);
        other.exec("COMMIT");
    });
    EXPECT_NO_THROW(write());
    release.join();
    EXPECT_DOUBLE_EQ(gross(), 1234.5);
}

TEST_F(RunningFaults, AFileOrFolderMadeReadOnlyIsToldAtTheNextWrite)
{
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    const auto permissions = QFile::permissions(file.path());
    ASSERT_TRUE(QFile::setPermissions(file.path(), QFileDevice::ReadOwner));
    EXPECT_EQ(messageOf([&] { write(); }),
              start() + " was made read-only while Ormell was running.");
    QFile::setPermissions(file.path(), permissions);
    EXPECT_NO_THROW(write());

    const auto folder = QFile::permissions(file.dir());
    ASSERT_TRUE(QFile::setPermissions(file.dir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const std::string message = messageOf([&] { write(); });
    QFile::setPermissions(file.dir(), folder);
    EXPECT_NE(message.find("was made read-only while Ormell was running."), std::string::npos)
        << message;
}

// Every read of the working tables and the report row, as the pages make them.
struct Read {
    const char *what;
    std::function<void(Database &)> run;
};
const Read kReads[] = {
    {"zorunder", [](Database &d) { (void)d.catchup().under_rows(); }},
    {"zorunder by year", [](Database &d) { (void)d.catchup().find_under(QStringLiteral("2008")); }},
    {"zorsheet", [](Database &d) { (void)d.catchup().schedule(); }},
    {"zorschrpt", [](Database &d) { (void)d.report().read_record(QStringLiteral("zorReport")); }},
    {"future", [](Database &d) { (void)d.projection().future_rows(); }},
    {"zorfuture", [](Database &d) { (void)d.projection().zorfuture_rows(); }},
    {"brannix", [](Database &d) { (void)d.report().read_record(QStringLiteral("brannix")); }},
};

// A read gives the same message for the same fault as a write: a page that reads before it
// writes tells a deleted file as gone, not as a disk error.
TEST_F(RunningFaults, ReadsOfADeletedFileAreToldAsGone)
{
    write(); // the file holds the connection's last writes in its log, as while the program runs
    ASSERT_TRUE(QFile::remove(file.path()));
    for (const Read &r : kReads)
        EXPECT_EQ(messageOf([&] { r.run(db); }), gone()) << r.what;
    EXPECT_FALSE(QFile::exists(file.path()));
}

TEST_F(RunningFaults, ReadsOfAReplacedFileAreRefused)
{
    TestDatabase other;
    other.exec("UPDATE brannix SET gross = 4321");
    ASSERT_TRUE(QFile::remove(file.path()));
    ASSERT_TRUE(QFile::copy(other.path(), file.path()));
    for (const Read &r : kReads)
        EXPECT_EQ(messageOf([&] { r.run(db); }), replaced()) << r.what;
}

// The file closed for a report and opened again: a file deleted or replaced meanwhile is
// refused, the other file is left as it is, and every later use tells the same fault.
TEST_F(RunningFaults, OpeningAgainRefusesADeletedFileAndEveryUseTellsIt)
{
    db.suspend();
    ASSERT_TRUE(QFile::remove(file.path()));
    EXPECT_EQ(messageOf([&] { db.open_db(state); }), gone());
    EXPECT_EQ(messageOf([&] { write(); }), gone());
    EXPECT_EQ(messageOf([&] { (void)db.catchup().under_rows(); }), gone());
    EXPECT_EQ(messageOf([&] { db.check_file(); }), gone());
    EXPECT_FALSE(QFile::exists(file.path())); // never made again
}

TEST_F(RunningFaults, OpeningAgainRefusesAReplacedFileAndWritesNothingToIt)
{
    TestDatabase other;
    db.suspend();
    ASSERT_TRUE(QFile::remove(file.path()));
    ASSERT_TRUE(QFile::copy(other.path(), file.path()));
    const QByteArray replacement = contentOf(file.path());
    EXPECT_EQ(messageOf([&] { db.open_db(state); }), replaced());
    EXPECT_EQ(messageOf([&] { write(); }), replaced());
    EXPECT_EQ(messageOf([&] { db.projection().rebuild_tables({FutureRow{}}, {}); }), replaced());
    EXPECT_EQ(messageOf([&] { (void)db.report().read_record(QStringLiteral("brannix")); }),
              replaced());
    EXPECT_EQ(contentOf(file.path()), replacement);
    EXPECT_FALSE(QFile::exists(file.path() + QStringLiteral("-wal")));
    EXPECT_FALSE(db.isOpen());
}

// The file moved away while it was closed and put back: the program goes on with it, its
// reference values and the start values as they were.
TEST_F(RunningFaults, AFilePutBackAfterAFailedOpeningIsUsedAgain)
{
    write();
    const QString away = file.path() + QStringLiteral(".away");
    state.maxlimit = 22000; // as the limit check set it
    db.suspend();
    ASSERT_TRUE(QFile::rename(file.path(), away));
    EXPECT_EQ(messageOf([&] { db.open_db(state); }), gone());
    EXPECT_EQ(state.maxlimit, 22000);
    EXPECT_EQ(db.ref().goals().first().goalamount, state.maxamt); // still read
    ASSERT_TRUE(QFile::rename(away, file.path()));

    db.report().update_report({{"gross", 777.0}});
    EXPECT_TRUE(db.isOpen());
    EXPECT_DOUBLE_EQ(gross(), 777);
    db.open_db(state);
    EXPECT_EQ(state.maxlimit, state.maxamt);
}

// A connection closed on purpose stays closed: a use says so rather than opening the file.
TEST_F(RunningFaults, AClosedConnectionIsNotOpenedByAUse)
{
    db.close();
    EXPECT_EQ(messageOf([&] { write(); }), start() + " is not open.");
    EXPECT_FALSE(db.isOpen());
}
