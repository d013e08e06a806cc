#pragma once

#include "engine/RefData.h"

#include <QHash>
#include <QList>
#include <QString>

namespace SQLite
{
class Database;
}

// The reference tables of the file (exempt, taxes, paydate, rate, goalflag and the commuter
// limit of the report row), read whole when the file is opened and checked then: they are
// small and never change while the program runs, so a lookup costs no SQL and cannot fail in
// the middle of a computation. A value the program cannot use is refused at load, naming the
// table, field and row: so are a missing exemption or bracket row for a jurisdiction and
// filing status, brackets that leave incomes uncovered or hold some twice, a rate outside
// RateRow's range or not one per id 1 to 4, maximums that contradict each other, and a pay date
// missing for a pay cycle or unusable by the planners.
class RefTables : public RefData
{
  public:
    // The largest amount a limit, maximum or exemption of the tables may hold: what the
    // program's money fields can show whole.
    static constexpr double kMaxAmount = 9999999.99;
    // The incomes the brackets of each jurisdiction and filing status must cover, one after
    // the other: far beyond any taxable pay the entries allow, and below zero too (deductions
    // larger than the pay).
    static constexpr double kLowestIncome = -1e15;
    static constexpr double kHighestIncome = 1e15;

    // Reads and checks every reference table; throws DatabaseError naming the file, table,
    // field and row (by its rowid, as SQLite tools show it) of the first value that cannot be
    // used. On failure nothing changes. Brackets that leave incomes uncovered are told with
    // what the user can do and, at the first reading (the program cannot start without the
    // tables), that the program closes.
    void load(SQLite::Database &db, const QString &file);
    // Forgets the tables (the file was closed): lookups then throw DatabaseError.
    void clear();
    bool loaded() const { return m_loaded; }

    double commutegoal() const { return m_commutegoal; }

    // RefData. Keys match without regard to case; no matching row gives nullopt.
    std::optional<ExemptAmounts> exempt(const QString &id, const QString &filestatus) override;
    std::optional<TaxBracket> bracket(const QString &id, const QString &filestatus,
                                      double amount) override;
    std::optional<QDate> paydate(int paycycle) override;
    QList<RateRow> rates() override;
    QList<GoalRow> goals() override;

  private:
    struct Exempt {
        QString id;
        QString filestatus;
        ExemptAmounts amounts;
    };
    struct Bracket {
        QString id;
        QString filestatus;
        TaxBracket row;
        qint64 rowid = 0; // for the messages: the number the file itself gives the row
    };

    // The readers of load(), one per table, each refusing the first value it cannot use.
    void readCommuteGoal(SQLite::Database &db);
    void readGoals(SQLite::Database &db);
    void readExempts(SQLite::Database &db);
    void readBrackets(SQLite::Database &db);
    void readPayDates(SQLite::Database &db);
    void readRates(SQLite::Database &db);
    // The checks of the brackets: `next` starts where `before` (the one before it of the same
    // jurisdiction and status) ends; every jurisdiction and status looked up has its rows, and
    // its brackets reach from kLowestIncome to kHighestIncome.
    void checkJoin(const Bracket &before, const Bracket &next) const;
    void checkEveryKey() const;
    // What the user can do about brackets that leave incomes uncovered, said last.
    QString gapWayOut() const;

    void requireLoaded() const;

    QString m_file;
    bool m_loaded = false;
    bool m_starting = false; // read as the program starts: a refused file closes it
    double m_commutegoal = 0;
    QList<Exempt> m_exempts;   // table order
    QList<Bracket> m_brackets; // table order
    QList<QPair<int, QDate>> m_paydates;
    QList<RateRow> m_rates;
    QList<GoalRow> m_goals;
};
