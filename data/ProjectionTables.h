#pragma once

#include "engine/ProjectionStore.h"

class Connection;

// The projection's working tables in the file: future (the deferrals and the balance by year at
// each rate) and zorfuture (the catch-up contributions by year). A rebuild empties both tables
// and writes the rows in one transaction: all of them or, when the file fails
// (DatabaseError), none, the old rows kept. The year number is stored as the text " 1", " 2", ...;
// a value of a rate that is not chosen stays empty.
class ProjectionTables : public ProjectionStore
{
  public:
    explicit ProjectionTables(Connection &connection) : m_connection(connection) {}

    QList<FutureRow> future_rows() override;
    QList<CatchupFutureRow> zorfuture_rows() override;

    void rebuild_tables(const QList<FutureRow> &future,
                        const QList<CatchupFutureRow> &zorfuture) override;

  private:
    Connection &m_connection;
};
