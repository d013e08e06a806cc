/*
 * Builds copies of the reference tables changed by one SQL script each and checks that open_db
 * refuses every unusable row with exactly one DatabaseError message, leaves the Database closed
 * and leaves the SharedState as it was, while rows at the allowed edges still open. Each BadRows
 * case carries its SQL, the tail of the message and the tables it starts from; the test adds the
 * prefix with the file path. The bracket cases start from the shipped tables, so the gap and
 * overlap checks run on every key. The BracketGap tests check that rows are named by rowid and
 * that the message ends differently at start and on a second reading.
 */
#include "data/Database.h"
#include "data/tests/TestDatabase.h"
#include "engine/SharedState.h"
#include "testsupport/CaseNames.h"

#include <ostream>

// Reference rows that the lookups, the rate pages and the planners could not use are refused
// when the file is opened, with one message naming the table, the field or key and the row,
// and saying what the row must hold. Each case changes the small example tables.

namespace
{

// One refused file: the SQL applied over the base tables and the exact message it must produce.
struct BadRows {
    const char *sql;
    const char *what; // the message after "The database file <path> "
    // The bracket cases replace this with SHIPPED, whose rows cover every income and so let a
    // single change make a single gap or overlap.
    const char *tables = "testdata/tax_example.sql"; // the reference rows the SQL changes
};

// Googletest prints a failing parameter with this; only the SQL is written, since the expected
// message already shows in the failed comparison.
void PrintTo(const BadRows &c, std::ostream *os)
{
    *os << c.sql;
}

class RefusedReferenceRows : public ::testing::TestWithParam<BadRows>
{
};

// Every case goes through the same three checks, so a refusal that leaves the file open or has
// already filled part of the state fails even when its message is right.
TEST_P(RefusedReferenceRows, NameWhereTheFaultIsAndWhatToWrite)
{
    // The file is built from the base tables, then the case's SQL is run on it before any Database
    // opens it.
    TestDatabase file({QString::fromLatin1(GetParam().tables)}, GetParam().sql);
    Database db(file.path());
    SharedState state;
    // Set to -1 so that any value open_db writes into maxamt before refusing the file shows in the
    // last check.
    state.maxamt = -1;
    std::string message;
    try {
        db.open_db(state);
        ADD_FAILURE() << "the file was opened";
    } catch (const DatabaseError &e) {
        message = e.what();
    }
    // The whole message is compared, path included, so a second fault reported alongside the
    // first, or a row named by the wrong number, fails here.
    EXPECT_EQ(message, "The database file " + file.path().toStdString() + " " + GetParam().what);
    EXPECT_FALSE(db.isOpen());
    EXPECT_DOUBLE_EQ(state.maxamt, -1); // nothing of a refused file reaches the state
}

// A rate table without the uniqueness of its ids, as another tool may write it.
#define LOOSE_RATE                                                                                 \
    "DROP TABLE rate; CREATE TABLE rate (\"Rate\" TEXT, rateid INTEGER, ratemark TEXT);"
// Ends with a comma after three rows: each case using it appends its own fourth row and the
// closing semicolon.
#define FOUR_RATES "INSERT INTO rate VALUES ('3', 1, 'a'), ('4.5', 2, 'b'), ('5.5', 3, 'c'), "
// Begins with "; " because it follows the row part of a rate message directly.
#define RATE_TEXT "; it must be a percent number from -10 to 15, such as 6 or 6.5."

// Keys are checked as FED, QV, QVL, each with S then M, and the first one missing is named: with
// every row deleted the message names FED S. Test names come from the message here and from the
// SQL in the other suites.
INSTANTIATE_TEST_SUITE_P(
    TaxRows, RefusedReferenceRows,
    ::testing::Values(
        BadRows{"DELETE FROM taxes;",
                "has no bracket for FED S in table taxes; it needs brackets for each of FED, QV "
                "and QVL with filing status S and M."},
        BadRows{"DELETE FROM taxes WHERE id = 'QV' AND filestatus = 'M';",
                "has no bracket for QV M in table taxes; it needs brackets for each of FED, QV "
                "and QVL with filing status S and M."},
        BadRows{"DELETE FROM exempt;",
                "has no row for FED S in table exempt; it needs one for each of FED, QV and QVL "
                "with filing status S and M."},
        BadRows{"UPDATE exempt SET filestatus = 'X' WHERE id = 'QVL' AND filestatus = 'M';",
                "has no row for QVL M in table exempt; it needs one for each of FED, QV and QVL "
                "with filing status S and M."},
        // After a deletion, named by its rowid.
        BadRows{"DELETE FROM exempt WHERE rowid = 1;"
                "UPDATE exempt SET deduction = NULL WHERE id = 'QVL' AND filestatus = 'S';",
                "has no number in field deduction of table exempt (row 3)."}),
    [](const auto &info) { return case_name(info.index, info.param.what); });

// The shipped brackets, changed: rows 1-7 FED S, 8-14 FED M, 15-18 QV S, 19-22 QV M, 23-25
// QVL S, 26-28 QVL M, each from -1e15 to 1e15.
#define SHIPPED "data/refdata.sql"
// The bounds are written as -1e+15 and 1e+15 here, while a bound that is a row's own value, such
// as 1e14, is written in full digits in the messages below.
#define COVER                                                                                      \
    "; the brackets of each tax id and filing status must cover every income from -1e+15 to "      \
    "1e+15 without a gap or an overlap, each starting where the one before it ends."
// What the user can do about incomes left uncovered; as the program starts, also that it
// closes.
#define RESTORE                                                                                    \
    " Restore the rows as they were, or delete the file and build Ormell again to get the "        \
    "tables it comes with."
// For the opening at start. Overlap messages end with COVER alone, with neither the advice to
// restore nor the closing sentence.
#define WAY_OUT RESTORE " Ormell closes now."

// Worked case: deleting the FED S bracket that starts at 8500 leaves row 2 ending at 8500 and row
// 4 starting at 34500, so the gap is named between those two rows and incomes. Raising that low to
// 8500.01 instead leaves a gap of one cent between rows 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    Brackets, RefusedReferenceRows,
    ::testing::Values(
        // One bracket per tax id and status: the first, below zero, is all that is left.
        BadRows{"DELETE FROM taxes WHERE rowid NOT IN"
                " (SELECT min(rowid) FROM taxes GROUP BY id, filestatus);",
                "has brackets for FED S in table taxes that leave the incomes above 0 "
                "uncovered (row 1 ends there)" COVER WAY_OUT,
                SHIPPED},
        BadRows{"DELETE FROM taxes WHERE id = 'FED' AND filestatus = 'S' AND low = 8500;",
                "has brackets for FED S in table taxes that leave the incomes between 8500 and "
                "34500 uncovered (rows 2 and 4)" COVER WAY_OUT,
                SHIPPED},
        BadRows{"UPDATE taxes SET low = 8500.01 WHERE id = 'FED' AND filestatus = 'S'"
                " AND low = 8500;",
                "has brackets for FED S in table taxes that leave the incomes between 8500 and "
                "8500.01 uncovered (rows 2 and 3)" COVER WAY_OUT,
                SHIPPED},
        BadRows{"UPDATE taxes SET high = 500000 WHERE id = 'QV' AND filestatus = 'M'"
                " AND high = 1e15;",
                "has brackets for QV M in table taxes that leave the incomes above 500000 "
                "uncovered (row 22 ends there)" COVER WAY_OUT,
                SHIPPED},
        BadRows{"DELETE FROM taxes WHERE id = 'QVL' AND filestatus = 'S' AND low < 0;",
                "has brackets for QVL S in table taxes that leave the incomes below 0 "
                "uncovered (row 24 starts there)" COVER WAY_OUT,
                SHIPPED},
        BadRows{"UPDATE taxes SET high = 1e14 WHERE id = 'FED' AND filestatus = 'M'"
                " AND high = 1e15;",
                "has brackets for FED M in table taxes that leave the incomes above "
                "100000000000000 uncovered (row 14 ends there)" COVER WAY_OUT,
                SHIPPED},
        BadRows{"UPDATE taxes SET low = 30000 WHERE id = 'FED' AND filestatus = 'S'"
                " AND low = 34500;",
                "has two brackets for FED S in table taxes (rows 3 and 4) that both hold the "
                "incomes from 30000 to 34500" COVER,
                SHIPPED},
        BadRows{"UPDATE taxes SET low = -1e15 WHERE id = 'QVL' AND filestatus = 'M'"
                " AND low = 0;",
                "has two brackets for QVL M in table taxes (rows 26 and 27) that both hold the "
                "incomes from -1e+15 to 0" COVER,
                SHIPPED},
        // Brackets of another key, which no lookup asks for, must still join.
        BadRows{"INSERT INTO taxes VALUES ('T', 'S', 0, 100, 0, 0.1),"
                " ('T', 'S', 200, 300, 10, 0.1);",
                "has brackets for T S in table taxes that leave the incomes between 100 and "
                "200 uncovered (rows 29 and 30)" COVER WAY_OUT,
                SHIPPED},
        // A key written in other cases is the same key.
        BadRows{"UPDATE taxes SET id = 'qv', filestatus = 's', high = 30000"
                " WHERE id = 'QV' AND filestatus = 'S' AND low = 10000;",
                "has brackets for QV S in table taxes that leave the incomes between 30000 and "
                "40000 uncovered (rows 17 and 18)" COVER WAY_OUT,
                SHIPPED}),
    [](const auto &info) { return case_name(info.index, info.param.sql); });

// Rows deleted before a gap: the message names the rows by the numbers the file gives them,
// which an SQLite tool shows (`select rowid, * from taxes`), not by their places in the table,
// which the deletions moved.
#define FED_S_ROW_GONE                                                                             \
    "DELETE FROM taxes WHERE id = 'FED' AND filestatus = 'S' AND low = 8500;"                      \
    "UPDATE taxes SET low = 8500 WHERE id = 'FED' AND filestatus = 'S' AND low = 34500;"
// QV M is rows 19 to 22; deleting the one from 20000 to 80000 (rowid 21) opens the gap the
// BracketGap messages name.
#define QV_M_ROW_GONE "DELETE FROM taxes WHERE id = 'QV' AND filestatus = 'M' AND low = 20000;"

// A successful open returns a sentence no message starts with, so the comparison fails and shows
// it. Each call opens into a fresh SharedState.
std::string messageOf(Database &db)
{
    SharedState state;
    try {
        db.open_db(state);
    } catch (const DatabaseError &e) {
        return e.what();
    }
    return "the file was opened";
}

// FED_S_ROW_GONE deletes rowid 3 and moves the next bracket's low down to 8500, so FED S stays
// whole but every later row's place falls one behind its rowid; QV_M_ROW_GONE then opens the gap.
TEST(BracketGap, NamesTheRowsAsTheFileNumbersThemAndWhatTheUserCanDo)
{
    TestDatabase file({QStringLiteral(SHIPPED)}, FED_S_ROW_GONE QV_M_ROW_GONE);
    // The brackets on either side of the gap, as a user finds them with an SQLite tool: their
    // rowids are not their places in the table any more.
    {
        // A separate read-only connection, closed at the end of the block, before the Database
        // under test opens the file.
        SQLite::Database db(file.path().toStdString(), SQLite::OPEN_READONLY);
        // The subquery counts the rows with a rowid up to this one, which is the row's place in
        // the table: rowid 20 at place 19 and rowid 22 at place 20, and the message must name 20
        // and 22.
        SQLite::Statement rows(db, "SELECT rowid, low, high,"
                                   " (SELECT count(*) FROM taxes AS t WHERE t.rowid <= taxes.rowid)"
                                   " FROM taxes WHERE id = 'QV' AND filestatus = 'M'"
                                   " AND (high = 20000 OR low = 80000) ORDER BY rowid");
        ASSERT_TRUE(rows.executeStep());
        EXPECT_EQ(rows.getColumn(0).getInt64(), 20);
        EXPECT_EQ(rows.getColumn(3).getInt64(), 19);
        ASSERT_TRUE(rows.executeStep());
        EXPECT_EQ(rows.getColumn(0).getInt64(), 22);
        EXPECT_EQ(rows.getColumn(3).getInt64(), 20);
    }
    Database db(file.path());
    EXPECT_EQ(messageOf(db),
              "The database file " + file.path().toStdString() +
                  " has brackets for QV M in table taxes that leave the incomes "
                  "between 20000 and 80000 uncovered (rows 20 and 22)" COVER WAY_OUT);
    // A file refused at its first opening is left closed.
    EXPECT_FALSE(db.isOpen());
}

// Read again after a report, a gap leaves the program running with the tables read before: the
// message says what the user can do, and nothing of closing.
TEST(BracketGap, ReadAgainItDoesNotSayTheProgramCloses)
{
    TestDatabase file({QStringLiteral(SHIPPED)});
    Database db(file.path());
    SharedState state;
    // The first opening reads the shipped tables, which pass every check.
    db.open_db(state);
    db.suspend();
    // The gap is made only after the first reading, so it is the second open_db that finds it.
    file.exec(QStringLiteral(QV_M_ROW_GONE));
    // The message ends with RESTORE, without the sentence that the program closes.
    EXPECT_EQ(messageOf(db),
              "The database file " + file.path().toStdString() +
                  " has brackets for QV M in table taxes that leave the incomes "
                  "between 20000 and 80000 uncovered (rows 20 and 22)" COVER RESTORE);
    // 50000 lies inside the gap, yet QV M still answers from the brackets read at the first
    // opening.
    EXPECT_TRUE(db.ref().bracket(QStringLiteral("QV"), QStringLiteral("M"), 50000).has_value());
}

// The row count is checked before the ids, so a table of 0 or 3 rows is named by its count. Ids
// far outside int are written in full digits, or in 17 significant digits for 1e300. Duplicate ids
// need LOOSE_RATE, since the table they start from allows each id once. A Rate must read as a
// plain percent from -10 to 15: a comma, a percent sign, nan and exponent notation are refused,
// and a blank text counts as no rate.
INSTANTIATE_TEST_SUITE_P(
    RateRows, RefusedReferenceRows,
    ::testing::Values(
        BadRows{"DELETE FROM rate;", "has 0 rows in table rate; it needs exactly 4, with rateid 1 "
                                     "to 4."},
        BadRows{"DELETE FROM rate WHERE rateid = 4;",
                "has 3 rows in table rate; it needs exactly 4, with rateid 1 to 4."},
        BadRows{"INSERT INTO rate VALUES ('9', 5, 'more');",
                "has the id 5 in field rateid of table rate (row 5); it must be a whole number "
                "from 1 to 4, each used once."},
        BadRows{"UPDATE rate SET rateid = 0 WHERE rateid = 1;",
                "has the id 0 in field rateid of table rate (row 1); it must be a whole number "
                "from 1 to 4, each used once."},
        BadRows{"UPDATE rate SET rateid = 2.5 WHERE rateid = 2;",
                "has the id 2.5 in field rateid of table rate (row 2); it must be a whole number "
                "from 1 to 4, each used once."},
        // Far outside int: refused as the number it is, never made whole first.
        BadRows{"UPDATE rate SET rateid = 1e12 WHERE rateid = 4;",
                "has the id 1000000000000 in field rateid of table rate (row 4); it must be a "
                "whole number from 1 to 4, each used once."},
        BadRows{"UPDATE rate SET rateid = -1e12 WHERE rateid = 1;",
                "has the id -1000000000000 in field rateid of table rate (row 1); it must be a "
                "whole number from 1 to 4, each used once."},
        BadRows{"UPDATE rate SET rateid = 4294967297.0 WHERE rateid = 1;",
                "has the id 4294967297 in field rateid of table rate (row 1); it must be a "
                "whole number from 1 to 4, each used once."},
        BadRows{"UPDATE rate SET rateid = 1e300 WHERE rateid = 2;",
                "has the id 1.0000000000000001e+300 in field rateid of table rate (row 2); it "
                "must be a whole number from 1 to 4, each used once."},
        BadRows{"UPDATE rate SET rateid = NULL WHERE rateid = 3;",
                "has no number in field rateid of table rate (row 3)."},
        BadRows{LOOSE_RATE FOUR_RATES "('7', 2, 'd');",
                "has the id 2 twice in field rateid of table rate (rows 2 and 4); each of 1 to 4 "
                "must be used once."},
        // After a deletion, rows are named by their rowids, not their places in the table.
        BadRows{LOOSE_RATE FOUR_RATES "('7', 4, 'd'); DELETE FROM rate WHERE rateid = 1;"
                                      "INSERT INTO rate VALUES ('7', 2, 'e');",
                "has the id 2 twice in field rateid of table rate (rows 2 and 5); each of 1 to 4 "
                "must be used once."},
        BadRows{"DELETE FROM rate WHERE rateid = 1; INSERT INTO rate VALUES ('3', 1, 'low');"
                "UPDATE rate SET \"Rate\" = 'six' WHERE rateid = 2;",
                "has the rate \"six\" in field Rate of table rate (row 2)" RATE_TEXT},
        BadRows{"UPDATE rate SET \"Rate\" = NULL WHERE rateid = 3;",
                "has no rate in field Rate of table rate (row 3)" RATE_TEXT},
        BadRows{"UPDATE rate SET \"Rate\" = '  ' WHERE rateid = 1;",
                "has no rate in field Rate of table rate (row 1)" RATE_TEXT},
        BadRows{"UPDATE rate SET \"Rate\" = 'six' WHERE rateid = 2;",
                "has the rate \"six\" in field Rate of table rate (row 2)" RATE_TEXT},
        BadRows{"UPDATE rate SET \"Rate\" = '4,5' WHERE rateid = 2;",
                "has the rate \"4,5\" in field Rate of table rate (row 2)" RATE_TEXT},
        BadRows{"UPDATE rate SET \"Rate\" = '6%' WHERE rateid = 2;",
                "has the rate \"6%\" in field Rate of table rate (row 2)" RATE_TEXT},
        BadRows{"UPDATE rate SET \"Rate\" = 'nan' WHERE rateid = 2;",
                "has the rate \"nan\" in field Rate of table rate (row 2)" RATE_TEXT},
        BadRows{"UPDATE rate SET \"Rate\" = '-100' WHERE rateid = 1;",
                "has the rate \"-100\" in field Rate of table rate (row 1)" RATE_TEXT},
        BadRows{"UPDATE rate SET \"Rate\" = '1000' WHERE rateid = 4;",
                "has the rate \"1000\" in field Rate of table rate (row 4)" RATE_TEXT},
        BadRows{"UPDATE rate SET \"Rate\" = '15.01' WHERE rateid = 4;",
                "has the rate \"15.01\" in field Rate of table rate (row 4)" RATE_TEXT},
        BadRows{"UPDATE rate SET \"Rate\" = '-10.5' WHERE rateid = 1;",
                "has the rate \"-10.5\" in field Rate of table rate (row 1)" RATE_TEXT},
        BadRows{"UPDATE rate SET \"Rate\" = '1e308' WHERE rateid = 3;",
                "has the rate \"1e308\" in field Rate of table rate (row 3)" RATE_TEXT},
        // Written as a number, it is kept as the text the engine makes of it.
        BadRows{"UPDATE rate SET \"Rate\" = 1e308 WHERE rateid = 3;",
                "has the rate \"1.0e+308\" in field Rate of table rate (row 3)" RATE_TEXT},
        BadRows{"UPDATE rate SET \"Rate\" = '1e1' WHERE rateid = 3;",
                "has the rate \"1e1\" in field Rate of table rate (row 3)" RATE_TEXT}),
    [](const auto &info) { return case_name(info.index, info.param.sql); });

// Row 1 holds the yearly maximum below 50 (goalamount, more than 0) and at 50 and over (over50, at
// least goalamount); the last row's goalamount must be at least row 1's. The 16500 in the messages
// is taken from row 1, not fixed in the program. With rowids 5 and 9, the first and last rows are
// found by rowid order, not by being 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Maximums, RefusedReferenceRows,
    ::testing::Values(
        BadRows{"UPDATE goalflag SET over50 = 0 WHERE rowid = 1;",
                "has the amount 0 in field over50 of table goalflag (row 1); the yearly maximum "
                "at 50 and over must be at least the 16500 below age 50 in field goalamount."},
        BadRows{"UPDATE goalflag SET over50 = 16499.99 WHERE rowid = 1;",
                "has the amount 16499.99 in field over50 of table goalflag (row 1); the yearly "
                "maximum at 50 and over must be at least the 16500 below age 50 in field "
                "goalamount."},
        BadRows{"UPDATE goalflag SET goalamount = 0 WHERE rowid = 1;",
                "has the amount 0 in field goalamount of table goalflag (row 1); the yearly "
                "maximum below age 50 must be more than 0."},
        BadRows{"UPDATE goalflag SET goalamount = 1000 WHERE rowid = 2;",
                "has the amount 1000 in field goalamount of table goalflag (row 2); the combined "
                "maximum of two plans must be at least the 16500 of one plan in row 1."},
        // The first and the last row named by their rowids.
        BadRows{"DELETE FROM goalflag; INSERT INTO goalflag (rowid, goalamount, \"Year\", over50)"
                " VALUES (5, 16500, 2011, 22000), (9, 1000, 2011, 2000);",
                "has the amount 1000 in field goalamount of table goalflag (row 9); the combined "
                "maximum of two plans must be at least the 16500 of one plan in row 5."},
        BadRows{"DELETE FROM goalflag; INSERT INTO goalflag (rowid, goalamount, \"Year\", over50)"
                " VALUES (5, 16500, 2011, 0), (9, 33000, 2011, 44000);",
                "has the amount 0 in field over50 of table goalflag (row 5); the yearly maximum "
                "at 50 and over must be at least the 16500 below age 50 in field goalamount."}),
    [](const auto &info) { return case_name(info.index, info.param.sql); });

// Cycles are checked in the order 24, 26, 27, 52, 53 and the first missing one is named, so an
// empty table names 24. The duplicate case recreates the table, since the one it starts from
// allows each cycle once. A pay date must lie from 1900 to the end of the tax year in goalflag; a
// semi-monthly (24) date must also fall on a 15th, a 30th or February 28. In the last case cycle
// 24 moves to another 15th, which is still accepted, so only the missing date of cycle 27 is
// named.
INSTANTIATE_TEST_SUITE_P(
    PayDateRows, RefusedReferenceRows,
    ::testing::Values(
        BadRows{"DELETE FROM paydate WHERE paycycle = 27;",
                "has no row for pay cycle 27 in table paydate; it needs one for each of 24, 26, "
                "27, 52 and 53."},
        BadRows{"DELETE FROM paydate;", "has no row for pay cycle 24 in table paydate; it needs "
                                        "one for each of 24, 26, 27, 52 and 53."},
        BadRows{"UPDATE paydate SET paycycle = NULL WHERE paycycle = 52;",
                "has no number in field paycycle of table paydate (row 4)."},
        BadRows{"UPDATE paydate SET paycycle = 25 WHERE paycycle = 26;",
                "has the pay cycle 25 in field paycycle of table paydate (row 2); it must be one "
                "of 24, 26, 27, 52 and 53."},
        // Far outside int: refused as the number it is, never made whole first.
        BadRows{"UPDATE paydate SET paycycle = 1e12 WHERE paycycle = 26;",
                "has the pay cycle 1000000000000 in field paycycle of table paydate (row 2); it "
                "must be one of 24, 26, 27, 52 and 53."},
        BadRows{"UPDATE paydate SET paycycle = -1e12 WHERE paycycle = 24;",
                "has the pay cycle -1000000000000 in field paycycle of table paydate (row 1); "
                "it must be one of 24, 26, 27, 52 and 53."},
        BadRows{"UPDATE paydate SET paycycle = 4294967322 WHERE paycycle = 26;",
                "has the pay cycle 4294967322 in field paycycle of table paydate (row 2); it "
                "must be one of 24, 26, 27, 52 and 53."},
        BadRows{"UPDATE paydate SET paycycle = 1e300 WHERE paycycle = 53;",
                "has the pay cycle 1.0000000000000001e+300 in field paycycle of table paydate "
                "(row 5); it must be one of 24, 26, 27, 52 and 53."},
        BadRows{"INSERT INTO paydate VALUES (26.5, '2011-01-14');",
                "has the pay cycle 26.5 in field paycycle of table paydate (row 6); it must be "
                "one of 24, 26, 27, 52 and 53."},
        BadRows{"DROP TABLE paydate; CREATE TABLE paydate (paycycle INTEGER, paydate TEXT);"
                "INSERT INTO paydate VALUES (24, '2011-01-15'), (26, '2011-01-14'),"
                " (26, '2011-01-07');",
                "has pay cycle 26 twice in table paydate (rows 2 and 3); keep one row for each "
                "pay cycle."},
        // A base date years ahead would itself be the first date the planners offer.
        BadRows{"UPDATE paydate SET paydate = '2014-01-10' WHERE paycycle = 26;",
                "has the pay date 2014-01-10 for pay cycle 26 in table paydate (row 2); it must "
                "be a real pay date from 1900 to the end of the tax year 2011 of table "
                "goalflag."},
        BadRows{"UPDATE paydate SET paydate = '2012-01-06' WHERE paycycle = 52;",
                "has the pay date 2012-01-06 for pay cycle 52 in table paydate (row 4); it must "
                "be a real pay date from 1900 to the end of the tax year 2011 of table "
                "goalflag."},
        BadRows{"UPDATE paydate SET paydate = '1899-12-30' WHERE paycycle = 53;",
                "has the pay date 1899-12-30 for pay cycle 53 in table paydate (row 5); it must "
                "be a real pay date from 1900 to the end of the tax year 2011 of table "
                "goalflag."},
        BadRows{"UPDATE paydate SET paydate = '2011-01-14' WHERE paycycle = 24;",
                "has the pay date 2011-01-14 for pay cycle 24 in table paydate (row 1); a "
                "semi-monthly pay date must be a 15th, a 30th or February 28."},
        // After a deletion, by its rowid.
        BadRows{"DELETE FROM paydate WHERE paycycle = 24;"
                "INSERT INTO paydate VALUES (24, '2011-01-14');",
                "has the pay date 2011-01-14 for pay cycle 24 in table paydate (row 6); a "
                "semi-monthly pay date must be a 15th, a 30th or February 28."},
        BadRows{"UPDATE paydate SET paydate = '2011-02-15' WHERE paycycle = 24;"
                "UPDATE paydate SET paydate = NULL WHERE paycycle = 27;",
                "has no valid date (YYYY-MM-DD) in field paydate of table paydate for pay cycle "
                "27 (row 3)."}),
    [](const auto &info) { return case_name(info.index, info.param.sql); });

// Rows at the edges of what is allowed open, and the values are those of the rows.
class AcceptedReferenceRows : public ::testing::TestWithParam<const char *>
{
};

// An unexpected refusal is reported with its message instead of aborting, and the isOpen check
// still runs.
TEST_P(AcceptedReferenceRows, OpenAsTheyAre)
{
    TestDatabase file({QStringLiteral("testdata/tax_example.sql")}, GetParam());
    Database db(file.path());
    SharedState state;
    try {
        db.open_db(state);
    } catch (const DatabaseError &e) {
        ADD_FAILURE() << e.what();
    }
    EXPECT_TRUE(db.isOpen());
}

// Each case stands at an edge: rates of exactly -10 and 15 and one with spaces around it; over50
// equal to goalamount and two plans equal to one; February 28, December 30 and 31 of the tax year
// and 1900-01-01; keys in lower case; a single bracket per key, brackets reaching to ±1e300, and a
// key outside the lookups that covers only 0 to 200.
INSTANTIATE_TEST_SUITE_P(
    Edges, AcceptedReferenceRows,
    ::testing::Values("UPDATE rate SET \"Rate\" = '-10' WHERE rateid = 1;"
                      "UPDATE rate SET \"Rate\" = '15' WHERE rateid = 4;"
                      "UPDATE rate SET \"Rate\" = ' 6.25 ' WHERE rateid = 2;"
                      "UPDATE rate SET \"Rate\" = '0' WHERE rateid = 3;",
                      "UPDATE goalflag SET over50 = goalamount WHERE rowid = 1;"
                      "UPDATE goalflag SET goalamount = 16500 WHERE rowid = 2;",
                      "UPDATE paydate SET paydate = '2011-02-28' WHERE paycycle = 24;"
                      "UPDATE paydate SET paydate = '2011-12-31' WHERE paycycle = 52;",
                      "UPDATE paydate SET paydate = '2011-12-30' WHERE paycycle = 24;"
                      "UPDATE paydate SET paydate = '1900-01-01' WHERE paycycle = 26;",
                      "UPDATE exempt SET id = lower(id), filestatus = lower(filestatus);"
                      "UPDATE taxes SET id = lower(id) WHERE filestatus = 'M';",
                      // One bracket from the lowest income to the highest for each key, and
                      // brackets that reach past them.
                      "DELETE FROM taxes WHERE low <> -1e15;"
                      "UPDATE taxes SET high = 1e15, \"Percent\" = 0.1;",
                      "UPDATE taxes SET low = -1e300 WHERE low = -1e15;"
                      "UPDATE taxes SET high = 1e300 WHERE high = 1e15;",
                      // Another key, never looked up, need not reach so far.
                      "INSERT INTO taxes VALUES ('T', 'S', 0, 100, 0, 0.1),"
                      " ('T', 'S', 100, 200, 10, 0.2);"),
    [](const auto &info) { return case_name(info.index, info.param); });

} // namespace
