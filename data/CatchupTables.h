#pragma once

#include "engine/CatchupStore.h"

class Connection;

// The catch-up planning's working tables in the file: zorunder (the underutilized contributions
// of earlier years), zorsheet (the deduction schedule) and zorschrpt (the schedule report's one
// record). Each write is one transaction: all of it or, when the file fails (DatabaseError),
// nothing.
class CatchupTables : public CatchupStore
{
  public:
    explicit CatchupTables(Connection &connection) : m_connection(connection) {}

    QList<UnderRow> under_rows() override;
    // What the catch-up page tells of a saved year whose underutilized amount is no number and
    // so is left out of the total: row `row` (from 1, in table order, as under_rows() gives
    // them) of `file`, named as the checks at opening name a bad row.
    static QString unreadable_under_text(const QString &file, int row);
    std::optional<UnderRow> find_under(const QString &catchyr) override;
    void add_under(const UnderRow &row) override;
    bool overwrite_under(const UnderRow &row) override;
    void clean_zorunder() override;

    void rebuild_schedule(const QList<ZorSheetRow> &rows) override;
    QList<ZorSheetRow> schedule() override;

    void write_schedule_report(const ZorScheduleReport &row) override;

  private:
    Connection &m_connection;
};
