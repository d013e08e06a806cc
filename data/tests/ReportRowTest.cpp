/*
 * Tests how update_report writes named fields into the first record of the report table "brannix".
 * It also checks what comes back through read_record. The ReportRowFile fixture opens a fresh
 * database file for each test, and plainRun supplies the 41 values of a plain comparison with
 * their program types. The tests cover type round trips, partial updates, the full list of
 * writable fields, case-insensitive names, and that only the first row is written. A parameterised
 * suite checks that each bad list throws std::logic_error and leaves the stored row as it was.
 */
#include "data/Database.h"
#include "data/tests/TestDatabase.h"
#include "engine/SharedState.h"

#include <QRegularExpression>

#include <limits>

namespace
{

using Fields = QList<QPair<QString, QVariant>>;

class ReportRowFile : public ::testing::Test
{
  protected:
    // db is built from file.path(), which works because file is declared before db and members are
    // initialised in declaration order. open_db runs in the body, after state exists.
    ReportRowFile() : db(file.path()) { db.open_db(state); }

    // The first record's field as stored.
    QVariant stored(const QString &field)
    {
        // Each call reads the record again, so the value reflects the latest write.
        return db.report().read_record("brannix").value(field);
    }

    TestDatabase file;
    Database db;
    SharedState state;
};

// What the plain comparison writes: the worked example's values, typed as the program holds them.
Fields plainRun()
{
    // Flags and counts are wrapped as SharedState types. The round-trip test expects them back as
    // LongLong.
    const QVariant one = QVariant::fromValue(SharedState::flag(1));
    const QVariant zero = QVariant::fromValue(SharedState::flag(0));
    const QVariant year = QVariant::fromValue(SharedState::count(2011));
    return {{"gross", 2000.0},
            {"pension", 0.0},
            {"commute", 100.0},
            {"pensys", zero},
            {"flexamt", 50.0},
            {"selvel", one},
            {"sel401k", zero},
            {"sel403b", zero},
            {"selroth", zero},
            {"selroth457", zero},
            {"velrate", 5.0},
            {"velrate1", 10.0},
            {"velamt", 95.0},
            {"velamt1", 190.0},
            {"401krate", 0.0},
            {"401krate1", 0.0},
            {"401kamt", 0.0},
            {"401kamt1", 0.0},
            {"rothrate", 0.0},
            {"rothrate1", 0.0},
            {"rothamt", 0.0},
            {"rothamt1", 0.0},
            {"roth457rate", 0.0},
            {"roth457rate1", 0.0},
            {"roth457amt", 0.0},
            {"roth457amt1", 0.0},
            {"403bamt", 0.0},
            {"newgross", 1660.0},
            {"taxyear", year},
            {"adjgross", 1755.0},
            {"newtax", 295.8},
            {"oldtax", 317.65},
            {"newfica", 26.825},
            {"fica_med", 104.525},
            {"other", 20.0},
            {"newnet", 1317.375},
            {"oldnet", 1312.825},
            {"paycycle", QString("Biweekly")},
            {"note", QString("A note.")},
            {"ficanote", QString("*")},
            {"ficadnote", QString("*")}};
}

} // namespace

TEST_F(ReportRowFile, PlainRunRoundTripsWithItsTypes)
{
    const Fields fields = plainRun();
    // This count guards the list: 41 here, plus the 6 catch-up fields and the 21 page fields, make
    // the 68 writable fields checked later.
    ASSERT_EQ(fields.size(), 41);
    db.report().update_report(fields);

    const ReportRecord row = db.report().read_record("brannix");
    for (const auto &[name, value] : fields) {
        ASSERT_TRUE(row.contains(name)) << name.toStdString();
        const QVariant got = row.value(name);
        // The check branches on the written type: strings must come back as QString, any
        // non-double (flags and counts) as LongLong, and doubles as Double.
        if (value.metaType().id() == QMetaType::QString) {
            EXPECT_EQ(got.metaType().id(), QMetaType::QString) << name.toStdString();
            EXPECT_EQ(got.toString(), value.toString()) << name.toStdString();
        } else if (value.metaType().id() != QMetaType::Double) { // flags and counts
            EXPECT_EQ(got.metaType().id(), QMetaType::LongLong) << name.toStdString();
            EXPECT_EQ(got.toLongLong(), value.toLongLong()) << name.toStdString();
        } else {
            EXPECT_EQ(got.metaType().id(), QMetaType::Double) << name.toStdString();
            // Exact equality is used, so values such as 1317.375 and 26.825 must not be rounded to
            // cents.
            EXPECT_EQ(got.toDouble(), value.toDouble()) << name.toStdString(); // unrounded
        }
    }
    // commutegoal is not in the written list and must keep its seeded 3000.
    EXPECT_DOUBLE_EQ(row.value("commutegoal").toDouble(), 3000); // reference data untouched
}

TEST_F(ReportRowFile, CatchUpRunChangesOnlyItsSixFields)
{
    db.report().update_report(plainRun());
    const ReportRecord before = db.report().read_record("brannix");

    const Fields catchUp = {{"zoramt", 100.0},     {"oldtax1", 317.65},   {"newtax1", 272.8},
                            {"oldnet1", 1312.825}, {"newnet1", 1240.375}, {"newgross1", 1560.0}};
    db.report().update_report(catchUp);
    const ReportRecord after = db.report().read_record("brannix");

    // Every field not named in catchUp must equal its value from before the catch-up write. Names
    // are compared with exact case, since both lists use the stored spelling.
    for (const QString &name : before.names()) {
        bool written = false;
        for (const auto &f : catchUp)
            written = written || f.first == name;
        if (!written) {
            EXPECT_EQ(after.value(name), before.value(name)) << name.toStdString();
        }
    }
    for (const auto &[name, value] : catchUp)
        EXPECT_DOUBLE_EQ(after.value(name).toDouble(), value.toDouble()) << name.toStdString();
}

TEST_F(ReportRowFile, EveryFieldOfTheOtherPagesCanBeWritten)
{
    // Catch-up schedule and projection fields, written as their pages format them.
    Fields fields;
    for (const char *name :
         {"yr1goal", "yr1", "yr2goal", "yr2", "yr3goal", "yr3", "eachpay", "age", "Rate", "fsave",
          "payval", "fcont", "fvalue", "dcont", "dvalue", "dContriGrowth", "total"})
        fields.append({name, QString("$1,234.50 ") + name});
    fields.append({"Year", SharedState::count(2015)});
    fields.append({"current", 1234.5});
    fields.append({"savinggrowth", 10.25});
    fields.append({"contrigrowth", 7.0});
    db.report().update_report(fields);
    for (const auto &[name, value] : fields)
        EXPECT_EQ(stored(name).toString(), value.toString()) << name.toStdString();
    // 41 plain, 6 catch-up and 21 page fields make 68. Reference data such as commutegoal is not
    // writable.
    EXPECT_EQ(ReportRow::report_fields().size(), 68);
    EXPECT_FALSE(ReportRow::report_fields().contains("commutegoal"));
}

TEST_F(ReportRowFile, NamesMatchWithoutRegardToCase)
{
    // "year" is a plain int here, not a count, and is still found as "Year".
    db.report().update_report({{"401KRATE1", 7.5}, {"Gross", 10.0}, {"year", 2020}});
    EXPECT_DOUBLE_EQ(stored("401krate1").toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(stored("gross").toDouble(), 10);
    EXPECT_EQ(stored("Year").toInt(), 2020);
}

TEST_F(ReportRowFile, OnlyTheFirstRecordIsWritten)
{
    // A second row is added after the fixture's row, so rowid order puts the fixture's row first.
    file.exec("INSERT INTO brannix (gross) VALUES (5);");
    db.report().update_report({{"gross", 123.0}});
    SQLite::Database raw(file.path().toStdString());
    SQLite::Statement q(raw, "SELECT gross FROM brannix ORDER BY rowid");
    ASSERT_TRUE(q.executeStep());
    EXPECT_DOUBLE_EQ(q.getColumn(0).getDouble(), 123);
    ASSERT_TRUE(q.executeStep());
    EXPECT_DOUBLE_EQ(q.getColumn(0).getDouble(), 5);
}

// why labels each instance and becomes the test name. fields is the list that must be refused.
struct RefusedFields {
    const char *why;
    Fields fields;
};

class ReportRowRefuses : public ReportRowFile, public ::testing::WithParamInterface<RefusedFields>
{
};

TEST_P(ReportRowRefuses, WithALogicErrorAndWritesNothing)
{
    // Known values are set first, so a partly applied bad list would show in the checks below.
    db.report().update_report({{"gross", 1.0}, {"oldtax", 2.0}});
    // In the "unknown", "twice" and "nan" cases a valid gross comes before the bad field. The
    // unchanged gross shows the whole list is refused, not just the bad field.
    EXPECT_THROW(db.report().update_report(GetParam().fields), std::logic_error);
    EXPECT_DOUBLE_EQ(stored("gross").toDouble(), 1);
    EXPECT_DOUBLE_EQ(stored("oldtax").toDouble(), 2);
    EXPECT_DOUBLE_EQ(stored("commutegoal").toDouble(), 3000);
}

INSTANTIATE_TEST_SUITE_P(
    BadCalls, ReportRowRefuses,
    ::testing::Values(
        RefusedFields{"unknown", {{"gross", 9.0}, {"grossincome", 9.0}}},
        RefusedFields{"reference data", {{"commutegoal", 9.0}}},
        RefusedFields{"sql in a name", {{"gross\" = 9, \"oldtax", 9.0}}},
        RefusedFields{"sql in a name 2", {{"gross = 9 --", 9.0}}},
        RefusedFields{"empty name", {{"", 9.0}}},
        RefusedFields{"twice", {{"gross", 9.0}, {"GROSS", 8.0}}},
        RefusedFields{"nan",
                      {{"gross", 9.0}, {"oldtax", std::numeric_limits<double>::quiet_NaN()}}},
        RefusedFields{"inf", {{"oldtax", std::numeric_limits<double>::infinity()}}},
        RefusedFields{"-inf float", {{"oldtax", -std::numeric_limits<float>::infinity()}}},
        RefusedFields{"odd type", {{"note", QVariant::fromValue(QStringList{"a"})}}}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.why);
        // Test names allow only letters, digits and underscores, so "-inf float" becomes
        // "_inf_float".
        name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
        return name.toStdString();
    });

TEST_F(ReportRowFile, EmptyReportTableIsADatabaseError)
{
    // With no record left, the write fails with a DatabaseError naming the file and the table, not
    // a logic error.
    file.exec("DELETE FROM brannix;");
    try {
        db.report().update_report({{"gross", 1.0}});
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(std::string(e.what()), "The database file " + file.path().toStdString() +
                                             " has no record in table brannix.");
    }
}

TEST_F(ReportRowFile, NoFieldsIsNothingToDo)
{
    // An empty list is not a missing-record error or a refusal; it simply does nothing.
    EXPECT_NO_THROW(db.report().update_report({}));
}
