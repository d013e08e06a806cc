#include "projection/ProjectionRows.h"

#include "data/Database.h"

// The store keeps the year as its number; the pages list it as the tables' year text.

QList<projection::FutureRow> read_future_rows(Database &db)
{
    QList<projection::FutureRow> rows;
    for (const FutureRow &stored : db.projection().future_rows()) {
        projection::FutureRow row;
        row.years = projection::year_text(stored.years);
        row.rt = stored.rt;
        row.rt_c = stored.rt_c;
        rows << row;
    }
    return rows;
}

QList<projection::ZorFutureRow> read_zorfuture_rows(Database &db)
{
    QList<projection::ZorFutureRow> rows;
    for (const CatchupFutureRow &stored : db.projection().zorfuture_rows()) {
        projection::ZorFutureRow row;
        row.years = projection::year_text(stored.years);
        row.rt = stored.rt;
        row.yearamt = stored.yearamt;
        rows << row;
    }
    return rows;
}
