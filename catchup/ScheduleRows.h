#pragma once

#include "engine/CatchupStore.h"
#include "engine/ZorSchedule.h"

#include <QList>

// The schedule's rows and its report row between the schedule rules and the tables that keep
// them: the table holds each amount as text in the "##0.00" picture, the rules count in cents.
QList<ScheduleRow> table_rows(const QList<ZorSheetRow> &rows);
QList<ZorSheetRow> schedule_rows(const QList<ScheduleRow> &rows);
ScheduleReportRow report_row(const ZorScheduleReport &report);
