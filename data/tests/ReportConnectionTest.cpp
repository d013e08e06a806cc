/*
 * Tests reading the report tables through a separate read-only connection, and the name lookups of
 * ReportRecord. Each test gets a fresh file from TestDatabase, opens it through Database with a
 * SharedState, and writes fields with update_report. It then reads rows back with
 * Connection::open_readonly and ReportRow::read_record, naming a source such as "brannix",
 * "zorReport" or "zorFuture". The read-only connection must refuse every write and leave the
 * file's bytes unchanged. It must still see writes made by the program's connection while that
 * connection stays open.
 */
#include "data/Database.h"
#include "data/ReportRecord.h"
#include "data/tests/TestDatabase.h"
#include "engine/SharedState.h"

namespace
{

// An unreadable file yields an empty array, so two failed reads would compare equal.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ReportConnection, ReadsTheReportRowsAndRefusesEveryWrite)
{
    TestDatabase file;
    {
        // The scope ends the program's Database before the byte snapshot is taken.
        Database db(file.path());
        SharedState state;
        db.open_db(state);
        db.report().update_report(
            {{"gross", 2000.0}, {"401krate1", 10.0}, {"paycycle", QString("Weekly")}});
        db.close(); // the program closes its own connection before a report
    }
    // The snapshot is taken after the program's connection is closed, so any byte the read-only
    // connection changes shows up at the last check.
    const QByteArray before = contentOf(file.path());

    SQLite::Database ro = Connection::open_readonly(file.path());
    // Fields are looked up in a different case than they were written, for example "gross" written
    // and "GROSS" read.
    const ReportRecord row = ReportRow::read_record(ro, "CurrentReport");
    EXPECT_DOUBLE_EQ(row.value("GROSS").toDouble(), 2000);
    EXPECT_DOUBLE_EQ(row.value("401kRATE1").toDouble(), 10);
    EXPECT_EQ(row.text("PAYCYCLE"), "Weekly");

    EXPECT_THROW(ro.exec("UPDATE brannix SET gross = 1"), SQLite::Exception);
    EXPECT_THROW(ro.exec("DELETE FROM zorunder"), SQLite::Exception);
    EXPECT_THROW(ro.exec("CREATE TABLE extra (a)"), SQLite::Exception);
    // All three refused statements must leave the file byte for byte as it was.
    EXPECT_EQ(contentOf(file.path()), before);
}

TEST(ReportConnection, ReadsWhileTheProgramsConnectionIsOpen)
{
    TestDatabase file;
    Database db(file.path());
    SharedState state;
    db.open_db(state);
    db.report().update_report({{"oldnet", 1312.825}});
    SQLite::Database ro = Connection::open_readonly(file.path());
    EXPECT_DOUBLE_EQ(ReportRow::read_record(ro, "brannix").value("oldnet").toDouble(), 1312.825);
    // The program's own connection still writes afterwards.
    db.report().update_report({{"oldnet", 1.0}});
    // The same read-only connection sees the second write, so it keeps no stale view of the file
    // between reads.
    EXPECT_DOUBLE_EQ(ReportRow::read_record(ro, "brannix").value("oldnet").toDouble(), 1.0);
}

TEST(ReportConnection, CatchUpFutureRowJoinsProjectionAndScheduleFields)
{
    TestDatabase file;
    Database db(file.path());
    SharedState state;
    db.open_db(state);
    db.report().update_report({{"Year", SharedState::count(2030)},
                               {"age", QString("65")},
                               {"Rate", QString("5.5%")},
                               {"dcont", QString("$5,500.00")},
                               {"dvalue", QString("$7,000.00")},
                               {"dContriGrowth", QString("$1,500.00")},
                               {"yr1", QString("brannix yr1")}});
    // The schedule table is filled straight through the file, with a yr1 that differs from the one
    // written to the report row.
    file.exec("UPDATE zorschrpt SET paydate = '2011-01-14', yr1 = '2011',"
              " yrpaytotal = '$16,500.00';");

    const ReportRecord row = db.report().read_record("zorFuture");
    EXPECT_EQ(row.value("YEAR").toInt(), 2030);
    EXPECT_EQ(row.text("age"), "65");
    EXPECT_EQ(row.text("rate"), "5.5%");
    EXPECT_EQ(row.text("dcont"), "$5,500.00");
    EXPECT_EQ(row.text("dvalue"), "$7,000.00");
    EXPECT_EQ(row.text("dcontrigrowth"), "$1,500.00");
    // yr1 is the schedule's, not the report row's.
    EXPECT_EQ(row.text("yr1"), "2011");
    EXPECT_EQ(row.text("paydate"), "2011-01-14");
    EXPECT_EQ(row.text("yrpaytotal"), "$16,500.00");
    // The report row gives six fields (Year, age, Rate, dcont, dvalue, dContriGrowth) and the
    // schedule row gives 27. yr1 was written to both but is counted once, from the schedule, which
    // makes 33.
    EXPECT_EQ(row.size(), 6 + 27);

    const ReportRecord schedule = db.report().read_record("zorReport");
    EXPECT_EQ(schedule.size(), 27);
    EXPECT_EQ(schedule.text("YRPAYTOTAL"), "$16,500.00");
    EXPECT_EQ(schedule.names().first(), "paydate");
}

TEST(ReportConnection, MissingRowsAndUnknownSourcesAreRefused)
{
    // The extra statement empties the schedule table, so there is no schedule record to read.
    TestDatabase file({QStringLiteral("testdata/tax_example.sql")}, "DELETE FROM zorschrpt;");
    SQLite::Database ro = Connection::open_readonly(file.path());
    try {
        (void)ReportRow::read_record(ro, "zorReport");
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(std::string(e.what()), "The database file " + file.path().toStdString() +
                                             " has no record in table zorschrpt.");
    }
    // zorFuture needs the schedule record too, so it fails in the same way.
    EXPECT_THROW((void)ReportRow::read_record(ro, "zorFuture"), DatabaseError);
    // An unknown source, even one with SQL appended, is refused as a logic error rather than run
    // as a query.
    EXPECT_THROW((void)ReportRow::read_record(ro, "taxes"), std::logic_error);
    EXPECT_THROW((void)ReportRow::read_record(ro, "brannix; DROP TABLE taxes"), std::logic_error);
}

TEST(ReportRecordFields, FoundByNameWithoutRegardToCase)
{
    ReportRecord r;
    r.append("Gross", 1.5);
    r.append("note", QVariant());
    // The duplicate differs from "Gross" only in case, so it is dropped and the size stays 2.
    r.append("GROSS", 9.0); // a second spelling of a name keeps the first value
    EXPECT_EQ(r.size(), 2);
    EXPECT_TRUE(r.contains("gross"));
    EXPECT_DOUBLE_EQ(r.value("gROSS").toDouble(), 1.5);
    EXPECT_TRUE(r.value("note").isNull());
    // A null value reads as empty text, while a missing name gives an invalid QVariant.
    EXPECT_EQ(r.text("note"), "");
    EXPECT_FALSE(r.contains("missing"));
    EXPECT_FALSE(r.value("missing").isValid());
    // Names keep the spelling and order of their first append.
    EXPECT_EQ(r.names(), QStringList({"Gross", "note"}));
    EXPECT_EQ(r.toMap().value("Gross").toDouble(), 1.5);
}
