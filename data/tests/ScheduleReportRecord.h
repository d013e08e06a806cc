#pragma once

#include "data/Database.h"
#include "engine/ZorSchedule.h"

#include <QString>

// The schedule report's one record (table zorschrpt) as the printed report reads it: through the
// report's own source and by the table's field names, put into the catch-up's row struct.
inline ZorScheduleReport printed_schedule_report(Database &db)
{
    const ReportRecord r = db.report().read_record(QStringLiteral("zorReport"));
    ZorScheduleReport row;
    row.paydate = r.text(QStringLiteral("paydate"));
    for (int y = 0; y < 3; ++y) {
        const auto field = [&](const char *name) {
            return r.text(QString::fromLatin1(name).arg(y + 1));
        };
        row.yr[y] = field("yr%1");
        row.payno[y] = field("payno%1");
        row.numpayd[y] = field("numpayd%1");
        row.numpaydl[y] = field("numpayd%1l");
        row.eachpay[y] = field("eachpay%1");
        row.eachpayl[y] = field("eachpay%1l");
        row.yrpay[y] = field("yrpay%1");
        row.yrgoal[y] = field("yrgoal%1");
    }
    row.paynototal = r.text(QStringLiteral("paynototal"));
    row.yrpaytotal = r.text(QStringLiteral("yrpaytotal"));
    return row;
}
