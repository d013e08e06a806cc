#include "data/Database.h"
#include "data/tests/TestDatabase.h"
#include "engine/PayDates.h"
#include "engine/SharedState.h"

#include <cmath>
#include <optional>

namespace
{

class Lookups : public ::testing::Test
{
  protected:
    explicit Lookups(const QString &extraSql = QString())
        : file({QStringLiteral("testdata/tax_example.sql")}, extraSql), db(file.path())
    {
        db.open_db(state);
    }

    // Changes the file and opens it again (the reference tables are read at opening).
    void reopen(const char *sql)
    {
        file.exec(QString::fromLatin1(sql));
        db.open_db(state);
    }

    TestDatabase file;
    Database db;
    SharedState state;
};

// The annual tax of a bracket, to the cent, as the pay rules take it.
double annualTax(const TaxBracket &b, double amount)
{
    return std::round((b.surtax + (amount - b.low) * b.percent) * 100.0) / 100.0;
}

} // namespace

TEST_F(Lookups, ExemptionAmountsOfAJurisdictionAndStatus)
{
    const auto fed = db.ref().exempt("FED", "S");
    ASSERT_TRUE(fed.has_value());
    EXPECT_DOUBLE_EQ(fed->deduction, 5000);
    EXPECT_DOUBLE_EQ(fed->exemption, 3000);
    const auto city = db.ref().exempt("QVL", "S");
    ASSERT_TRUE(city.has_value());
    EXPECT_DOUBLE_EQ(city->deduction, 7000);
    EXPECT_DOUBLE_EQ(city->exemption, 1000);

    const auto married = db.ref().exempt("fed", "m"); // keys match without regard to case
    ASSERT_TRUE(married.has_value());
    EXPECT_DOUBLE_EQ(married->deduction, 10000);
    EXPECT_FALSE(db.ref().exempt("FED", "X").has_value());
    EXPECT_FALSE(db.ref().exempt("XX", "S").has_value());
    // A key that looks like a criterion is only a value that matches nothing.
    EXPECT_FALSE(db.ref().exempt("FED\" or \"1\"=\"1", "S").has_value());
    EXPECT_FALSE(db.ref().exempt("FED' OR '1'='1", "S").has_value());
}

struct BracketCase {
    const char *id;
    double amount;
    bool found;
    double low; // of the bracket expected
    double surtax;
};

// Brackets of a key no lookup of the program asks for ("T"), which need not reach far, so
// that amounts above and below every bracket can be tried.
class BracketBounds : public Lookups, public ::testing::WithParamInterface<BracketCase>
{
  protected:
    BracketBounds()
        : Lookups(QStringLiteral("INSERT INTO taxes VALUES ('T', 'S', 0, 10000, 0, 0.1),"
                                 " ('T', 'S', 10000, 100000, 1000, 0.15);"))
    {
    }
};

TEST_P(BracketBounds, BothBoundsBelongToTheBracketAndTheFirstRowWins)
{
    const BracketCase &c = GetParam();
    const auto b = db.ref().bracket(c.id, "S", c.amount);
    ASSERT_EQ(b.has_value(), c.found) << c.amount;
    if (c.found) {
        EXPECT_DOUBLE_EQ(b->low, c.low);
        EXPECT_DOUBLE_EQ(b->surtax, c.surtax);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExampleTables, BracketBounds,
    ::testing::Values(
        BracketCase{"T", 0, true, 0, 0}, // equal to low
        BracketCase{"T", 9999.99, true, 0, 0},
        BracketCase{"T", 10000, true, 0, 0}, // shared bound: first row
        BracketCase{"T", 10000.01, true, 10000, 1000}, BracketCase{"T", 37630.5, true, 10000, 1000},
        BracketCase{"T", 100000, true, 10000, 1000}, // equal to high
        BracketCase{"T", 100000.01, false, 0, 0},    // above every bracket
        // a residue of the arithmetic past the top bound reads as the bound
        BracketCase{"T", 100000.00000000001, true, 10000, 1000},
        // and one past a shared bound reads as that bound: the first row
        BracketCase{"T", 10000.000000000002, true, 0, 0},
        BracketCase{"T", 9999.999999999998, true, 0, 0},
        BracketCase{"T", -0.000000000000001, false, 0, 0},
        BracketCase{"T", -0.01, false, 0, 0}, // below every bracket
        BracketCase{"T", -5000, false, 0, 0},
        // The brackets the program looks up cover every income: below zero
        // (and at zero, the bound it shares) the one without tax.
        BracketCase{"FED", -5000, true, -1e15, 0}, BracketCase{"FED", 0, true, -1e15, 0},
        BracketCase{"FED", 0.01, true, 0, 0}, BracketCase{"FED", 9e14, true, 10000, 1000},
        BracketCase{"FED", 1e15, true, 10000, 1000}, BracketCase{"FED", -1e15, true, -1e15, 0},
        BracketCase{"QV", 0, true, -1e15, 0}, BracketCase{"QV", 1000000, true, 0, 0},
        BracketCase{"QVL", 38930, true, 0, 0}, BracketCase{"ZZ", 100, false, 0, 0}));

// Amounts all around the bounds, from a residue of the arithmetic to a cent away: the bracket
// found is the one of the amount as it reads in 15 significant digits, every time.
TEST_F(Lookups, AmountsNearABoundFindTheBracketOfTheirFifteenDigits)
{
    reopen("INSERT INTO taxes VALUES ('T', 'S', 0, 30000, 0, 0.15);"
           "INSERT INTO taxes VALUES ('T', 'S', 30000, 123456.789, 4500, 0.2);"
           "INSERT INTO taxes VALUES ('T', 'S', 123456.789, 9999999.99, 25000, 0.3);");
    struct Row {
        double low, high;
    };
    const Row rows[] = {{0, 30000}, {30000, 123456.789}, {123456.789, 9999999.99}};
    const auto expectedLow = [&](double amount) -> std::optional<double> {
        const double a = QString::number(amount, 'g', 15).toDouble();
        for (const Row &r : rows)
            if (r.low <= a && a <= r.high) return r.low;
        return std::nullopt;
    };
    int checked = 0;
    for (const double bound : {0.0, 30000.0, 123456.789, 9999999.99}) {
        QList<double> amounts;
        for (double away : {1e-16, 1e-15, 4e-15, 1e-14, 3e-14, 1e-13, 1e-12, 1e-9, 1e-6}) {
            amounts << bound * (1 + away) << bound * (1 - away) << bound + away << bound - away;
        }
        double below = bound, above = bound;
        for (int step = 0; step < 40; ++step) {
            below = std::nextafter(below, -1e300);
            above = std::nextafter(above, 1e300);
            amounts << below << above;
        }
        amounts << bound << bound - 0.01 << bound + 0.01;
        for (const double amount : amounts) {
            const auto b = db.ref().bracket("T", "S", amount);
            const std::optional<double> low = expectedLow(amount);
            ASSERT_EQ(b.has_value(), low.has_value())
                << QString::number(amount, 'g', 17).toStdString();
            if (low) {
                EXPECT_EQ(b->low, *low) << QString::number(amount, 'g', 17).toStdString();
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 400);
}

TEST_F(Lookups, BracketFieldsAreReadWhole)
{
    const auto b = db.ref().bracket("FED", "S", 37630.333);
    ASSERT_TRUE(b.has_value());
    EXPECT_DOUBLE_EQ(b->low, 10000);
    EXPECT_DOUBLE_EQ(b->high, 1e15);
    EXPECT_DOUBLE_EQ(b->surtax, 1000);
    EXPECT_DOUBLE_EQ(b->percent, 0.15);
}

TEST_F(Lookups, BracketsSharingABoundAreTakenInTableOrder)
{
    reopen("INSERT INTO taxes VALUES ('T', 'S', 0, 30000, 0, 0.15);"
           "INSERT INTO taxes VALUES ('T', 'S', 30000, 50000, 4500, 0.2);");
    const auto shared = db.ref().bracket("T", "S", 30000);
    ASSERT_TRUE(shared.has_value());
    EXPECT_DOUBLE_EQ(shared->low, 0);
    EXPECT_DOUBLE_EQ(annualTax(*shared, 30000), 4500);
    const auto above = db.ref().bracket("T", "S", 30000.01);
    ASSERT_TRUE(above.has_value());
    EXPECT_DOUBLE_EQ(above->low, 30000);
    const auto example = db.ref().bracket("T", "S", 37630.333);
    ASSERT_TRUE(example.has_value());
    EXPECT_DOUBLE_EQ(annualTax(*example, 37630.333), 6026.07);
}

TEST_F(Lookups, WorkedPaycheckExampleComesOutToTheCent)
{
    // Salary 52,000 in 26 periods, single, one exemption each: federal taxable pay 45,630
    // current and 43,160 desired; state and city 46,930 and 44,460.
    const double n = 26;
    const auto column = [&](double federal, double local) {
        double perPeriod = 0;
        for (const auto &[id, taxable] :
             {std::pair{"FED", federal}, std::pair{"QV", local}, std::pair{"QVL", local}}) {
            const auto ex = db.ref().exempt(id, "S");
            EXPECT_TRUE(ex.has_value()) << id;
            const double amount = taxable - (ex->deduction + ex->exemption * 1);
            const auto b = db.ref().bracket(id, "S", amount);
            EXPECT_TRUE(b.has_value()) << id;
            perPeriod += annualTax(*b, amount) / n;
        }
        return perPeriod;
    };
    EXPECT_NEAR(column(45630, 46930), 317.65, 1e-9);
    EXPECT_NEAR(column(43160, 44460), 295.80, 1e-9);
    // The catch-up column of the same example.
    EXPECT_NEAR(column(40560, 41860), 272.80, 1e-9);
}

TEST_F(Lookups, PayDateOfEachCycle)
{
    EXPECT_EQ(db.ref().paydate(24), QDate(2011, 1, 15));
    EXPECT_EQ(db.ref().paydate(26), QDate(2011, 1, 14));
    EXPECT_EQ(db.ref().paydate(27), QDate(2011, 1, 1));
    EXPECT_EQ(db.ref().paydate(52), QDate(2011, 1, 7));
    EXPECT_EQ(db.ref().paydate(53), QDate(2011, 1, 1));
    EXPECT_FALSE(db.ref().paydate(12).has_value());
    EXPECT_FALSE(db.ref().paydate(0).has_value());
}

TEST_F(Lookups, RatesOrderedByIdWhateverTheRowOrderWithTheirTextKept)
{
    // One list ordered by rateid: the rate pages label their boxes and the projection its
    // columns from it, so a rate's figures cannot stand under another rate's label.
    reopen("DELETE FROM rate;"
           "INSERT INTO rate VALUES ('7', 4, 'd');"
           "INSERT INTO rate VALUES ('3', 1, 'a');"
           "INSERT INTO rate VALUES ('5.50', 3, NULL);"
           "INSERT INTO rate VALUES (' 4.5', 2, 'b');");
    const QList<RateRow> rows = db.ref().rates();
    ASSERT_EQ(rows.size(), 4);
    const QStringList texts{"3", " 4.5", "5.50", "7"};
    const QStringList marks{"a", "b", "", "d"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(rows[k].rateid, k + 1);
        EXPECT_EQ(rows[k].rate, texts[k]);
        EXPECT_EQ(rows[k].ratemark, marks[k]);
    }
    // The id of a rate and the rate of an id agree with that list.
    EXPECT_EQ(get_rateid(db.ref(), QStringLiteral("7")), "4");
    EXPECT_EQ(get_rateval(db.ref(), QStringLiteral("2")), "4.5");
}

TEST_F(Lookups, AreReadWhenTheFileIsOpenedAndDoNotChangeWithItAfterwards)
{
    // The reference tables are read-only while the program runs: the lookups answer from what
    // was read at opening, even when another program changes or drops a table.
    file.exec("UPDATE exempt SET exemption = 1 WHERE id = 'QV'; DROP TABLE paydate;");
    EXPECT_DOUBLE_EQ(db.ref().exempt("QV", "S")->exemption, 1000);
    EXPECT_EQ(db.ref().paydate(26), QDate(2011, 1, 14));
}

TEST_F(Lookups, AClosedDatabaseFailsWithADatabaseError)
{
    db.close();
    try {
        (void)db.ref().exempt("FED", "S");
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(std::string(e.what()),
                  "The database file " + file.path().toStdString() + " is not open.");
    }
    EXPECT_THROW((void)db.ref().bracket("FED", "S", 1), DatabaseError);
    EXPECT_THROW((void)db.ref().rates(), DatabaseError);
    EXPECT_THROW(db.catchup().clean_zorunder(), DatabaseError);
}

TEST_F(Lookups, CleanZorunderEmptiesOnlyThatTable)
{
    file.exec("INSERT INTO zorunder VALUES ('2009', '50000', '16500', '1000', '15500');"
              "INSERT INTO zorunder VALUES ('2010', '52000', '16500', '0', '16500');"
              "INSERT INTO zorsheet (payorder, paydate, payamount, \"Year\") "
              "VALUES (1, '2011-01-14', 100, 2011);");
    db.catchup().clean_zorunder();
    SQLite::Database raw(file.path().toStdString());
    SQLite::Statement count(raw, "SELECT (SELECT count(*) FROM zorunder),"
                                 " (SELECT count(*) FROM zorsheet)");
    ASSERT_TRUE(count.executeStep());
    EXPECT_EQ(count.getColumn(0).getInt(), 0);
    EXPECT_EQ(count.getColumn(1).getInt(), 1);
    // Emptying an empty table is no error.
    EXPECT_NO_THROW(db.catchup().clean_zorunder());
}

TEST_F(Lookups, ZorsheetFlagDefaultsToZero)
{
    file.exec("INSERT INTO zorsheet (payorder, paydate, payamount, \"Year\", yeartime, goal)"
              " VALUES (1, '2011-01-14', '100.00', 2011, 1, 5500);");
    SQLite::Database raw(file.path().toStdString());
    SQLite::Statement row(raw, "SELECT \"Flag\", payamount FROM zorsheet");
    ASSERT_TRUE(row.executeStep());
    EXPECT_EQ(row.getColumn(0).getInt(), 0);
    EXPECT_DOUBLE_EQ(row.getColumn(1).getDouble(), 100);
}
