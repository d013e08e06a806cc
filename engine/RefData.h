#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// What the rules read from the reference tables (tax brackets, exemptions, maximums, rates, pay
// dates). These tables are read-only while the program runs. The database implements it; tests
// give small tables of their own. The report row is written through ReportStore.

struct ExemptAmounts {
    double deduction = 0; // annual standard deduction
    double exemption = 0; // annual amount per exemption
};

struct TaxBracket {
    double low = 0; // annual bounds, both inclusive
    double high = 0;
    double surtax = 0;  // tax due at `low`
    double percent = 0; // marginal rate as a fraction
};

struct GoalRow {
    double goalamount = 0; // annual maximum
    int year = 0;          // tax year of the tables
    double over50 = 0;     // annual maximum at 50 and over
    QString comment;       // caption of a goal box; its first "X" stands for the amount
};

struct RateRow {
    // The range of an assumed yearly rate of return, in percent. Long-run returns of a
    // retirement account lie well inside it; a higher rate, compounded daily over the longest
    // horizon the planners allow (some 85 years), would grow a balance more than 10^5-fold
    // (10^7-fold at 20 %), into figures no page, chart or report can show whole and a double
    // no longer holds to the cent. Below -10 % a balance is all but gone within a few years.
    static constexpr int kLowest = -10;
    static constexpr int kHighest = 15;
    // The rates are the four of ids 1 to 4.
    static constexpr int kCount = 4;

    QString rate;     // the rate as stored: a plain percent number from kLowest to kHighest
    int rateid = 0;   // 1 to 4, each once
    QString ratemark; // text shown after the rate
};

// A rate id that names one of the four rates (and so a column of the projection tables).
constexpr bool valid_rateid(int id)
{
    return id >= 1 && id <= RateRow::kCount;
}

class RefData
{
  public:
    virtual ~RefData() = default;
    // Standard deduction and exemption of a jurisdiction ("FED", "QV", "QVL") and status.
    virtual std::optional<ExemptAmounts> exempt(const QString &id, const QString &filestatus) = 0;
    // The first bracket (in table order) with low <= amount <= high.
    virtual std::optional<TaxBracket> bracket(const QString &id, const QString &filestatus,
                                              double amount) = 0;
    // The pay date of a pay cycle (24, 26, 27, 52, 53).
    virtual std::optional<QDate> paydate(int paycycle) = 0;
    // The four rates of return ordered by rateid (1 to 4): the one list every page takes its
    // rate labels and columns from.
    virtual QList<RateRow> rates() = 0;
    // The maximums (table goalflag) in table order: at least two rows.
    virtual QList<GoalRow> goals() = 0;
};
