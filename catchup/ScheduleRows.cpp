/*
 * Converts the schedule between the rules' row types and the table's row types, and flattens the
 * schedule report into one row. Going to the table, each amount becomes text in the "##0.00"
 * picture. Coming back, the text is parsed and rounded to two places, so both directions keep
 * whole cents.
 */
#include "catchup/ScheduleRows.h"

#include "engine/Numbers.h"

QList<ScheduleRow> table_rows(const QList<ZorSheetRow> &rows)
{
    QList<ScheduleRow> out;
    for (const ZorSheetRow &r : rows)
        out << ScheduleRow{
            r.payorder, r.paydate, num::format(r.payamount, QStringLiteral("##0.00")),
            r.Flag,     r.Year,    r.yeartime,
            r.goal};
    return out;
}

QList<ZorSheetRow> schedule_rows(const QList<ScheduleRow> &rows)
{
    QList<ZorSheetRow> out;
    for (const ScheduleRow &r : rows)
        out << ZorSheetRow{r.payorder, r.paydate, num::round_to(num::val(r.payamount), 2),
                           r.flag,     r.year,    r.yeartime,
                           r.goal};
    return out;
}

ScheduleReportRow report_row(const ZorScheduleReport &report)
{
    ScheduleReportRow row;
    row.paydate = report.paydate;
    // The report holds one array per field across three years; each year's values are gathered
    // into one struct here.
    for (size_t n = 0; n < 3; ++n) {
        ScheduleReportYear &y = row.years[n];
        y.yr = report.yr[n];
        y.payno = report.payno[n];
        y.numpayd = report.numpayd[n];
        y.numpaydl = report.numpaydl[n];
        y.eachpay = report.eachpay[n];
        y.eachpayl = report.eachpayl[n];
        y.yrpay = report.yrpay[n];
        y.yrgoal = report.yrgoal[n];
    }
    row.paynototal = report.paynototal;
    row.yrpaytotal = report.yrpaytotal;
    return row;
}
