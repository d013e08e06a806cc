#pragma once

#include "engine/RefData.h"
#include "engine/ReportStore.h"

#include <QMap>
#include <tuple>

// Reference tables in memory, and a report row that remembers every write.
class FakeRefData : public RefData, public ReportStore
{
  public:
    struct Bracket {
        QString id;
        QString filestatus;
        TaxBracket row;
    };

    QMap<QPair<QString, QString>, ExemptAmounts> exempts;
    QList<Bracket> brackets; // in table order
    QMap<int, QDate> paydates;
    QList<RateRow> rateRows;
    QList<GoalRow> goalRows;

    QMap<QString, QVariant> report;   // the report row as it stands
    QList<ReportFields> reportWrites; // every update, in order
    int exemptLookups = 0;
    int bracketLookups = 0;

    std::optional<ExemptAmounts> exempt(const QString &id, const QString &filestatus) override
    {
        ++exemptLookups;
        const auto it = exempts.find({id, filestatus});
        if (it == exempts.end()) return std::nullopt;
        return *it;
    }

    std::optional<TaxBracket> bracket(const QString &id, const QString &filestatus,
                                      double amount) override
    {
        ++bracketLookups;
        for (const Bracket &b : brackets)
            if (b.id == id && b.filestatus == filestatus && b.row.low <= amount &&
                amount <= b.row.high)
                return b.row;
        return std::nullopt;
    }

    std::optional<QDate> paydate(int paycycle) override
    {
        const auto it = paydates.find(paycycle);
        if (it == paydates.end()) return std::nullopt;
        return *it;
    }

    QList<RateRow> rates() override { return rateRows; }
    QList<GoalRow> goals() override { return goalRows; }

    void update_report(const ReportFields &fields) override
    {
        reportWrites.append(fields);
        for (const auto &f : fields)
            report[f.first] = f.second;
    }

    // The tables of the worked example: FED 5,000 + 3,000 per exemption, brackets 0-10,000 at
    // 10 % and 10,000-100,000 at 15 % over 1,000; QV and QVL 7,000 + 1,000, one bracket from 0
    // at 5 % and 3 %. Both filing statuses hold the same rows.
    static FakeRefData workedExample()
    {
        FakeRefData ref;
        for (const QString &status : {QStringLiteral("S"), QStringLiteral("M")}) {
            ref.exempts[{QStringLiteral("FED"), status}] = {5000, 3000};
            ref.exempts[{QStringLiteral("QV"), status}] = {7000, 1000};
            ref.exempts[{QStringLiteral("QVL"), status}] = {7000, 1000};
            ref.brackets.append({QStringLiteral("FED"), status, {0, 10000, 0, 0.10}});
            ref.brackets.append({QStringLiteral("FED"), status, {10000, 100000, 1000, 0.15}});
            ref.brackets.append({QStringLiteral("QV"), status, {0, 1e12, 0, 0.05}});
            ref.brackets.append({QStringLiteral("QVL"), status, {0, 1e12, 0, 0.03}});
        }
        return ref;
    }

    // Tables under which no income tax is due: every taxable amount lies far below the
    // exemptions, in a bracket at 0 %.
    static FakeRefData taxFree()
    {
        FakeRefData ref;
        for (const char *id : {"FED", "QV", "QVL"}) {
            ref.exempts[{QLatin1String(id), QStringLiteral("S")}] = {1e9, 0};
            ref.brackets.append({QLatin1String(id), QStringLiteral("S"), {-1e15, 1e15, 0, 0}});
        }
        return ref;
    }
};
