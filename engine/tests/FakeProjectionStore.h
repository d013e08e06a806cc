/*
 * Holds the projection tables as public lists for tests. The counters record how many rebuilds
 * went through, so a test can tell which tables were rewritten. With failWrites set, check throws
 * before any list or counter changes.
 */
#pragma once

#include "engine/ProjectionStore.h"

#include <stdexcept>

// The projection tables in memory. `failWrites` makes every rebuild throw, as a failing file
// does, and leave the tables as they were.
class FakeProjectionStore : public ProjectionStore
{
  public:
    QList<FutureRow> future;
    QList<CatchupFutureRow> zorfuture;
    bool failWrites = false;
    // These count only rebuilds that passed check.
    int futureRebuilds = 0;
    int zorfutureRebuilds = 0;

    void rebuild_future(const QList<FutureRow> &rows) override
    {
        check();
        ++futureRebuilds;
        future = rows;
    }

    QList<FutureRow> future_rows() override { return future; }

    void rebuild_zorfuture(const QList<CatchupFutureRow> &rows) override
    {
        check();
        ++zorfutureRebuilds;
        zorfuture = rows;
    }

    QList<CatchupFutureRow> zorfuture_rows() override { return zorfuture; }

    void rebuild_tables(const QList<FutureRow> &futureRows,
                        const QList<CatchupFutureRow> &zorfutureRows) override
    {
        // One check guards both tables, so either both are replaced or neither. Each counter rises
        // once, as two single rebuilds would raise them.
        check();
        ++futureRebuilds;
        ++zorfutureRebuilds;
        future = futureRows;
        zorfuture = zorfutureRows;
    }

  private:
    void check() const
    {
        if (failWrites) throw std::runtime_error("The projection tables cannot be written to.");
    }
};
