#include "data/Database.h"
#include "data/tests/TestDatabase.h"
#include "engine/SharedState.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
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
