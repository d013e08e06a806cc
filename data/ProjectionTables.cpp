/*
 * Reads and rewrites the projection's future and zorfuture tables through the shared Connection.
 * Reads walk the rows in rowid order, trim each year text back to a number, and turn a NULL rate
 * value into an empty optional. A rebuild passes each list to Connection::refill with its insert
 * statement and a binder that maps a row's fields to the statement's parameters.
 */
#include "data/ProjectionTables.h"

#include "data/Connection.h"

#include <SQLiteCpp/Statement.h>

#include <cmath>
#include <stdexcept>

namespace
{

// The year number as the projection pages write it: a blank in the place of the sign, then the
// digits.
std::string yearText(int year)
{
    // For example, 3 becomes " 3", and yearOf trims it back to 3.
    return QStringLiteral(" %1").arg(year).toStdString();
}

int yearOf(const SQLite::Column &column)
{
    // A NULL year reads as 0, and so does a year text that is not a number, since toInt() then
    // returns 0.
    return column.isNull() ? 0 : QString::fromUtf8(column.getText()).trimmed().toInt();
}

void bindValue(SQLite::Statement &query, int index, const std::optional<double> &value)
{
    if (!value) {
        // Binding an index without a value stores NULL, which reads back as an empty optional.
        query.bind(index);
        return;
    }
    // A NaN or infinity throws before the value is bound, so it never reaches the file.
    if (!std::isfinite(*value))
        throw std::logic_error("A projection value is not a finite number.");
    query.bind(index, *value);
}

std::optional<double> valueOf(const SQLite::Column &column)
{
    if (column.isNull()) return std::nullopt;
    return column.getDouble();
}

const char *const kInsertFuture =
    "INSERT INTO future (years, rt1, rt1_c, rt2, rt2_c, rt3, rt3_c, rt4, rt4_c)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";

void bindFuture(SQLite::Statement &query, const FutureRow &row)
{
    query.bind(1, yearText(row.years));
    // Rate k fills parameters 2+2k and 3+2k. For example, k=0 binds rt1 and rt1_c to 2 and 3, and
    // k=3 binds rt4 and rt4_c to 8 and 9.
    for (int k = 0; k < 4; ++k) {
        bindValue(query, 2 + 2 * k, row.rt[k]);
        bindValue(query, 3 + 2 * k, row.rt_c[k]);
    }
}

const char *const kInsertZorfuture =
    "INSERT INTO zorfuture (years, rt1, rt2, rt3, rt4, yearamt) VALUES (?, ?, ?, ?, ?, ?)";

void bindZorfuture(SQLite::Statement &query, const CatchupFutureRow &row)
{
    query.bind(1, yearText(row.years));
    for (int k = 0; k < 4; ++k)
        bindValue(query, 2 + k, row.rt[k]);
    bindValue(query, 6, row.yearamt);
}

} // namespace

QList<FutureRow> ProjectionTables::future_rows()
{
    return m_connection.read([](SQLite::Database &db) {
        SQLite::Statement query(db, "SELECT years, rt1, rt1_c, rt2, rt2_c, rt3, rt3_c, rt4, rt4_c"
                                    " FROM future ORDER BY rowid");
        QList<FutureRow> rows;
        while (query.executeStep()) {
            FutureRow row;
            row.years = yearOf(query.getColumn(0));
            for (int k = 0; k < 4; ++k) {
                row.rt[k] = valueOf(query.getColumn(1 + 2 * k));
                row.rt_c[k] = valueOf(query.getColumn(2 + 2 * k));
            }
            rows.append(row);
        }
        return rows;
    });
}

QList<CatchupFutureRow> ProjectionTables::zorfuture_rows()
{
    return m_connection.read([](SQLite::Database &db) {
        SQLite::Statement query(db, "SELECT years, rt1, rt2, rt3, rt4, yearamt FROM zorfuture"
                                    " ORDER BY rowid");
        QList<CatchupFutureRow> rows;
        while (query.executeStep()) {
            CatchupFutureRow row;
            row.years = yearOf(query.getColumn(0));
            for (int k = 0; k < 4; ++k)
                row.rt[k] = valueOf(query.getColumn(1 + k));
            // A NULL yearamt reads as 0, while a NULL rate value stays empty.
            row.yearamt = valueOf(query.getColumn(5)).value_or(0);
            rows.append(row);
        }
        return rows;
    });
}

void ProjectionTables::rebuild_tables(const QList<FutureRow> &future,
                                      const QList<CatchupFutureRow> &zorfuture)
{
    m_connection.write([&](SQLite::Database &db) {
        // Both tables are refilled inside the same write call.
        Connection::refill(db, "future", kInsertFuture, future, bindFuture);
        Connection::refill(db, "zorfuture", kInsertZorfuture, zorfuture, bindZorfuture);
    });
}
