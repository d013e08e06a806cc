#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>

// What the pay rules read from the reference tables and write to the report row. The database
// implements it; tests give small tables of their own.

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

struct RateRow {
    QString rate;     // the rate as stored (a percent number, read as text)
    int rateid = 0;   // 1 to 4
    QString ratemark; // text shown after the rate
};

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
    // The rates of return in table order.
    virtual QList<RateRow> rates() = 0;
    // Sets fields of the one report record (table brannix); names are fixed identifiers of the
    // program, never user text.
    virtual void update_report(const QList<QPair<QString, QVariant>> &fields) = 0;
};
