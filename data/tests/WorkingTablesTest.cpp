/*
 * Tests the catch-up and projection working tables through Database's catchup(), projection() and
 * report() interfaces, checking what the file stores through separate raw connections. The
 * WorkingTables fixture opens a fresh TestDatabase. Its helpers read a value with its storage
 * type, count rows, and add a trigger that aborts one chosen insert, so a rebuild fails half-way.
 * The tests cover zorunder's add, find and overwrite by year text; zorsheet and the two projection
 * tables being replaced whole, or left as they were when a write fails; the schedule report's
 * single record round-tripping through its field names; and a closed Database throwing on every
 * table.
 */
#include "data/Database.h"
#include "data/tests/ScheduleReportRecord.h"
#include "data/tests/TestDatabase.h"
#include "engine/SharedState.h"

namespace
{

class WorkingTables : public ::testing::Test
{
  protected:
    // The member db can take file.path() because file is declared, and so built, before it.
    WorkingTables() : db(file.path()) { db.open_db(state); }

    // A value as the file holds it, with its storage type ("text", "real", "null", ...).
    QPair<QString, QString> stored(const char *sql)
    {
        SQLite::Database raw(file.path().toStdString());
        SQLite::Statement q(raw, sql);
        // An empty pair comes back when the query finds no row.
        if (!q.executeStep()) return {};
        return {QString::fromUtf8(q.getColumn(0).getText()),
                QString::fromUtf8(q.getColumn(1).getText())};
    }

    int count(const char *table)
    {
        SQLite::Database raw(file.path().toStdString());
        return raw.execAndGet(std::string("SELECT count(*) FROM ") + table).getInt();
    }

    // Makes the file refuse the insert of a row whose first field has the given value, as a
    // failing disk refuses a write half-way through.
    void failInsertOf(const char *table, const char *field, const char *value)
    {
        // The trigger is named after its table, so each table takes one. The value is spliced in
        // as SQL, so "3" compares as a number. RAISE(ABORT) fails the insert, and the tests expect
        // that to surface as DatabaseError.
        file.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 WHEN NEW.%2 = %3"
                                 " BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;")
                      .arg(QLatin1String(table), QLatin1String(field), QLatin1String(value)));
    }

    TestDatabase file;
    Database db;
    SharedState state;
};

UnderRow under(const char *year, const char *amount)
{
    // Only the year and the under text vary; the other three boxes are fixed.
    return {year, "50000.00", "16500", "1000", amount};
}

QList<ZorSheetRow> schedule(int rows, int year = 2011)
{
    QList<ZorSheetRow> list;
    for (int i = 1; i <= rows; ++i)
        list.append({i, QDate(year, 1, 14).addDays(14 * (i - 1)), i == rows ? 100.5 : 250,
                     i == rows ? 1 : 0, year, i / 2, 16500});
    return list;
}

// The rows as text, to compare whole.
QStringList textOf(const QList<ZorSheetRow> &rows)
{
    QStringList out;
    for (const ZorSheetRow &r : rows)
        out.append(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                       .arg(r.payorder)
                       .arg(r.paydate.toString(Qt::ISODate))
                       .arg(r.payamount, 0, 'f', 6)
                       .arg(r.Flag)
                       .arg(r.Year)
                       .arg(r.yeartime)
                       .arg(r.goal));
    return out;
}

QStringList textOf(const ZorScheduleReport &r)
{
    // The report's fields are flattened in a fixed order, so two reports compare as a single list.
    QStringList out{r.paydate, r.paynototal, r.yrpaytotal};
    for (int y = 0; y < 3; ++y)
        out += QStringList{r.yr[y],      r.payno[y],    r.numpayd[y], r.numpaydl[y],
                           r.eachpay[y], r.eachpayl[y], r.yrpay[y],   r.yrgoal[y]};
    return out;
}

} // namespace

TEST_F(WorkingTables, UnderutilizedYearsAreAddedFoundAndOverwrittenByTheirYearText)
{
    CatchupTables &t = db.catchup();
    EXPECT_TRUE(t.under_rows().isEmpty());
    t.add_under(under("2001", "6,500"));
    t.add_under(under("2002", "3,000"));
    // A second row for 2001 is added rather than replacing the first, so years can repeat in the
    // table.
    t.add_under(under("2001", "1"));
    EXPECT_EQ(t.under_rows(), (QList<UnderRow>{under("2001", "6,500"), under("2002", "3,000"),
                                               under("2001", "1")}));

    // The year is compared as trimmed text; the first match wins.
    ASSERT_TRUE(t.find_under(" 2001 ").has_value());
    EXPECT_EQ(t.find_under("2001")->under, "6,500");
    EXPECT_FALSE(t.find_under("2003").has_value());
    EXPECT_FALSE(t.find_under("2001.0").has_value());
    // The whole text is compared as a year, so its quotes and condition match no row.
    EXPECT_FALSE(t.find_under("2001' OR '1'='1").has_value());

    // Only the first 2001 row changes; the later duplicate keeps its "1".
    EXPECT_TRUE(t.overwrite_under(under("2001", "7,000")));
    EXPECT_EQ(t.under_rows(), (QList<UnderRow>{under("2001", "7,000"), under("2002", "3,000"),
                                               under("2001", "1")}));
    // When no row has the year, the call returns false and writes nothing, so the count stays 3.
    EXPECT_FALSE(t.overwrite_under(under("1999", "5")));
    EXPECT_EQ(t.under_rows().size(), 3);

    t.clean_zorunder();
    EXPECT_TRUE(t.under_rows().isEmpty());
}

TEST_F(WorkingTables, ScheduleRebuildReplacesEveryRowAndKeepsTheAmountText)
{
    CatchupTables &t = db.catchup();
    // After five 2010 rows and then three 2011 rows, only the three remain, so a rebuild deletes
    // before it writes.
    t.rebuild_schedule(schedule(5, 2010));
    t.rebuild_schedule(schedule(3));
    EXPECT_EQ(textOf(t.schedule()), textOf(schedule(3)));
    EXPECT_EQ(stored("SELECT payamount, typeof(payamount) FROM zorsheet"),
              qMakePair(QStringLiteral("250.00"), QStringLiteral("text")));
    // The last row of schedule(3) holds 100.5, stored as "100.50", and yeartime 3/2 = 1.
    EXPECT_EQ(stored("SELECT payamount, yeartime FROM zorsheet ORDER BY rowid DESC"),
              qMakePair(QStringLiteral("100.50"), QStringLiteral("1")));
    // January 14 plus 28 days is stored as the ISO text "2011-02-11".
    EXPECT_EQ(stored("SELECT paydate, \"Flag\" FROM zorsheet ORDER BY rowid DESC"),
              qMakePair(QStringLiteral("2011-02-11"), QStringLiteral("1")));
    t.rebuild_schedule({});
    EXPECT_TRUE(t.schedule().isEmpty());
}

TEST_F(WorkingTables, AFailedRebuildLeavesTheOldRows)
{
    db.catchup().rebuild_schedule(schedule(2));
    db.projection().rebuild_tables({{1, {1.0, 2.0, 3.0, 4.0}, {5.0, 6.0, 7.0, 8.0}}}, {});
    // schedule(4) inserts payorder 1 to 4. The trigger aborts at 3, after 1 and 2 have gone in,
    // yet the old two rows remain, so the whole rebuild is rolled back.
    failInsertOf("zorsheet", "payorder", "3");
    failInsertOf("future", "rt1", "99");
    EXPECT_THROW(db.catchup().rebuild_schedule(schedule(4)), DatabaseError);
    EXPECT_EQ(textOf(db.catchup().schedule()), textOf(schedule(2)));
    // The second future row (rt1 99) is refused after the first has been written; one row with rt1
    // 1.0 remains, so the old table came back whole.
    EXPECT_THROW(db.projection().rebuild_tables({{1, {2.0}, {}}, {2, {99.0}, {}}}, {}),
                 DatabaseError);
    EXPECT_EQ(count("future"), 1);
    EXPECT_EQ(db.projection().future_rows().first().rt[0], 1.0);
}

TEST_F(WorkingTables, TheTwoProjectionTablesAreReplacedTogetherOrNotAtAll)
{
    const QList<FutureRow> future = {{1, {1.0, 2.0, 3.0, 4.0}, {5.0, 6.0, 7.0, 8.0}}};
    const QList<CatchupFutureRow> zor = {{1, {10.0, 20.0, 30.0, 40.0}, 10}};
    db.projection().rebuild_tables(future, zor);
    EXPECT_EQ(db.projection().future_rows(), future);
    EXPECT_EQ(db.projection().zorfuture_rows(), zor);

    // The catch-up table refuses its row after the first table took all of its own: the first
    // table keeps its old rows too, so the two never come from different projections.
    failInsertOf("zorfuture", "yearamt", "99");
    const QList<FutureRow> newFuture = {{1, {9.0}, {}}, {2, {9.5}, {}}};
    EXPECT_THROW(db.projection().rebuild_tables(newFuture, {{1, {1.0}, 99}}), DatabaseError);
    EXPECT_EQ(db.projection().future_rows(), future);
    EXPECT_EQ(db.projection().zorfuture_rows(), zor);

    // A projection without catch-up rows empties that table.
    db.projection().rebuild_tables(newFuture, {});
    EXPECT_EQ(db.projection().future_rows(), newFuture);
    EXPECT_TRUE(db.projection().zorfuture_rows().isEmpty());
}

TEST_F(WorkingTables, ScheduleReportRowRoundTripsThroughItsFieldNames)
{
    // Only two years are filled; the third slot holds empty text and payno "0", and these must
    // also survive the round trip.
    ZorScheduleReport row;
    row.paydate = "1/14/2011";
    row.yr = {"2011", "2012", ""};
    row.payno = {"24", "20", "0"};
    row.numpayd = {"No.1-No.23", "No.25-No.44", ""};
    row.numpaydl = {"No.24", "", ""};
    row.eachpay = {"$600.00", "$600.00", ""};
    row.eachpayl = {"$200.00", "", ""};
    row.yrpay = {"14000", "12000", ""};
    row.yrgoal = {"$16,500.00", "$17,000.00", ""};
    row.paynototal = "44";
    row.yrpaytotal = "$26,000.00";
    db.catchup().write_schedule_report(row);
    // The helper reads through the report's own zorReport source, not through the catch-up store.
    EXPECT_EQ(textOf(printed_schedule_report(db)), textOf(row));

    // The report reads the same record by the table's own names.
    const ReportRecord r = db.report().read_record("zorReport");
    EXPECT_EQ(r.text("numpayd1"), "No.1-No.23");
    EXPECT_EQ(r.text("numpayd1l"), "No.24");
    EXPECT_EQ(r.text("eachpay1l"), "$200.00");
    EXPECT_EQ(r.text("yrgoal2"), "$17,000.00");
    EXPECT_EQ(r.text("yr3"), "");
    EXPECT_EQ(r.text("payno3"), "0");
    EXPECT_EQ(r.text("eachpay2"), "$600.00");
    EXPECT_EQ(r.text("payno3"), "0");
    EXPECT_EQ(r.text("eachpay2"), "$600.00");
    EXPECT_EQ(r.text("paynototal"), "44");
    // The record is edited in place, so the table still holds exactly one row.
    EXPECT_EQ(count("zorschrpt"), 1);
}

TEST_F(WorkingTables, ProjectionYearsAreTextWithALeadingBlankAndUnchosenRatesStayEmpty)
{
    QList<FutureRow> rows;
    // Only the third rate of each kind is set; the unset ones must be stored as NULL, not as 0.
    for (int y = 1; y <= 3; ++y)
        rows.append({y,
                     {std::nullopt, std::nullopt, 2676.4 * y, std::nullopt},
                     {std::nullopt, std::nullopt, 10618.31, std::nullopt}});
    // The first catch-up row keeps explicit zeros, and the second leaves its second rate unset, so
    // both 0.0 and nullopt have to round-trip.
    const QList<CatchupFutureRow> zor = {{1, {0.0, 0.0, 0.0, 0.0}, 0},
                                         {2, {1061.83, std::nullopt, 1000.5, 1.0}, 1000}};
    // A second rebuild replaces the rows rather than adding to them.
    db.projection().rebuild_tables(rows, zor);
    db.projection().rebuild_tables(rows, zor);
    EXPECT_EQ(db.projection().future_rows(), rows);
    EXPECT_EQ(stored("SELECT years, typeof(years) FROM future"),
              qMakePair(QStringLiteral(" 1"), QStringLiteral("text")));
    // An unset rate is stored as null, and a set one as real.
    EXPECT_EQ(stored("SELECT typeof(rt1), typeof(rt3) FROM future"),
              qMakePair(QStringLiteral("null"), QStringLiteral("real")));

    EXPECT_EQ(db.projection().zorfuture_rows(), zor);
    EXPECT_EQ(stored("SELECT years, typeof(years) FROM zorfuture ORDER BY rowid DESC"),
              qMakePair(QStringLiteral(" 2"), QStringLiteral("text")));
}

TEST_F(WorkingTables, AClosedFileRefusesEveryTable)
{
    db.close();
    // After close, every table call throws DatabaseError rather than returning empty results.
    EXPECT_THROW((void)db.catchup().under_rows(), DatabaseError);
    EXPECT_THROW(db.catchup().add_under(under("2001", "1")), DatabaseError);
    EXPECT_THROW(db.catchup().rebuild_schedule({}), DatabaseError);
    EXPECT_THROW((void)db.projection().future_rows(), DatabaseError);
    EXPECT_THROW(db.projection().rebuild_tables({}, {}), DatabaseError);
    // Reopening with open_db makes the tables usable again.
    db.open_db(state);
    EXPECT_NO_THROW(db.catchup().add_under(under("2001", "1")));
}
