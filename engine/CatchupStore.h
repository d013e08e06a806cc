#pragma once

#include "engine/ZorSchedule.h"

#include <QList>
#include <QString>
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

    // Table zorsheet: replaces every row by `rows`, in one step. The amount is kept as the
    // text "##0.00" and read back as its value.
    virtual void rebuild_schedule(const QList<ZorSheetRow> &rows) = 0;
    // The rows in the order written (ascending pay date).
    virtual QList<ZorSheetRow> schedule() = 0;

    // Table zorschrpt: edits its one record in place (the schedule report reads it).
    virtual void write_schedule_report(const ZorScheduleReport &row) = 0;
};
