#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// One saved catch-up year of the underutilized contributions (table zorunder): the texts of the
// page's boxes at the moment of saving.
struct UnderRow {
    QString catchyr; // the year, for example "2001"
    QString salary;  // "##0.00"
    QString mAx;     // the maximum contribution as shown
    QString contr;   // "##0"
    QString under;   // "#,##0"

    bool operator==(const UnderRow &) const = default;
};

// One deduction of the catch-up schedule (table zorsheet).
struct ScheduleRow {
    int payorder = 0;  // number of the deduction within its calendar year, from 1
    QDate paydate;     // pay date of the deduction
    QString payamount; // the amount as text, "##0.00"
    int flag = 0;      // 1 on the cut deduction that ends a year
    int year = 0;      // calendar year of paydate
    int yeartime = 0;  // rows written for the earlier years of the schedule
    double goal = 0;   // that year's 457 limit

    bool operator==(const ScheduleRow &) const = default;
};

// One schedule year of the schedule's report row (fields ending in 1, 2 or 3 of zorschrpt).
struct ScheduleReportYear {
    QString yr;
    QString payno;
    QString numpayd;
    QString numpaydl;
    QString eachpay;
    QString eachpayl;
    QString yrpay;
    QString yrgoal;

    bool operator==(const ScheduleReportYear &) const = default;
};

// The one record of the schedule report (table zorschrpt); every field is text.
struct ScheduleReportRow {
    QString paydate;
    std::array<ScheduleReportYear, 3> years;
    QString paynototal;
    QString yrpaytotal;

    bool operator==(const ScheduleReportRow &) const = default;
};

// The catch-up planning's working tables. A failing file throws (the database's DatabaseError);
// a write then leaves the table as it was.
class CatchupStore
{
  public:
    virtual ~CatchupStore() = default;

    // Table zorunder: the saved years in table order.
    virtual QList<UnderRow> under_rows() = 0;
    // The first row whose catchyr equals the trimmed text (compared as text).
    virtual std::optional<UnderRow> find_under(const QString &catchyr) = 0;
    // Adds a row at the end.
    virtual void add_under(const UnderRow &row) = 0;
    // Replaces the first row whose catchyr equals row.catchyr (trimmed); false when there is none
    // (then nothing is written).
    virtual bool overwrite_under(const UnderRow &row) = 0;
    // Empties the table.
    virtual void clean_zorunder() = 0;

    // Table zorsheet: replaces every row by `rows`, in one step.
    virtual void rebuild_schedule(const QList<ScheduleRow> &rows) = 0;
    // The rows in the order written (ascending pay date).
    virtual QList<ScheduleRow> schedule() = 0;

    // Table zorschrpt: edits its one record in place, and reads it back.
    virtual void write_schedule_report(const ScheduleReportRow &row) = 0;
    virtual ScheduleReportRow schedule_report() = 0;
};
