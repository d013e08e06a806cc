/*
 * Reads and writes the catch-up planning's three tables through the shared Connection. These are
 * zorunder rows of five text fields, the zorsheet deduction schedule (replaced whole), and the one
 * zorschrpt report record (updated in place). Reads go through read() and changes through write(),
 * so each change is one transaction, and an engine failure comes back as a DatabaseError naming
 * the file. The helpers keep column order and bind order in step with the SQL texts. The report
 * update is built from kYearFields and yearValue, which list the same eight fields in the same
 * order.
 */
#include "data/CatchupTables.h"

#include "data/Connection.h"
#include "engine/Numbers.h"

#include <SQLiteCpp/Statement.h>

#include <cmath>
#include <stdexcept>

namespace
{

// Column indices 0 to 4 follow the SELECT order catchyr, salary, mAx, contr, under; a NULL column
// reads as empty text.
UnderRow underOf(SQLite::Statement &query)
{
    return {textOf(query.getColumn(0)), textOf(query.getColumn(1)), textOf(query.getColumn(2)),
            textOf(query.getColumn(3)), textOf(query.getColumn(4))};
}

void bindUnder(SQLite::Statement &query, const UnderRow &row)
{
    // Parameters 1 to 5 follow the column order of both the INSERT and the UPDATE's ?1 to ?5;
    // overwrite_under binds ?6 after these.
    query.bind(1, utf8(row.catchyr));
    query.bind(2, utf8(row.salary));
    query.bind(3, utf8(row.mAx));
    query.bind(4, utf8(row.contr));
    query.bind(5, utf8(row.under));
}

// The fields of one schedule year of zorschrpt, in the order the report row writes them.
const char *const kYearFields[] = {"yr",         "payno",      "numpayd", "eachpay",
                                   "numpayd%1l", "eachpay%1l", "yrpay",   "yrgoal"};

// A pattern with "%1" takes the year inside the name, so index 4 with year 2 gives "numpayd2l".
// Any other pattern gets the year appended, so index 0 with year 3 gives "yr3".
QString yearField(int index, int year)
{
    const QString pattern = QString::fromLatin1(kYearFields[index]);
    return pattern.contains(QLatin1String("%1")) ? pattern.arg(year)
                                                 : pattern + QString::number(year);
}

// Field `index` of schedule year `year` (0 to 2) of the report row.
QString &yearValue(ZorScheduleReport &r, int index, int year)
{
    // Same order as kYearFields, so index i names the same field in both; here year counts from 0,
    // while yearField takes it from 1.
    std::array<QString, 3> *const values[] = {&r.yr,       &r.payno,    &r.numpayd, &r.eachpay,
                                              &r.numpaydl, &r.eachpayl, &r.yrpay,   &r.yrgoal};
    return (*values[index])[year];
}

// The entry count of both kYearFields and the array in yearValue; all three must change together
// or the bindings shift.
constexpr int kYearFieldCount = 8;

} // namespace

QList<UnderRow> CatchupTables::under_rows()
{
    return m_connection.read([](SQLite::Database &db) {
        SQLite::Statement query(db, "SELECT catchyr, salary, mAx, contr, under FROM zorunder"
                                    " ORDER BY rowid");
        QList<UnderRow> rows;
        while (query.executeStep())
            rows.append(underOf(query));
        return rows;
    });
}

QString CatchupTables::unreadable_under_text(const QString &file, int row)
{
    return Connection::fileText(file, QStringLiteral("has no number in field under of table "
                                                     "zorunder (row %1); that row is left out "
                                                     "of the total.")
                                          .arg(row));
}

std::optional<UnderRow> CatchupTables::find_under(const QString &catchyr)
{
    return m_connection.read([&](SQLite::Database &db) -> std::optional<UnderRow> {
        SQLite::Statement query(db, "SELECT catchyr, salary, mAx, contr, under FROM zorunder"
                                    " WHERE catchyr = ? ORDER BY rowid LIMIT 1");
        // The key is trimmed first, so " 2020 " finds a row stored as "2020" but not one stored
        // with the spaces.
        query.bind(1, utf8(catchyr.trimmed()));
        if (!query.executeStep()) return std::nullopt;
        return underOf(query);
    });
}

void CatchupTables::add_under(const UnderRow &row)
{
    m_connection.write([&](SQLite::Database &db) {
        SQLite::Statement query(
            db, "INSERT INTO zorunder (catchyr, salary, mAx, contr, under) VALUES (?, ?, ?, ?, ?)");
        bindUnder(query, row);
        query.exec();
    });
}

bool CatchupTables::overwrite_under(const UnderRow &row)
{
    return m_connection.write([&](SQLite::Database &db) {
        // With duplicate keys only the row with the lowest rowid changes; with no matching row
        // nothing changes and false is returned.
        SQLite::Statement query(db, "UPDATE zorunder SET catchyr = ?1, salary = ?2, mAx = ?3,"
                                    " contr = ?4, under = ?5 WHERE rowid ="
                                    " (SELECT min(rowid) FROM zorunder WHERE catchyr = ?6)");
        bindUnder(query, row);
        // ?6 is the trimmed key used for the search, while ?1 stores catchyr exactly as given.
        query.bind(6, utf8(row.catchyr.trimmed()));
        return query.exec() > 0;
    });
}

void CatchupTables::clean_zorunder()
{
    m_connection.write([](SQLite::Database &db) { db.exec("DELETE FROM zorunder"); });
}

void CatchupTables::rebuild_schedule(const QList<ZorSheetRow> &rows)
{
    m_connection.rebuild(
        "zorsheet",
        "INSERT INTO zorsheet (payorder, paydate, payamount, \"Flag\", \"Year\","
        " yeartime, goal) VALUES (?, ?, ?, ?, ?, ?, ?)",
        rows, [](SQLite::Statement &query, const ZorSheetRow &row) {
            query.bind(1, row.payorder);
            // An invalid date is stored as NULL, which schedule() reads back as an invalid QDate.
            if (row.paydate.isValid())
                query.bind(2, utf8(row.paydate.toString(Qt::ISODate)));
            else
                query.bind(2);
            // Throwing inside the binder aborts the rebuild's transaction, so none of the new rows
            // are kept and the old schedule stays.
            if (!std::isfinite(row.payamount))
                throw std::logic_error("A deduction of the schedule is not a finite amount.");
            query.bind(3, utf8(num::format(row.payamount, QStringLiteral("##0.00"))));
            query.bind(4, row.Flag);
            query.bind(5, row.Year);
            query.bind(6, row.yeartime);
            query.bind(7, row.goal);
        });
}

QList<ZorSheetRow> CatchupTables::schedule()
{
    return m_connection.read([](SQLite::Database &db) {
        SQLite::Statement query(db, "SELECT payorder, paydate, payamount, \"Flag\", \"Year\","
                                    " yeartime, goal FROM zorsheet ORDER BY rowid");
        QList<ZorSheetRow> rows;
        while (query.executeStep()) {
            ZorSheetRow row;
            row.payorder = query.getColumn(0).getInt();
            // Only the first ten characters, the yyyy-MM-dd part, are parsed, so a stored time
            // part is ignored.
            row.paydate = QDate::fromString(textOf(query.getColumn(1)).left(10), Qt::ISODate);
            // Every reader takes the amount's numeric value.
            row.payamount = query.getColumn(2).getDouble();
            row.Flag = query.getColumn(3).getInt();
            row.Year = query.getColumn(4).getInt();
            row.yeartime = query.getColumn(5).getInt();
            row.goal = query.getColumn(6).getDouble();
            rows.append(row);
        }
        return rows;
    });
}

void CatchupTables::write_schedule_report(const ZorScheduleReport &row)
{
    // The assignments are paydate, then 3 × 8 year fields, then two totals: 27 parameters, bound
    // below in the same order.
    QStringList assignments{QStringLiteral("paydate = ?")};
    for (int year = 1; year <= 3; ++year)
        for (int i = 0; i < kYearFieldCount; ++i)
            assignments.append(yearField(i, year) + QStringLiteral(" = ?"));
    assignments.append(QStringLiteral("paynototal = ?"));
    assignments.append(QStringLiteral("yrpaytotal = ?"));
    // Only the lowest-rowid record is set; in an empty table the subselect yields NULL and no row
    // changes.
    const std::string sql = utf8(QStringLiteral("UPDATE zorschrpt SET %1"
                                                " WHERE rowid = (SELECT min(rowid) FROM zorschrpt)")
                                     .arg(assignments.join(QStringLiteral(", "))));
    m_connection.write([&](SQLite::Database &db) {
        SQLite::Statement query(db, sql);
        int index = 1;
        query.bind(index++, utf8(row.paydate));
        // A copy, because yearValue hands out non-const references.
        ZorScheduleReport r = row;
        // Years 0 to 2 here are the fields named with 1 to 3 in the SQL.
        for (int year = 0; year < 3; ++year)
            for (int i = 0; i < kYearFieldCount; ++i)
                query.bind(index++, utf8(yearValue(r, i, year)));
        query.bind(index++, utf8(row.paynototal));
        query.bind(index++, utf8(row.yrpaytotal));
        // No changed row means zorschrpt is empty; the DatabaseError thrown here ends the write
        // without a commit.
        if (query.exec() == 0)
            m_connection.failText(QStringLiteral("has no record in table zorschrpt."));
    });
}
