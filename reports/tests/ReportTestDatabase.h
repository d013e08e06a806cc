#pragma once

#include "data/Database.h"
#include "engine/NetPay.h"
#include "engine/SharedState.h"
#include "testsupport/RecordingMessages.h"

#include <QFile>
#include <QTemporaryDir>
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

// A database file of its own in a temporary folder (the program's schema and the tax tables of
// the worked paycheck example), opened by the program's Database, with the worked example's
// inputs in a fresh shared state. compute() runs the pay engine, which writes the report row.
class ReportTestDatabase
{
  public:
    ReportTestDatabase()
    {
        EXPECT_TRUE(m_dir.isValid());
        {
            SQLite::Database sql(path().toStdString(),
                                 SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            for (const char *file : {"data/schema.sql", "testdata/tax_example.sql"})
                sql.exec(readSource(QString::fromLatin1(file)).toStdString());
        }
        db = std::make_unique<Database>(path());
        db->open_db(state);
        workedExample(state);
    }

    QString path() const { return m_dir.filePath(QStringLiteral("brannix.db")); }

    // The worked example: 52,000 a year in 26 pay periods, commuter 100, health 50, other 20,
    // 457 at 5 % now and 10 % desired, single with one exemption everywhere, no pension system.
    static void workedExample(SharedState &s)
    {
        s.annsalary = 52000;
        s.nperiods = 26;
        s.pension = 0;
        s.commute = 100;
        s.health = 50;
        s.dovra = 0;
        s.hcfsa = 0;
        s.other = 20;
        s.velrate = 5;
        s.velrate1 = 10;
        s.selvel = 1;
        s.filestatus = QStringLiteral("S");
        s.nfedexempt = s.nstexempt = s.ncityexempt = 1;
        s.pensys = 0;
        s.set_ficanote();
    }

    // The plain comparison, then (catchUp) the comparison with a catch-up amount of 100.
    void compute(bool catchUp = true)
    {
        calc_paycheck(state, messages, db->ref(), db->report(), false);
        if (catchUp) {
            state.zorperamt = 100;
            calc_paycheck(state, messages, db->ref(), db->report(), true);
        }
    }

    // Runs SQL on the file through a connection of its own (values bound by the caller's
    // statement text are fixed test data).
    void exec(const char *sql) const
    {
        SQLite::Database conn(path().toStdString(), SQLite::OPEN_READWRITE);
        conn.exec(sql);
    }

    static QString readSource(const QString &relative)
    {
        QFile file(QStringLiteral(ORMELL_SOURCE_DIR "/") + relative);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        return QString::fromUtf8(file.readAll());
    }

    SharedState state;
    RecordingMessages messages;
    std::unique_ptr<Database> db;

  private:
    QTemporaryDir m_dir;
};
