#include "projection/ProjectionRows.h"

#include "data/Database.h"
#include "engine/Numbers.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <cmath>

namespace
{

std::optional<double> number(SQLite::Statement &query, int column)
{
    const SQLite::Column c = query.getColumn(column);
    if (c.isNull()) return std::nullopt;
    if (c.isText()) return num::val(QString::fromStdString(c.getString()));
    const double d = c.getDouble();
    return std::isfinite(d) ? d : 0;
}

QString yearsText(SQLite::Statement &query)
{
    const SQLite::Column c = query.getColumn(0);
    if (c.isText()) return QString::fromStdString(c.getString());
    return projection::year_text(int(c.getInt()));
}

[[noreturn]] void fail(Database &db, const char *table, const std::exception &e)
{
    throw DatabaseError(QStringLiteral("%1: table %2 cannot be read (%3).")
                            .arg(db.path(), QString::fromLatin1(table), QString::fromUtf8(e.what()))
                            .toStdString());
}

} // namespace

QList<projection::FutureRow> read_future_rows(Database &db)
{
    QList<projection::FutureRow> rows;
    try {
        SQLite::Statement query(db.sql(), "SELECT years, rt1, rt1_c, rt2, rt2_c, rt3, rt3_c, rt4, "
                                          "rt4_c FROM future ORDER BY rowid");
        while (query.executeStep()) {
            projection::FutureRow row;
            row.years = yearsText(query);
            for (int k = 0; k < projection::rateCount; ++k) {
                row.rt[k] = number(query, 1 + 2 * k);
                row.rt_c[k] = number(query, 2 + 2 * k);
            }
            rows << row;
        }
    } catch (const SQLite::Exception &e) {
        fail(db, "future", e);
    }
    return rows;
}

QList<projection::ZorFutureRow> read_zorfuture_rows(Database &db)
{
    QList<projection::ZorFutureRow> rows;
    try {
        SQLite::Statement query(db.sql(), "SELECT years, rt1, rt2, rt3, rt4, yearamt FROM "
                                          "zorfuture ORDER BY rowid");
        while (query.executeStep()) {
            projection::ZorFutureRow row;
            row.years = yearsText(query);
            for (int k = 0; k < projection::rateCount; ++k)
                row.rt[k] = number(query, 1 + k);
            row.yearamt = number(query, 5).value_or(0);
            rows << row;
        }
    } catch (const SQLite::Exception &e) {
        fail(db, "zorfuture", e);
    }
    return rows;
}
