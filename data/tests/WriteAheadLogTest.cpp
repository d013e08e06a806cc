#include "data/Database.h"
#include "data/tests/TestDatabase.h"
#include "engine/SharedState.h"

#include <QFile>
#include <QTest>

#include <functional>

// Writes go to a log beside the file. Copying the log into the file waits for the disk, so it is
// done off the writes the user waits for: when the program has been idle a while, when the
// connection closes (before a report reads the file), or by the write that fills the log.

namespace
{

class WriteAheadLog : public ::testing::Test
{
  protected:
    WriteAheadLog() : db(file.path()) { db.open_db(state); }

    void writeGross(double gross) { db.report().update_report({{"gross", gross}}); }
    // One page of the log each: gross 1, 2, ... count.
    void writeMany(int count)
    {
        for (int i = 1; i <= count; ++i)
            writeGross(i);
    }

    // The report row's gross as the file itself holds it, without its log: read from a copy of
    // the file alone.
    double grossInFileAlone(const QString &path) const
    {
        const QString alone = file.dir() + QStringLiteral("/alone.db");
        for (const char *end : {"", "-wal", "-shm"})
            QFile::remove(alone + QLatin1String(end));
        if (!QFile::copy(path, alone)) {
            ADD_FAILURE() << "cannot copy " << path.toStdString();
            return -1;
        }
        SQLite::Database raw(alone.toStdString(), SQLite::OPEN_READWRITE);
        return raw.execAndGet("SELECT gross FROM brannix ORDER BY rowid LIMIT 1").getDouble();
    }
    double grossInFileAlone() const { return grossInFileAlone(file.path()); }
    double grossRead()
    {
        return db.report().read_record(QStringLiteral("brannix")).value("gross").toDouble();
    }

    TestDatabase file;
    Database db;
    SharedState state;
};

} // namespace

TEST_F(WriteAheadLog, TheWritesLeaveTheCopyIntoTheFileToIdleTime)
{
    // More than SQLite itself lets into the log before a write copies it.
    const int writes = Connection::kIdleCheckpointFrames + 10;
    writeMany(writes);
    EXPECT_DOUBLE_EQ(grossInFileAlone(), 0);
    EXPECT_DOUBLE_EQ(grossRead(), writes);
    // Idle: the program's event loop runs with nothing to do.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grossInFileAlone() == writes; },
                                10 * Connection::kIdleCheckpointMs));
    EXPECT_DOUBLE_EQ(grossRead(), writes);
    writeGross(1.5); // the log starts again
    EXPECT_DOUBLE_EQ(grossRead(), 1.5);
}

TEST_F(WriteAheadLog, ALogThatFillsWithoutAPauseIsCopiedByTheWriteThatFillsIt)
{
    writeMany(Connection::kMaxLogFrames - 1);
    EXPECT_DOUBLE_EQ(grossInFileAlone(), 0);
    writeGross(Connection::kMaxLogFrames);
    EXPECT_DOUBLE_EQ(grossInFileAlone(), Connection::kMaxLogFrames);
}

// A report reads the file through a connection of its own once the program's is closed: closing
// leaves everything in the file and no log beside it.
TEST_F(WriteAheadLog, ClosingCopiesTheLogIntoTheFile)
{
    struct Case {
        const char *what;
        std::function<void(Database &)> close;
        double gross;
    };
    const Case cases[] = {
        {"suspended for a report", [](Database &d) { d.suspend(); }, 111.25},
        {"closed", [](Database &d) { d.close(); }, 222.5},
    };
    for (const Case &c : cases) {
        db.open_db(state);
        writeGross(c.gross);
        EXPECT_NE(grossInFileAlone(), c.gross) << c.what;
        c.close(db);
        EXPECT_DOUBLE_EQ(grossInFileAlone(), c.gross) << c.what;
        EXPECT_FALSE(QFile::exists(file.path() + QStringLiteral("-wal"))) << c.what;
    }
}

// The idle copy writes only to a file the program would write to: one moved away meanwhile is
// left as it is, and once it is back the program goes on with it.
TEST_F(WriteAheadLog, TheIdleCopyLeavesAFileMovedAwayAlone)
{
    const int writes = Connection::kIdleCheckpointFrames;
    writeMany(writes);
    const QString away = file.path() + QStringLiteral(".away");
    ASSERT_TRUE(QFile::rename(file.path(), away));
    // The program idles for longer than it waits before copying.
    QTest::qWait(2 * Connection::kIdleCheckpointMs);
    EXPECT_DOUBLE_EQ(grossInFileAlone(away), 0);
    ASSERT_TRUE(QFile::rename(away, file.path()));
    EXPECT_DOUBLE_EQ(grossRead(), writes);
    writeGross(9.5);
    EXPECT_DOUBLE_EQ(grossRead(), 9.5);
}
