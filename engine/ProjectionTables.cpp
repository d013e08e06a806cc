#include "engine/ProjectionTables.h"

#include "engine/FutureValue.h"
#include "engine/Numbers.h"

#include <algorithm>

namespace projection
{

std::array<RateRow, RateRow::kCount> rates_by_id(const QList<RateRow> &rows)
{
    std::array<RateRow, RateRow::kCount> out;
    std::array<bool, RateRow::kCount> taken{};
    for (const RateRow &row : rows) {
        const int k = row.rateid - 1;
        // The first row of an id counts, as a lookup by id finds it first.
        if (k < 0 || k >= RateRow::kCount || taken[k]) continue;
        out[k] = row;
        taken[k] = true;
    }
    return out;
}

double rate_value(const QString &rateText)
{
    return num::val(rateText);
}

namespace
{

// The pay date of the last deduction of the schedule (not empty).
QDate get_payend(const QList<ZorSheetRow> &zorsheet)
{
    return zorsheet.last().paydate;
}

// One year of daily growth of a value whose deductions have ended.
double get_zorst(double nfvval, double dayrate)
{
    return nfvval * day_growth(dayrate, 365);
}

// The regular deductions, or the cut one, of one part [a, b] of a window.
struct Kind {
    int count = 0;
    QDate last;
    double amount = 0;
};

// An ordinary annuity of `k.count` equal deductions ending on the last of them, grown day by
// day to `b`.
double kindValue(const Kind &k, const QDate &b, double zorrate, double dayrate)
{
    if (k.amount == 0) return 0;
    return get_fv(zorrate, k.count, k.amount) * day_growth(dayrate, int(k.last.daysTo(b)));
}

} // namespace

double get_zorfv(double value, const QDate &start, const QDate &end,
                 const QList<ZorSheetRow> &zorsheet, double zorrate, double dayrate, double *paid)
{
    const bool anyLeft = std::any_of(zorsheet.cbegin(), zorsheet.cend(),
                                     [&](const ZorSheetRow &d) { return d.paydate >= start; });
    if (!anyLeft) return value;

    // The window split at the turn of the year; a window that starts on 1 January lies in one
    // calendar year and is one part.
    QList<std::pair<QDate, QDate>> parts;
    if (start.month() == 1 && start.day() == 1) {
        parts.append({start, end});
    } else {
        parts.append({start, QDate(start.year(), 12, 31)});
        parts.append({QDate(end.year(), 1, 1), end});
    }

    for (const auto &[a, b] : parts) {
        Kind regular, cut;
        for (const ZorSheetRow &d : zorsheet) {
            if (d.paydate < a || d.paydate > b) continue;
            Kind &k = d.Flag == 0 ? regular : cut;
            ++k.count;
            k.last = d.paydate;
            k.amount = d.payamount;
        }
        if (paid) *paid += regular.count * regular.amount + cut.count * cut.amount;
        value = value * day_growth(dayrate, int(a.daysTo(b))) +
                kindValue(regular, b, zorrate, dayrate) + kindValue(cut, b, zorrate, dayrate);
    }
    return value;
}

Projection new_table(const ProjectionInput &in)
{
    Projection out;
    out.catchup = in.zorcontrib != 0;

    std::array<double, RateRow::kCount> v{};
    for (int k = 0; k < RateRow::kCount; ++k)
        v[k] = rate_value(in.rates[k]);

    const int years = in.retireage - in.curage;
    const double periods = in.nperiods;

    if (years == 0) {
        QString list;
        for (const QString &r : in.rates)
            list += r.trimmed() + QStringLiteral("%,");
        out.ratelist = list;
    }
    for (int y = 1; y <= years; ++y) {
        FutureRow row;
        row.years = y;
        for (int k = 0; k < RateRow::kCount; ++k) {
            if (!in.chosen[k]) continue;
            const double rate = periods != 0 ? v[k] * 0.01 / periods : 0;
            row.rt[k] = num::round_to(get_fv(rate, in.nperiods * y, in.nowtotamt), 2);
            row.rt_c[k] = num::round_to(get_accu(in.curbal, v[k], y), 2);
        }
        out.future.append(row);
    }

    if (!out.catchup) return out;

    out.basepaydate = in.cyclePaydate;
    if (in.zorsheet.isEmpty()) return out; // nothing to value: no catch-up rows

    const QDate payStart = get_paystart(in.cyclePaydate, in.nperiods, in.today);
    const QDate payEnd = get_payend(in.zorsheet);
    // The first deduction: the schedule's own first date, or the chosen start if earlier.
    QDate first = in.zorsheet.first().paydate;
    if (in.zorstartdate.isValid() && in.zorstartdate < first) first = in.zorstartdate;

    std::array<double, RateRow::kCount> w{};
    double yearamt = 0;
    for (int y = 1; y <= years; ++y) {
        CatchupFutureRow row;
        row.years = y;
        const QDate start = same_day_in_year(payStart, payStart.year() + y - 1);
        const QDate end = same_day_in_year(payStart, payStart.year() + y).addDays(-1);
        bool counted = false;
        for (int k = 0; k < RateRow::kCount; ++k) {
            if (!in.chosen[k]) continue;
            const double zorrate = periods != 0 ? v[k] * 0.01 / periods : 0;
            const double dayrate = v[k] * 0.01 / 365;
            if (first > end) {
                // the deductions have not begun by the end of this year
            } else if (payEnd < start) {
                w[k] = get_zorst(w[k], dayrate);
            } else {
                w[k] = get_zorfv(w[k], start, end, in.zorsheet, zorrate, dayrate,
                                 counted ? nullptr : &yearamt);
                counted = true;
            }
            row.rt[k] = w[k];
        }
        row.yearamt = yearamt;
        out.zorfuture.append(row);
    }
    return out;
}

} // namespace projection
