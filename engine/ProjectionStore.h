#pragma once

#include <QList>
#include <array>
#include <optional>

// One year of the projection (table future): per rate of return 1 to 4 the value of the
// deferrals (rt) and of the current balance (rt_c); a rate that is not chosen stays empty.
struct FutureRow {
    int years = 0; // the year number, 1 to N
    std::array<std::optional<double>, 4> rt = {};
    std::array<std::optional<double>, 4> rt_c = {};

    bool operator==(const FutureRow &) const = default;
};

// One year of the catch-up projection (table zorfuture).
struct CatchupFutureRow {
    int years = 0;
    std::array<std::optional<double>, 4> rt = {};
    double yearamt = 0; // running total of the catch-up deductions valued so far

    bool operator==(const CatchupFutureRow &) const = default;
};

// The projection's working tables, which the projection rebuilds together. A failing file (the
// database's DatabaseError) leaves the tables as they were. Rows come back in the order written,
// row k being year k.
class ProjectionStore
{
  public:
    virtual ~ProjectionStore() = default;

    virtual QList<FutureRow> future_rows() = 0;
    virtual QList<CatchupFutureRow> zorfuture_rows() = 0;

    // Replaces the rows of both tables in one step, as a projection makes them together: both
    // or, when the file fails, neither.
    virtual void rebuild_tables(const QList<FutureRow> &future,
                                const QList<CatchupFutureRow> &zorfuture) = 0;
};
