/*
 * Tests the reference data shipped in data/refdata.sql and the CMake script that makes the
 * database. The ShippedDatabase fixture builds a file from the schema and refdata and opens it,
 * which fills SharedState. One test checks the sample year's limits, rates, pay dates, exemptions
 * and two federal tax results. Another walks every bracket table, both as raw rows and through
 * db.ref().bracket(), to check that the brackets leave no gaps and that tax does not jump at their
 * bounds. The last runs cmake -P twice to check that the script creates a missing file and leaves
 * an existing one with its user's edits.
 */
#include "data/Database.h"
#include "data/tests/TestDatabase.h"
#include "engine/SharedState.h"

#include <QProcess>
#include <QStandardPaths>

#include <cmath>

namespace
{

class ShippedDatabase : public ::testing::Test
{
  protected:
    // The file list replaces TestDatabase's default, so the file holds only the schema and
    // refdata. The members are built in declaration order, so file exists before db takes its
    // path.
    ShippedDatabase() : file({QStringLiteral("data/refdata.sql")}), db(file.path())
    {
        db.open_db(state);
    }

    TestDatabase file;
    Database db;
    SharedState state;
};

struct Row {
    double low, high, surtax, percent;
};

// The tax on an amount inside bracket r is the surtax plus percent, as a fraction, on the part
// above low; for example, low 10000, surtax 1000 and percent 0.25 give 1500 at an amount of 12000.
double taxAt(const Row &r, double amount)
{
    return r.surtax + (amount - r.low) * r.percent;
}

} // namespace

TEST_F(ShippedDatabase, OpensWithTheSampleYearsValues)
{
    // These values reached SharedState through open_db in the fixture's constructor.
    EXPECT_EQ(state.taxyear, 2011);
    EXPECT_DOUBLE_EQ(state.maxamt, 16500);
    EXPECT_DOUBLE_EQ(state.maxover50, 22000);
    EXPECT_DOUBLE_EQ(state.maxamt3, 16500);
    EXPECT_DOUBLE_EQ(state.maxlimit, 16500);
    EXPECT_DOUBLE_EQ(state.commutegoal, 2760);

    const QList<RateRow> rates = db.ref().rates();
    ASSERT_EQ(rates.size(), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(rates[k].rateid, k + 1);
        EXPECT_FALSE(rates[k].rate.isEmpty());
    }
    // Each of these cycle values must have a pay date, and every one of them must fall in 2011.
    for (int cycle : {24, 26, 27, 52, 53}) {
        const auto date = db.ref().paydate(cycle);
        ASSERT_TRUE(date.has_value()) << cycle;
        EXPECT_EQ(date->year(), 2011);
    }
    // The federal sample is the 2011 schedule.
    const auto single = db.ref().exempt("FED", "S");
    ASSERT_TRUE(single.has_value());
    EXPECT_DOUBLE_EQ(single->deduction, 5800);
    EXPECT_DOUBLE_EQ(single->exemption, 3700);
    const auto married = db.ref().exempt("FED", "M");
    ASSERT_TRUE(married.has_value());
    EXPECT_DOUBLE_EQ(married->deduction, 11600);
    const auto s50k = db.ref().bracket("FED", "S", 50000);
    ASSERT_TRUE(s50k.has_value());
    EXPECT_DOUBLE_EQ(taxAt({s50k->low, s50k->high, s50k->surtax, s50k->percent}, 50000), 8625);
    const auto m400k = db.ref().bracket("FED", "M", 400000);
    ASSERT_TRUE(m400k.has_value());
    // The expected tax is written as a surtax of 102574 plus 35% on 20850 above the bracket's low,
    // which puts that low at 379150 and the tax at 109871.5.
    EXPECT_DOUBLE_EQ(taxAt({m400k->low, m400k->high, m400k->surtax, m400k->percent}, 400000),
                     102574 + 20850 * 0.35);
}

TEST_F(ShippedDatabase, BracketsCoverEveryAmountWithoutGapsAndTaxIsContinuous)
{
    for (const char *id : {"FED", "QV", "QVL"}) {
        for (const char *status : {"S", "M"}) {
            SCOPED_TRACE(std::string(id) + " " + status);
            EXPECT_TRUE(db.ref().exempt(id, status).has_value());

            QList<Row> rows;
            // The rows are read raw in rowid order; the checks below compare each row with the one
            // before, so that order must run upward.
            SQLite::Database raw(file.path().toStdString());
            SQLite::Statement q(raw, "SELECT low, high, surtax, \"Percent\" FROM taxes"
                                     " WHERE id = ? AND filestatus = ? ORDER BY rowid");
            q.bind(1, id);
            q.bind(2, status);
            while (q.executeStep())
                rows.append({q.getColumn(0).getDouble(), q.getColumn(1).getDouble(),
                             q.getColumn(2).getDouble(), q.getColumn(3).getDouble()});
            ASSERT_GE(rows.size(), 3);
            // The bounds of ±1e12 stand for the open ends, so any amount finds a first and a last
            // bracket.
            EXPECT_LE(rows.first().low, -1e12);
            EXPECT_GE(rows.last().high, 1e12);
            // Below zero no tax.
            EXPECT_EQ(rows.first().surtax, 0);
            EXPECT_EQ(rows.first().percent, 0);
            for (qsizetype i = 0; i < rows.size(); ++i) {
                EXPECT_LT(rows[i].low, rows[i].high);
                if (i == 0) continue;
                // Each bracket starts where the one before ends, and its surtax is the tax
                // due there by the bracket before.
                EXPECT_EQ(rows[i].low, rows[i - 1].high) << i;
                // The surtax must equal the previous bracket's tax at its top. For example, a
                // bracket from 0 to 10000 at 0.1 with surtax 0 gives the next bracket a surtax of
                // 1000.
                EXPECT_NEAR(rows[i].surtax, taxAt(rows[i - 1], rows[i - 1].high), 1e-6) << i;
            }

            // Probing through the lookup: every amount finds a bracket, and the tax just below
            // and just above every bound differs by no more than the rate allows.
            QList<double> amounts = {-1e12, -50000, -0.01, 0, 0.01, 1e12};
            // Each finite bound is probed 0.01 below it, at it and 0.01 above it, so both sides of
            // every bracket edge get looked up.
            for (const Row &r : rows)
                for (double d : {-0.01, 0.0, 0.01})
                    if (std::abs(r.high) < 1e12) amounts.append(r.high + d);
            // The value -1 marks that no earlier probe exists, since a real tax is never below 0.
            double previous = -1;
            double previousAmount = 0;
            // Sorting puts the three probes around each bound next to each other.
            std::sort(amounts.begin(), amounts.end());
            for (double amount : amounts) {
                const auto b = db.ref().bracket(id, status, amount);
                ASSERT_TRUE(b.has_value()) << amount;
                const double tax = taxAt({b->low, b->high, b->surtax, b->percent}, amount);
                EXPECT_GE(tax, 0) << amount;
                // Only probes at most 0.011 apart are compared: a step of 0.01 plus slack for
                // floating-point error. Their taxes may differ by at most 0.01, which any rate up
                // to 100% keeps; at 35%, a 0.01 step changes the tax by 0.0035.
                if (previous >= 0 && amount - previousAmount <= 0.011) {
                    EXPECT_NEAR(tax, previous, 0.01) << amount;
                }
                previous = tax;
                previousAmount = amount;
            }
        }
    }
}

TEST(BuildScript, MakesTheDatabaseOnlyWhenMissingAndNeverOverwrites)
{
    const QString cmake = QStandardPaths::findExecutable("cmake");
    // The test needs a cmake executable on the PATH.
    ASSERT_FALSE(cmake.isEmpty());
    QTemporaryDir dir;
    // The bin folder does not yet exist in the fresh temporary folder, so the first run must
    // create it along with the file.
    const QString db = dir.filePath("bin/brannix.db");
    // The -D definitions come before -P, since cmake script mode only sees definitions given ahead
    // of it.
    const QStringList args = {"-DDB=" + db, "-DSCHEMA=" + TestDatabase::source("data/schema.sql"),
                              "-DREFDATA=" + TestDatabase::source("data/refdata.sql"), "-P",
                              TestDatabase::source("cmake/MakeDatabase.cmake")};
    const auto run = [&] {
        QProcess p;
        p.start(cmake, args);
        // A run gets 60 seconds, and a non-zero exit code reports the script's stderr.
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };
    run();
    ASSERT_TRUE(QFile::exists(db));
    {
        // This scope closes both connections before the second run, so the script finds the file
        // free.
        Database opened(db);
        SharedState state;
        opened.open_db(state);
        EXPECT_EQ(state.taxyear, 2011);
        // A user's own tables.
        SQLite::Database raw(db.toStdString(), SQLite::OPEN_READWRITE);
        // The edited goalamount surfaces as maxamt after the second run, which shows that run kept
        // the existing file rather than remaking it.
        raw.exec("UPDATE goalflag SET goalamount = 99 WHERE rowid = 1;");
    }
    run();
    Database again(db);
    SharedState state;
    again.open_db(state);
    EXPECT_DOUBLE_EQ(state.maxamt, 99);
    // No ".new" file is left beside the database once a run finds the database already there.
    EXPECT_FALSE(QFile::exists(db + ".new"));
}
