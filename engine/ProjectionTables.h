#pragma once

#include "engine/ProjectionStore.h"
#include "engine/RefData.h"
#include "engine/ZorSchedule.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// The projection tables, year by year until retirement, at each chosen rate of return:
// `future` (the regular deferrals and the existing balance, rounded to cents) and `zorfuture`
// (the catch-up contributions of the schedule). Computed here from plain values; the store
// writes them. A rate that is not chosen leaves its columns empty.
namespace projection
{

struct ProjectionInput {
    std::array<QString, RateRow::kCount> rates; // rate texts of the rates of ids 1 to 4
    std::array<bool, RateRow::kCount> chosen{}; // rate k is chosen (or ALL is)
    double nowtotamt = 0;                       // total deferral per pay period
    double curbal = 0;                          // current account balance
    int curage = 0;
    int retireage = 0;
    int nperiods = 0;
    double zorcontrib = 0;             // catch-up total; 0 when no schedule was made
    QDate zorstartdate;                // first catch-up deduction date
    QList<ZorSheetRow> zorsheet;       // the schedule, in pay-date order
    std::optional<QDate> cyclePaydate; // a known pay date of the user's cycle (table paydate)
    QDate today;
};

struct Projection {
    QList<FutureRow> future;
    // Whether a catch-up total exists.
    bool catchup = false;
    // The catch-up rows: none without a catch-up total or without a deduction in the schedule.
    // Every rebuild replaces the catch-up table with them, so that rows of an earlier schedule
    // are never shown as this projection's.
    QList<CatchupFutureRow> zorfuture;
    std::optional<QString> ratelist;  // new `ratelist` (only for a horizon of 0 years)
    std::optional<QDate> basepaydate; // new `basepaydate` (the cycle's known pay date)
};

// The rates of ids 1 to 4 in id order, whatever order the table stores them in: the one list
// that column k of the projection tables, the rate boxes and every caption of a rate follow.
// An id the table lacks gives an empty row there; ids outside 1 to 4 are not projected.
std::array<RateRow, RateRow::kCount> rates_by_id(const QList<RateRow> &rows);

// Builds both tables (`new_table`). The horizon is retireage − curage years.
Projection new_table(const ProjectionInput &in);

// A rate text read as a number: its leading numeric part, 0 when it has none.
double rate_value(const QString &rateText);

// The catch-up value at the end of one window [start, end] (`get_zorfv`), from the value
// `value` at its start: each calendar-year part of the window (one part for a window that
// starts on 1 January) grows the carried value by its days and adds its regular deductions as
// an annuity ending on the last of them, grown to the part's end, and its cut deduction the
// same way. `paid` grows by the deductions valued. A schedule with nothing on or after `start`
// leaves the value unchanged.
double get_zorfv(double value, const QDate &start, const QDate &end,
                 const QList<ZorSheetRow> &zorsheet, double zorrate, double dayrate, double *paid);

} // namespace projection
