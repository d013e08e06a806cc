#include "data/RefTables.h"

#include "data/Connection.h"

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace
{

// Where a value lies: " (row 3)"; the one record of the report row (0) needs no number.
QString rowText(int row)
{
    return row > 0 ? QStringLiteral(" (row %1)").arg(row) : QString();
}

// The number in a field; an empty or non-numeric field is a fault of the reference data.
double numberOf(const QString &file, const SQLite::Column &column, const QString &table,
                const QString &field, int row)
{
    const int type = column.getType();
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT)
        Connection::failText(file, QStringLiteral("has no number in field %1 of table %2%3.")
                                       .arg(field, table, rowText(row)));
    const double number = column.getDouble();
    if (!std::isfinite(number))
        Connection::failText(file, QStringLiteral("has no usable number in field %1 of table %2%3.")
                                       .arg(field, table, rowText(row)));
    return number;
}

// An amount of money: a limit, a maximum, an exemption or a tax. Negative ones, and limits too
// large to show, mean nothing to the rules that use them. A tax due at the start of a bracket
// (`bounded` false) has no upper bound: the top bracket reaches far.
double amountOf(const QString &file, const SQLite::Column &column, const QString &table,
                const QString &field, int row, bool bounded = true)
{
    const double amount = numberOf(file, column, table, field, row);
    if (amount < 0 || (bounded && amount > RefTables::kMaxAmount))
        Connection::failText(
            file, QStringLiteral("has the amount %1 in field %2 of table %3%4; it must be %5.")
                      .arg(QString::number(amount, 'g', 17), field, table, rowText(row),
                           bounded ? QStringLiteral("from 0 to %1")
                                         .arg(QString::number(RefTables::kMaxAmount, 'f', 2))
                                   : QStringLiteral("0 or more")));
    return amount;
}

bool sameKey(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void RefTables::load(SQLite::Database &db, const QString &file)
{
    RefTables t;
    t.m_file = file;
    {
        SQLite::Statement query(db, "SELECT commutegoal FROM brannix ORDER BY rowid LIMIT 1");
        if (!query.executeStep())
            Connection::failText(file, QStringLiteral("has no record in table brannix."));
        t.m_commutegoal = amountOf(file, query.getColumn(0), QStringLiteral("brannix"),
                                   QStringLiteral("commutegoal"), 0);
    }
    {
        SQLite::Statement query(
            db, "SELECT goalamount, \"Year\", over50, comment FROM goalflag ORDER BY rowid");
        const QString table = QStringLiteral("goalflag");
        int row = 0;
        while (query.executeStep()) {
            ++row;
            GoalRow goal;
            goal.comment = textOf(query.getColumn(3));
            // The first row gives the maximums and the tax year; the last one the combined
            // maximum; the ones between are read by no rule.
            if (row == 1) {
                goal.goalamount =
                    amountOf(file, query.getColumn(0), table, QStringLiteral("goalamount"), row);
                const double year =
                    numberOf(file, query.getColumn(1), table, QStringLiteral("Year"), row);
                if (year != std::floor(year) || year < 1900 || year > 9999)
                    Connection::failText(file, QStringLiteral("has no usable tax year in field "
                                                              "Year of table goalflag (row 1)."));
                goal.year = static_cast<int>(year);
                goal.over50 =
                    amountOf(file, query.getColumn(2), table, QStringLiteral("over50"), row);
            } else {
                const SQLite::Column amount = query.getColumn(0);
                goal.goalamount = amount.isNull() ? 0 : amount.getDouble();
                goal.year = query.getColumn(1).getInt();
                goal.over50 = query.getColumn(2).getDouble();
            }
            t.m_goals.append(goal);
        }
        if (row < 2)
            Connection::failText(file, QStringLiteral("is incomplete: table goalflag needs at "
                                                      "least two rows."));
        // The last row is read again by row position for its maximum.
        SQLite::Statement last(db, "SELECT goalamount FROM goalflag ORDER BY rowid DESC LIMIT 1");
        last.executeStep();
        t.m_goals.last().goalamount =
            amountOf(file, last.getColumn(0), table, QStringLiteral("goalamount"), row);
    }
    {
        SQLite::Statement query(
            db, "SELECT id, filestatus, deduction, exemption FROM exempt ORDER BY rowid");
        const QString table = QStringLiteral("exempt");
        int row = 0;
        while (query.executeStep()) {
            ++row;
            Exempt e;
            e.id = textOf(query.getColumn(0));
            e.filestatus = textOf(query.getColumn(1));
            e.amounts.deduction =
                amountOf(file, query.getColumn(2), table, QStringLiteral("deduction"), row);
            e.amounts.exemption =
                amountOf(file, query.getColumn(3), table, QStringLiteral("exemption"), row);
            t.m_exempts.append(e);
        }
    }
    {
        SQLite::Statement query(db, "SELECT id, filestatus, low, high, surtax, \"Percent\""
                                    " FROM taxes ORDER BY rowid");
        const QString table = QStringLiteral("taxes");
        int row = 0;
        QHash<QString, double> lastHigh; // per jurisdiction and status
        while (query.executeStep()) {
            ++row;
            Bracket b;
            b.id = textOf(query.getColumn(0));
            b.filestatus = textOf(query.getColumn(1));
            b.row.low = numberOf(file, query.getColumn(2), table, QStringLiteral("low"), row);
            b.row.high = numberOf(file, query.getColumn(3), table, QStringLiteral("high"), row);
            // The tax due at a bracket's start can be large for the top bracket; it is an
            // amount all the same.
            b.row.surtax =
                amountOf(file, query.getColumn(4), table, QStringLiteral("surtax"), row, false);
            b.row.percent =
                numberOf(file, query.getColumn(5), table, QStringLiteral("Percent"), row);
            if (b.row.percent < 0 || b.row.percent > 1)
                Connection::failText(
                    file, QStringLiteral("has the rate %1 in field Percent of table taxes%2; it "
                                         "must be a fraction from 0 to 1.")
                              .arg(QString::number(b.row.percent, 'g', 17), rowText(row)));
            if (b.row.low > b.row.high)
                Connection::failText(file, QStringLiteral("has a bracket whose low is above its "
                                                          "high in table taxes%1.")
                                               .arg(rowText(row)));
            // Brackets of one jurisdiction and status follow each other upwards, neighbours
            // sharing at most their bound.
            const QString key = b.id.toUpper() + QLatin1Char('\n') + b.filestatus.toUpper();
            const auto previous = lastHigh.constFind(key);
            if (previous != lastHigh.cend() && b.row.low < *previous)
                Connection::failText(file, QStringLiteral("has brackets out of order in table "
                                                          "taxes%1: its low lies below the high "
                                                          "of the bracket before it for %2 %3.")
                                               .arg(rowText(row), b.id, b.filestatus));
            lastHigh.insert(key, b.row.high);
            t.m_brackets.append(b);
        }
    }
    {
        SQLite::Statement query(db, "SELECT paycycle, paydate FROM paydate ORDER BY rowid");
        int row = 0;
        while (query.executeStep()) {
            ++row;
            const int cycle = query.getColumn(0).getInt();
            const QDate date = QDate::fromString(textOf(query.getColumn(1)).left(10), Qt::ISODate);
            if (!date.isValid())
                Connection::failText(file, QStringLiteral("has no valid date (YYYY-MM-DD) in "
                                                          "field paydate of table paydate for "
                                                          "pay cycle %1%2.")
                                               .arg(cycle)
                                               .arg(rowText(row)));
            t.m_paydates.append({cycle, date});
        }
    }
    {
        SQLite::Statement query(db, "SELECT \"Rate\", rateid, ratemark FROM rate ORDER BY rowid");
        while (query.executeStep()) {
            RateRow r;
            r.rate = textOf(query.getColumn(0));
            r.rateid = query.getColumn(1).getInt();
            r.ratemark = textOf(query.getColumn(2));
            t.m_rates.append(r);
        }
    }
    t.m_loaded = true;
    *this = std::move(t);
}

void RefTables::clear()
{
    const QString file = m_file;
    *this = RefTables();
    m_file = file;
}

void RefTables::requireLoaded() const
{
    if (!m_loaded) Connection::failText(m_file, QStringLiteral("is not open."));
}

std::optional<ExemptAmounts> RefTables::exempt(const QString &id, const QString &filestatus)
{
    requireLoaded();
    for (const Exempt &e : m_exempts)
        if (sameKey(e.id, id) && sameKey(e.filestatus, filestatus)) return e.amounts;
    return std::nullopt;
}

std::optional<TaxBracket> RefTables::bracket(const QString &id, const QString &filestatus,
                                             double amount)
{
    requireLoaded();
    // The amount is matched as it reads in 15 significant digits, so that a residue of the
    // arithmetic just past a bound (20000.000000000004) still finds its bracket.
    const double a = QString::number(amount, 'g', 15).toDouble();
    for (const Bracket &b : m_brackets)
        if (sameKey(b.id, id) && sameKey(b.filestatus, filestatus) && b.row.low <= a &&
            a <= b.row.high)
            return b.row;
    return std::nullopt;
}

std::optional<QDate> RefTables::paydate(int paycycle)
{
    requireLoaded();
    for (const auto &[cycle, date] : m_paydates)
        if (cycle == paycycle) return date;
    return std::nullopt;
}

QList<RateRow> RefTables::rates()
{
    requireLoaded();
    return m_rates;
}

QList<GoalRow> RefTables::goals()
{
    requireLoaded();
    return m_goals;
}
