/*
 * Holds the catch-up tables as public lists for tests: reads hand them back. Every write calls
 * check first, so with failWrites set it throws before touching any list.
 */
#pragma once

#include "engine/CatchupStore.h"

#include <stdexcept>

// The catch-up tables in memory. `failWrites` makes every write throw, as a failing file does,
// and leave the tables as they were.
class FakeCatchupStore : public CatchupStore
{
  public:
    QList<UnderRow> under;
    QList<ZorSheetRow> sheet;
    ZorScheduleReport report;
    bool failWrites = false;

    QList<UnderRow> under_rows() override { return under; }

    std::optional<UnderRow> find_under(const QString &catchyr) override
    {
        // The key is trimmed but the stored years are compared as they are; the first matching row
        // is returned.
        for (const UnderRow &row : under)
            if (row.catchyr == catchyr.trimmed()) return row;
        return std::nullopt;
    }

    void add_under(const UnderRow &row) override
    {
        check();
        under.append(row);
    }

    bool overwrite_under(const UnderRow &row) override
    {
        check();
        // Replaces only the first row of that year and returns true. With none it returns false
        // and appends nothing.
        for (UnderRow &old : under)
            if (old.catchyr == row.catchyr.trimmed()) {
                old = row;
                return true;
            }
        return false;
    }

    void clean_zorunder() override
    {
        check();
        under.clear();
    }

    void rebuild_schedule(const QList<ZorSheetRow> &rows) override
    {
        check();
        // The whole schedule is replaced, never merged.
        sheet = rows;
    }

    QList<ZorSheetRow> schedule() override { return sheet; }

    void write_schedule_report(const ZorScheduleReport &row) override
    {
        check();
        report = row;
    }

    ZorScheduleReport schedule_report() override { return report; }

  private:
    void check() const
    {
        if (failWrites) throw std::runtime_error("The catch-up tables cannot be written to.");
    }
};
