#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <array>

// The catch-up deduction schedule: one row per pay date, year by year, each year within its
// 457 limit (get_yearlimit), over the catch-up years left before retirement.

// One deduction of the schedule, as table zorsheet keeps it.
struct ZorSheetRow {
    int payorder = 0;     // number of the deduction within its calendar year, from 1
    QDate paydate;        // pay date of the deduction
    double payamount = 0; // the amount, in whole cents
    int Flag = 0;         // 1 on the adjusted deduction that ends a year
    int Year = 0;         // calendar year of paydate
    int yeartime = 0;     // rows of the earlier years of the same schedule
    double goal = 0;      // the year's 457 limit
};

// The schedule years and the retirement check of the schedule worksheet.
struct ZorYears {
    int retireyr = 0;  // birth year + retirement age
    int firstYear = 0; // year of the first deduction
    int yrslost = 0;   // years of the three lost to retirement: 3, 2, 1 or 0
    QString message;   // the retirement message, when retirement falls in those years
    std::array<QString, 3> lblzoryear; // the years shown, or empty
};

// "Your retirement year is in 2012. You may not use ZOR in the same year in which you retire."
// (the message of chk_lock; the years it loses are get_threeyear's yrslost)
QString chk_lock_message(int retireyr);

// The years of the schedule from the first deduction date: the first year and the ones after
// it up to the last catch-up year (zorstartyr + 2, or the year before retirement), three at
// most.
ZorYears get_threeyear(int birthYear, int retireage, const QDate &zorstartdate, int zorstartyr);

struct ZorScheduleInput {
    QDate zorstartdate;    // first deduction date, on the pay cycle
    double zorperamt = 0;  // amount per pay period (rounded to cents for each deduction)
    double zorcontrib = 0; // total to place
    int zorstartyr = 0;    // first year of the three-year window
    int retireyr = 0;      // no deduction in or after this year
    int nperiods = 0;      // pay cycle
};

struct ZorSchedule {
    QList<ZorSheetRow> rows;
    double placed = 0;   // the rows added up
    double unplaced = 0; // what the yearly limits and the pay dates left could not take
    // The year whose limit could not take what rounding the amount per pay period to cents
    // left over (the schedule ends there); 0 when nothing is left for that reason.
    int roundingYear = 0;
};

// Lays the deductions out: every pay date of a year takes the amount per pay period until the
// year's limit or the total is reached; the deduction that would pass either is cut to the
// smaller remainder, flagged, and ends the year. Deductions go on at the regular amount while
// something remains and pay dates remain; a remainder that comes only from rounding the amount
// per pay period down to cents (less than a cent per deduction made) is added to the deduction
// it follows, flagged, when that year's limit takes it, and else ends the schedule there
// (roundingYear).
// Nothing is laid out for a cycle without a pay-date step. Each year is laid out as add_sheet
// does; no deduction of 0.00 is ever made, so nothing is left for clean_zero to remove.
ZorSchedule add_zorsheet(const ZorScheduleInput &in);

// "Your ZOR total is limited to $7,000.00 by the yearly limits and the pay dates left."
QString zor_placed_message(double placed);
// "Your ZOR total is limited to $24,500.00: what rounding the amount per pay period to whole
// cents leaves would pass the 2026 limit."
QString zor_rounding_message(double placed, int year);

// The schedule by year, as the worksheet sums it up.
struct ZorYearSummary {
    int dedyear = 0;
    int dedcount = 0;    // deductions of the year
    int dednum = 0;      // deductions at the regular amount (the first and unflagged ones)
    double dedamt = 0;   // amount of the first deduction
    int cutnum = 0;      // payorder of the flagged deduction, 0 when none
    double cutamt = 0;   // its amount
    double dedtotal = 0; // the year's total
};
struct ZorSummary {
    std::array<ZorYearSummary, 3> years;
    int totalCount = 0;
    double grandTotal = 0;
};
ZorSummary get_zorlabel(const QList<ZorSheetRow> &rows, const QDate &zorstartdate);

// The worksheet's grid texts: per year the count, the numbers and amount of the regular
// deductions, the number and amount of an adjusted last one (index 3 to 5), the year's total;
// then the totals.
struct ZorSummaryLabels {
    std::array<QString, 4> lblnumber; // [3]: the total count
    std::array<QString, 6> lbltimes;
    std::array<QString, 6> lblamount;
    std::array<QString, 4> lbltotal; // [3]: the grand total
};
ZorSummaryLabels zor_summary_labels(const ZorSummary &summary);

// The limits note beside the grid: for each year shown, its year and its limit ("$15,000").
struct ZorLimitNote {
    std::array<bool, 3> shown{};
    std::array<QString, 3> year;
    std::array<QString, 3> limit;
    std::array<double, 3> yrlimit{}; // whole dollars
};
ZorLimitNote zor_limit_note(const std::array<QString, 3> &lblzoryear);

// The schedule fields of the report row: yr1goal, yr1, yr2goal, yr2, yr3goal, yr3 ("0" for a
// year not shown).
QList<QPair<QString, QVariant>> add_zornote(const std::array<QString, 3> &lblzoryear);

// The one row of the printed schedule (table zorschrpt), by schedule year.
struct ZorScheduleReport {
    QString paydate; // first deduction date, or today, as m/d/yyyy
    std::array<QString, 3> yr, payno, numpayd, numpaydl, eachpay, eachpayl, yrpay, yrgoal;
    QString paynototal;
    QString yrpaytotal;
};
ZorScheduleReport add_RptSheet(const QList<ZorSheetRow> &rows, const QDate &today);
