/*
 * Tests that opening a file made before the layout carried a version (user_version 0) upgrades it
 * in place. The OlderFile fixture builds such a file from the old schema and sample rows through a
 * raw connection, and each test then opens it with Database::open_db and compares what the file
 * holds, read through fresh raw connections, before and after. One test checks that the working
 * tables now hold the types the current code writes, with their values and the reference tables
 * kept; another checks that a file the upgrade refuses stays at version 0 and unchanged. A last
 * test checks schema::tables() and schema::fields() against data/schema.sql.
 */
#include "data/Database.h"
#include "data/Schema.h"
#include "data/tests/TestDatabase.h"
#include "engine/SharedState.h"

namespace
{

// A file as the builds before the layout had a version made it, with rows in its working
// tables.
class OlderFile : public ::testing::Test
{
  public:
    OlderFile()
    {
        // The raw connection closes when the constructor ends, so the Database under test later
        // opens a file that no other connection holds.
        SQLite::Database db(path().toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        for (const char *sql : {"testdata/schema_v0.sql", "testdata/tax_example.sql"})
            db.exec(TestDatabase::readText(TestDatabase::source(sql)).toStdString());
        // Rows in the older forms, with years given as 1 and 2.0 and amounts as plain numbers, are
        // what the upgrade must turn into the text the current code writes: the first test expects
        // years " 1" and " 2" and amounts "250.00" and "100.50".
        db.exec("INSERT INTO future (years, rt1, rt1_c) VALUES (1, 2676.4, 10618.31),"
                " (2.0, 5518.11, 11274.86);"
                "INSERT INTO zorsheet (payorder, paydate, payamount, \"Flag\", \"Year\", yeartime,"
                " goal) VALUES (1, '2011-01-14', 250, 0, 2011, 0, 16500),"
                " (2, '2011-01-28', 100.5, 1, 2011, 0, 16500);"
                "INSERT INTO zorfuture (years, rt1, yearamt) VALUES (1, 5, 350.5);"
                "INSERT INTO zorunder VALUES ('2001', '20000.00', '8500', '2000', '6,500');");
    }

    QString path() const { return m_dir.filePath(QStringLiteral("brannix.db")); }

    // Each field becomes its text plus ":null" or ":v", fields are joined by commas and rows by
    // newlines, so a NULL is told apart from an empty text; for example, a row (1, NULL) gives
    // "1:v,:null".
    QString dump(const char *sql) const
    {
        SQLite::Database db(path().toStdString());
        SQLite::Statement q(db, sql);
        QStringList rows;
        while (q.executeStep()) {
            QStringList fields;
            for (int i = 0; i < q.getColumnCount(); ++i)
                fields.append(QString::fromUtf8(q.getColumn(i).getText()) + QLatin1Char(':') +
                              QString::fromLatin1(q.getColumn(i).isNull() ? "null" : "v"));
            rows.append(fields.join(QLatin1Char(',')));
        }
        return rows.join(QLatin1Char('\n'));
    }

    int version() const
    {
        SQLite::Database db(path().toStdString());
        return db.execAndGet("PRAGMA user_version").getInt();
    }

    QTemporaryDir m_dir;
};

// A snapshot of what the upgrade must leave alone: the rows of five reference tables, brannix's
// commutegoal with its storage type, and the CREATE statements of those six tables.
QString referenceRows(const OlderFile &f)
{
    return f.dump("SELECT 'exempt', * FROM exempt") + f.dump("SELECT 'taxes', * FROM taxes") +
           f.dump("SELECT 'goalflag', * FROM goalflag") + f.dump("SELECT 'rate', * FROM rate") +
           f.dump("SELECT 'paydate', * FROM paydate") +
           f.dump("SELECT commutegoal, typeof(commutegoal) FROM brannix") +
           f.dump("SELECT sql FROM sqlite_master WHERE name IN ('exempt', 'taxes', 'goalflag',"
                  " 'rate', 'paydate', 'brannix')");
}

} // namespace

TEST_F(OlderFile, OpensWithItsWorkingTablesInTheTypesNowWrittenAndItsRowsKept)
{
    ASSERT_EQ(version(), 0);
    // The snapshot is taken before the Database opens the file, because opening is what runs the
    // upgrade.
    const QString reference = referenceRows(*this);
    Database db(path());
    SharedState state;
    db.open_db(state);
    EXPECT_EQ(version(), schema::version());
    EXPECT_GE(schema::version(), 1);

    // Years come back as text with a leading blank, while the rate columns still read as their
    // numbers.
    EXPECT_EQ(dump("SELECT years, typeof(years), rt1, rt1_c FROM future ORDER BY rowid"),
              " 1:v,text:v,2676.4:v,10618.31:v\n 2:v,text:v,5518.11:v,11274.86:v");
    const QList<ZorSheetRow> sheet = db.catchup().schedule();
    ASSERT_EQ(sheet.size(), 2);
    EXPECT_EQ(sheet[0].payamount, 250);
    EXPECT_EQ(sheet[1].payamount, 100.5);
    EXPECT_EQ(sheet[1].Flag, 1);
    // The amounts are stored as two-decimal text, yet schedule() above read them back as the
    // numbers 250 and 100.5.
    EXPECT_EQ(dump("SELECT payamount, typeof(payamount) FROM zorsheet ORDER BY rowid"),
              "250.00:v,text:v\n100.50:v,text:v");
    EXPECT_EQ(sheet[1].paydate, QDate(2011, 1, 28));
    EXPECT_EQ(db.projection().zorfuture_rows().first().years, 1);
    EXPECT_EQ(db.projection().future_rows().at(1).rt[0], 5518.11);
    EXPECT_EQ(db.catchup().find_under("2001")->under, "6,500");
    EXPECT_EQ(referenceRows(*this), reference);

    // It works as a new file does, and opens again without another upgrade.
    db.projection().rebuild_tables({{1, {1.0}, {2.0}}}, {});
    db.close();
    db.open_db(state);
    EXPECT_EQ(db.projection().future_rows().size(), 1);
    EXPECT_EQ(state.taxyear, 2011);
}

TEST_F(OlderFile, ThatIsRefusedIsLeftAsItWas)
{
    {
        SQLite::Database db(path().toStdString(), SQLite::OPEN_READWRITE);
        // Dropping a column from exempt turns the older file into one the upgrade refuses. The
        // inner scope closes this connection before the Database opens the file.
        db.exec("ALTER TABLE exempt DROP COLUMN exemption");
    }
    // Snapshot of every definition, plus the storage type of future.years, which a completed
    // upgrade would change to text.
    const QString before = dump("SELECT sql FROM sqlite_master ORDER BY name") +
                           dump("SELECT typeof(years) FROM future");
    Database db(path());
    SharedState state;
    EXPECT_THROW(db.open_db(state), DatabaseError);
    // The version stays 0 and the snapshot is unchanged, so a refused upgrade leaves none of its
    // steps in the file.
    EXPECT_EQ(version(), 0);
    EXPECT_EQ(dump("SELECT sql FROM sqlite_master ORDER BY name") +
                  dump("SELECT typeof(years) FROM future"),
              before);
}

TEST(Layout, IsReadFromTheSchemaFile)
{
    const QString text = TestDatabase::readText(TestDatabase::source("data/schema.sql"));
    QStringList names;
    for (const schema::Table &t : schema::tables()) {
        names.append(t.name);
        // The exact text "CREATE VIEW name" or "CREATE TABLE name" must appear, so an entry whose
        // view flag disagrees with the file fails here.
        EXPECT_TRUE(text.contains(
            QStringLiteral("CREATE %1 %2")
                .arg(t.view ? QStringLiteral("VIEW") : QStringLiteral("TABLE"), t.name)))
            << t.name.toStdString();
    }
    // The names must come back in this exact order.
    EXPECT_EQ(names,
              (QStringList{"brannix", "goalflag", "rate", "future", "exempt", "taxes", "zorunder",
                           "paydate", "zorsheet", "zorschrpt", "zorfuture", "dFuture"}));
    EXPECT_EQ(schema::fields("future"), (QStringList{"years", "rt1", "rt1_c", "rt2", "rt2_c", "rt3",
                                                     "rt3_c", "rt4", "rt4_c"}));
    EXPECT_EQ(schema::fields("zorunder"),
              (QStringList{"catchyr", "salary", "mAx", "contr", "under"}));
    EXPECT_EQ(schema::fields("dFuture").size(), 6 + 27);
}
