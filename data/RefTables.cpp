#include "data/RefTables.h"

#include "data/Connection.h"

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// Where a value lies: " (row 3)", the row's rowid, the number an SQLite tool shows for it
// (`select rowid, * from taxes`), which a deleted row before it does not change; the one
// record of the report row (0) needs no number.
QString rowText(qint64 rowid)
{
    return rowid > 0 ? QStringLiteral(" (row %1)").arg(rowid) : QString();
}

// The number in a field; an empty or non-numeric field is a fault of the reference data.
double numberOf(const QString &file, const SQLite::Column &column, const QString &table,
                const QString &field, qint64 row)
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
                const QString &field, qint64 row, bool bounded = true)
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

// The jurisdictions and filing statuses the tax lookups ask for: each pair needs its rows.
const QStringList kTaxIds{QStringLiteral("FED"), QStringLiteral("QV"), QStringLiteral("QVL")};
const QStringList kFileStatuses{QStringLiteral("S"), QStringLiteral("M")};

// The pay cycles the planners step pay dates for; each needs one real pay date.
const QList<int> kPayCycles{24, 26, 27, 52, 53};
// Stepping from a base date before this year to today would take the planners a long walk
// through dates nobody pays on.
constexpr int kFirstPayYear = 1900;

// An income as the messages about brackets write it: 8500, 123456.789, 1e+15.
QString incomeText(double income)
{
    return QString::number(income, 'g', 15);
}

// What the brackets of a tax id and filing status must do, said after each fault of theirs.
QString coverageRule()
{
    return QStringLiteral("the brackets of each tax id and filing status must cover every "
                          "income from %1 to %2 without a gap or an overlap, each starting "
                          "where the one before it ends.")
        .arg(incomeText(RefTables::kLowestIncome), incomeText(RefTables::kHighestIncome));
}

QString cycleList()
{
    return QStringLiteral("24, 26, 27, 52 and 53");
}

QString rateRange()
{
    return QStringLiteral("a percent number from %1 to %2, such as 6 or 6.5")
        .arg(RateRow::kLowest)
        .arg(RateRow::kHighest);
}

// A rate is shown as it is written and read as the number it begins with, so only a plain
// decimal number (blanks around it aside) reads the same both ways: "4,5" would be taken as 4.
void checkRate(const QString &file, const QString &text, qint64 row)
{
    static const QRegularExpression plain(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        Connection::failText(file, QStringLiteral("has no rate in field Rate of table rate%1; "
                                                  "it must be %2.")
                                       .arg(rowText(row), rateRange()));
    bool isNumber = false;
    const double rate = trimmed.toDouble(&isNumber); // C locale: the period is the point
    const bool inRange =
        isNumber && std::isfinite(rate) && rate >= RateRow::kLowest && rate <= RateRow::kHighest;
    if (!plain.match(trimmed).hasMatch() || !inRange)
        Connection::failText(file, QStringLiteral("has the rate \"%1\" in field Rate of table "
                                                  "rate%2; it must be %3.")
                                       .arg(trimmed, rowText(row), rateRange()));
}

// The maximums of goalflag must agree with each other: the one at 50 and over adds to the one
// below 50, and two plans together are allowed at least what one is. A maximum of 0 would
// refuse every contribution.
void checkMaximums(const QString &file, const GoalRow &first, qint64 firstRow, double combined,
                   qint64 lastRow)
{
    const auto amount = [](double a) { return QString::number(a, 'g', 15); };
    if (first.goalamount <= 0)
        Connection::failText(file, QStringLiteral("has the amount %1 in field goalamount of "
                                                  "table goalflag%2; the yearly maximum "
                                                  "below age 50 must be more than 0.")
                                       .arg(amount(first.goalamount), rowText(firstRow)));
    if (first.over50 < first.goalamount)
        Connection::failText(
            file, QStringLiteral("has the amount %1 in field over50 of table "
                                 "goalflag%2; the yearly maximum at 50 and "
                                 "over must be at least the %3 below age 50 in "
                                 "field goalamount.")
                      .arg(amount(first.over50), rowText(firstRow), amount(first.goalamount)));
    if (combined < first.goalamount)
        Connection::failText(file, QStringLiteral("has the amount %1 in field goalamount of "
                                                  "table goalflag (row %2); the combined maximum "
                                                  "of two plans must be at least the %3 of one "
                                                  "plan in row %4.")
                                       .arg(amount(combined))
                                       .arg(lastRow)
                                       .arg(amount(first.goalamount))
                                       .arg(firstRow));
}

} // namespace

void RefTables::load(SQLite::Database &db, const QString &file)
{
    RefTables t;
    t.m_file = file;
    // Read again after a report, a refused file leaves the tables read before in use.
    t.m_starting = !m_loaded;
    t.readCommuteGoal(db);
    t.readGoals(db);
    t.readExempts(db);
    t.readBrackets(db);
    t.checkEveryKey();
    t.readPayDates(db);
    t.readRates(db);
    t.m_loaded = true;
    *this = std::move(t);
}

void RefTables::readCommuteGoal(SQLite::Database &db)
{
    SQLite::Statement query(db, "SELECT commutegoal FROM brannix ORDER BY rowid LIMIT 1");
    if (!query.executeStep())
        Connection::failText(m_file, QStringLiteral("has no record in table brannix."));
    m_commutegoal = amountOf(m_file, query.getColumn(0), QStringLiteral("brannix"),
                             QStringLiteral("commutegoal"), 0);
}

void RefTables::readGoals(SQLite::Database &db)
{
    const QString &file = m_file;
    SQLite::Statement query(
        db, "SELECT goalamount, \"Year\", over50, comment, rowid FROM goalflag ORDER BY rowid");
    const QString table = QStringLiteral("goalflag");
    int count = 0;
    qint64 firstRow = 0;
    while (query.executeStep()) {
        ++count;
        const qint64 row = query.getColumn(4).getInt64();
        GoalRow goal;
        goal.comment = textOf(query.getColumn(3));
        // The first row gives the maximums and the tax year; the last one the combined
        // maximum; the ones between are read by no rule.
        if (count == 1) {
            firstRow = row;
            goal.goalamount =
                amountOf(file, query.getColumn(0), table, QStringLiteral("goalamount"), row);
            const double year =
                numberOf(file, query.getColumn(1), table, QStringLiteral("Year"), row);
            if (year != std::floor(year) || year < 1900 || year > 9999)
                Connection::failText(file, QStringLiteral("has no usable tax year in field "
                                                          "Year of table goalflag%1.")
                                               .arg(rowText(row)));
            goal.year = static_cast<int>(year);
            goal.over50 = amountOf(file, query.getColumn(2), table, QStringLiteral("over50"), row);
        } else {
            const SQLite::Column amount = query.getColumn(0);
            goal.goalamount = amount.isNull() ? 0 : amount.getDouble();
            goal.year = query.getColumn(1).getInt();
            goal.over50 = query.getColumn(2).getDouble();
        }
        m_goals.append(goal);
    }
    if (count < 2)
        Connection::failText(file, QStringLiteral("is incomplete: table goalflag needs at "
                                                  "least two rows."));
    // The last row is read again by row position for its maximum.
    SQLite::Statement last(db,
                           "SELECT goalamount, rowid FROM goalflag ORDER BY rowid DESC LIMIT 1");
    last.executeStep();
    const qint64 lastRow = last.getColumn(1).getInt64();
    m_goals.last().goalamount =
        amountOf(file, last.getColumn(0), table, QStringLiteral("goalamount"), lastRow);
    checkMaximums(file, m_goals.first(), firstRow, m_goals.last().goalamount, lastRow);
}

void RefTables::readExempts(SQLite::Database &db)
{
    SQLite::Statement query(
        db, "SELECT id, filestatus, deduction, exemption, rowid FROM exempt ORDER BY rowid");
    const QString table = QStringLiteral("exempt");
    while (query.executeStep()) {
        const qint64 row = query.getColumn(4).getInt64();
        Exempt e;
        e.id = textOf(query.getColumn(0));
        e.filestatus = textOf(query.getColumn(1));
        e.amounts.deduction =
            amountOf(m_file, query.getColumn(2), table, QStringLiteral("deduction"), row);
        e.amounts.exemption =
            amountOf(m_file, query.getColumn(3), table, QStringLiteral("exemption"), row);
        m_exempts.append(e);
    }
}

void RefTables::readBrackets(SQLite::Database &db)
{
    const QString &file = m_file;
    SQLite::Statement query(db, "SELECT id, filestatus, low, high, surtax, \"Percent\", rowid"
                                " FROM taxes ORDER BY rowid");
    const QString table = QStringLiteral("taxes");
    QHash<QString, Bracket> before; // per jurisdiction and status: the last bracket read
    while (query.executeStep()) {
        const qint64 row = query.getColumn(6).getInt64();
        Bracket b;
        b.id = textOf(query.getColumn(0));
        b.filestatus = textOf(query.getColumn(1));
        b.rowid = row;
        b.row.low = numberOf(file, query.getColumn(2), table, QStringLiteral("low"), row);
        b.row.high = numberOf(file, query.getColumn(3), table, QStringLiteral("high"), row);
        // The tax due at a bracket's start can be large for the top bracket; it is an
        // amount all the same.
        b.row.surtax =
            amountOf(file, query.getColumn(4), table, QStringLiteral("surtax"), row, false);
        b.row.percent = numberOf(file, query.getColumn(5), table, QStringLiteral("Percent"), row);
        if (b.row.percent < 0 || b.row.percent > 1)
            Connection::failText(
                file, QStringLiteral("has the rate %1 in field Percent of table taxes%2; it "
                                     "must be a fraction from 0 to 1.")
                          .arg(QString::number(b.row.percent, 'g', 17), rowText(row)));
        if (b.row.low > b.row.high)
            Connection::failText(file, QStringLiteral("has a bracket whose low is above its "
                                                      "high in table taxes%1.")
                                           .arg(rowText(row)));
        const QString key = b.id.toUpper() + QLatin1Char('\n') + b.filestatus.toUpper();
        const auto previous = before.constFind(key);
        if (previous != before.cend()) checkJoin(*previous, b);
        before.insert(key, b);
        m_brackets.append(b);
    }
}

QString RefTables::gapWayOut() const
{
    const QString wayOut =
        QStringLiteral(" Restore the rows as they were, or delete the file and build Ormell "
                       "again to get the tables it comes with.");
    return m_starting ? wayOut + QStringLiteral(" Ormell closes now.") : wayOut;
}

// Brackets of one jurisdiction and status follow each other upwards, each starting where the
// one before it ends: the bound they share belongs to the one before (the first match in table
// order), and every income between them finds exactly one bracket.
void RefTables::checkJoin(const Bracket &before, const Bracket &next) const
{
    const TaxBracket &a = before.row;
    const TaxBracket &b = next.row;
    const QString rows = QStringLiteral("rows %1 and %2").arg(before.rowid).arg(next.rowid);
    if (b.low < a.high && b.high <= a.low)
        Connection::failText(m_file, QStringLiteral("has brackets out of order in table "
                                                    "taxes%1: its low lies below the high "
                                                    "of the bracket before it for %2 %3.")
                                         .arg(rowText(next.rowid), next.id, next.filestatus));
    if (b.low < a.high)
        Connection::failText(
            m_file, QStringLiteral("has two brackets for %1 %2 in table taxes "
                                   "(%3) that both hold the incomes from %4 to "
                                   "%5; %6")
                        .arg(next.id, next.filestatus, rows, incomeText(std::max(a.low, b.low)),
                             incomeText(std::min(a.high, b.high)), coverageRule()));
    if (b.low > a.high)
        Connection::failText(m_file,
                             QStringLiteral("has brackets for %1 %2 in table taxes that "
                                            "leave the incomes between %3 and %4 "
                                            "uncovered (%5); %6%7")
                                 .arg(next.id, next.filestatus, incomeText(a.high),
                                      incomeText(b.low), rows, coverageRule(), gapWayOut()));
}

// Every jurisdiction and filing status the lookups ask for has its exemption row and brackets,
// and those brackets reach from the lowest income to the highest, so that no taxable pay the
// worksheet can meet falls outside them; the brackets of any other key are never looked up.
void RefTables::checkEveryKey() const
{
    for (const QString &id : kTaxIds) {
        for (const QString &status : kFileStatuses) {
            const auto same = [&](const auto &r) {
                return sameKey(r.id, id) && sameKey(r.filestatus, status);
            };
            if (std::none_of(m_exempts.cbegin(), m_exempts.cend(), same))
                Connection::failText(m_file, QStringLiteral("has no row for %1 %2 in table exempt; "
                                                            "it needs one for each of FED, QV and "
                                                            "QVL with filing status S and M.")
                                                 .arg(id, status));
            const auto first = std::find_if(m_brackets.cbegin(), m_brackets.cend(), same);
            if (first == m_brackets.cend())
                Connection::failText(m_file, QStringLiteral("has no bracket for %1 %2 in table "
                                                            "taxes; it needs brackets for each of "
                                                            "FED, QV and QVL with filing status S "
                                                            "and M.")
                                                 .arg(id, status));
            const Bracket &last = *std::find_if(m_brackets.crbegin(), m_brackets.crend(), same);
            if (first->row.low > kLowestIncome)
                Connection::failText(
                    m_file, QStringLiteral("has brackets for %1 %2 in table taxes that leave "
                                           "the incomes below %3 uncovered (row %4 starts "
                                           "there); %5%6")
                                .arg(first->id, first->filestatus, incomeText(first->row.low))
                                .arg(first->rowid)
                                .arg(coverageRule(), gapWayOut()));
            if (last.row.high < kHighestIncome)
                Connection::failText(
                    m_file, QStringLiteral("has brackets for %1 %2 in table taxes that leave "
                                           "the incomes above %3 uncovered (row %4 ends "
                                           "there); %5%6")
                                .arg(last.id, last.filestatus, incomeText(last.row.high))
                                .arg(last.rowid)
                                .arg(coverageRule(), gapWayOut()));
        }
    }
}

void RefTables::readPayDates(SQLite::Database &db)
{
    const QString &file = m_file;
    SQLite::Statement query(db, "SELECT paycycle, paydate, rowid FROM paydate ORDER BY rowid");
    const QString table = QStringLiteral("paydate");
    const int taxyear = m_goals.first().year;
    QHash<int, qint64> rowOf; // pay cycle -> its row
    while (query.executeStep()) {
        const qint64 row = query.getColumn(2).getInt64();
        const double number =
            numberOf(file, query.getColumn(0), table, QStringLiteral("paycycle"), row);
        // Compared as the number it is: one far outside int must not be made whole first.
        const auto cycleOf = std::find(kPayCycles.cbegin(), kPayCycles.cend(), number);
        if (cycleOf == kPayCycles.cend())
            Connection::failText(
                file, QStringLiteral("has the pay cycle %1 in field paycycle of table "
                                     "paydate%2; it must be one of %3.")
                          .arg(QString::number(number, 'g', 17), rowText(row), cycleList()));
        const int cycle = *cycleOf;
        if (rowOf.contains(cycle))
            Connection::failText(file, QStringLiteral("has pay cycle %1 twice in table "
                                                      "paydate (rows %2 and %3); keep one "
                                                      "row for each pay cycle.")
                                           .arg(cycle)
                                           .arg(rowOf.value(cycle))
                                           .arg(row));
        rowOf.insert(cycle, row);
        const QDate date = QDate::fromString(textOf(query.getColumn(1)).left(10), Qt::ISODate);
        if (!date.isValid())
            Connection::failText(file, QStringLiteral("has no valid date (YYYY-MM-DD) in "
                                                      "field paydate of table paydate for "
                                                      "pay cycle %1%2.")
                                           .arg(cycle)
                                           .arg(rowText(row)));
        // The planners step forward from this date to the first pay date after today; a
        // date past the tax year of the tables would itself be the first one offered.
        if (date.year() < kFirstPayYear || date.year() > taxyear)
            Connection::failText(file, QStringLiteral("has the pay date %1 for pay cycle %2 "
                                                      "in table paydate%3; it must be a real "
                                                      "pay date from %4 to the end of the tax "
                                                      "year %5 of table goalflag.")
                                           .arg(date.toString(Qt::ISODate))
                                           .arg(cycle)
                                           .arg(rowText(row))
                                           .arg(kFirstPayYear)
                                           .arg(taxyear));
        // Semi-monthly pay dates are stepped on the grid of the 15th and the 30th.
        if (cycle == 24 && date.day() != 15 && date.day() != 30 &&
            !(date.month() == 2 && date.day() == 28))
            Connection::failText(file, QStringLiteral("has the pay date %1 for pay cycle 24 "
                                                      "in table paydate%2; a semi-monthly pay "
                                                      "date must be a 15th, a 30th or "
                                                      "February 28.")
                                           .arg(date.toString(Qt::ISODate), rowText(row)));
        m_paydates.append({cycle, date});
    }
    for (int cycle : kPayCycles)
        if (!rowOf.contains(cycle))
            Connection::failText(file, QStringLiteral("has no row for pay cycle %1 in table "
                                                      "paydate; it needs one for each of "
                                                      "%2.")
                                           .arg(cycle)
                                           .arg(cycleList()));
}

void RefTables::readRates(SQLite::Database &db)
{
    const QString &file = m_file;
    SQLite::Statement query(db,
                            "SELECT \"Rate\", rateid, ratemark, rowid FROM rate ORDER BY rowid");
    const QString table = QStringLiteral("rate");
    int count = 0;
    QHash<int, qint64> rowOf; // rate id -> its row
    while (query.executeStep()) {
        ++count;
        const qint64 row = query.getColumn(3).getInt64();
        RateRow r;
        r.rate = textOf(query.getColumn(0));
        checkRate(file, r.rate, row);
        const double id = numberOf(file, query.getColumn(1), table, QStringLiteral("rateid"), row);
        // In range and whole before it is made an int: one far outside int cannot be made one.
        if (id != std::floor(id) || id < 1 || id > RateRow::kCount)
            Connection::failText(
                file, QStringLiteral("has the id %1 in field rateid of table rate%2; it must "
                                     "be a whole number from 1 to %3, each used once.")
                          .arg(QString::number(id, 'g', 17), rowText(row))
                          .arg(RateRow::kCount));
        r.rateid = static_cast<int>(id);
        if (rowOf.contains(r.rateid))
            Connection::failText(file, QStringLiteral("has the id %1 twice in field rateid "
                                                      "of table rate (rows %2 and %3); each "
                                                      "of 1 to %4 must be used once.")
                                           .arg(r.rateid)
                                           .arg(rowOf.value(r.rateid))
                                           .arg(row)
                                           .arg(RateRow::kCount));
        rowOf.insert(r.rateid, row);
        r.ratemark = textOf(query.getColumn(2));
        m_rates.append(r);
    }
    if (count != RateRow::kCount)
        Connection::failText(file, QStringLiteral("has %1 rows in table rate; it needs "
                                                  "exactly %2, with rateid 1 to %2.")
                                       .arg(count)
                                       .arg(RateRow::kCount));
    // Every page takes the rates from this one list, so a rate's figures always stand
    // under its own label whatever the order of the rows in the file.
    std::sort(m_rates.begin(), m_rates.end(),
              [](const RateRow &a, const RateRow &b) { return a.rateid < b.rateid; });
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
    // arithmetic just past a bound (20000.000000000004) still finds its bracket. Rounding to
    // 15 digits moves an amount by less than 1e-14 of it, so it can only change a comparison
    // with a bound that close; the rounding (text and back) is done only then.
    double a = amount;
    const double reach = std::abs(amount) * 1e-14;
    bool nearBound = !std::isfinite(amount);
    for (const Bracket &b : m_brackets) {
        if (nearBound) break;
        nearBound = std::abs(amount - b.row.low) <= reach || std::abs(amount - b.row.high) <= reach;
    }
    if (nearBound) a = QString::number(amount, 'g', 15).toDouble();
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
