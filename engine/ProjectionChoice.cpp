/*
 * Builds what the three projection result pages list, label and chart for a chosen year and rate:
 * year and rate entries read from the tables, the check of an editable box, the plan deferral
 * rows, the note texts and the bar chart rows. The functions keep no state of their own; the pages
 * pass in the tables, the shared state and the reference data. Column k−1 of a table row belongs
 * to rate id k in both the rate entries and the charts, so a rate id chosen from the entries picks
 * its chart column directly.
 */
#include "engine/ProjectionChoice.h"

#include "engine/Numbers.h"
#include "engine/PayDates.h"
#include "engine/PayFrequency.h"
#include "engine/RefData.h"
#include "engine/SharedState.h"

#include <cmath>
#include <limits>

namespace projection
{

std::optional<QString> chk_choice(const QString &text, const QStringList &entries,
                                  std::int16_t &chkonce)
{
    // A listed text, or any leave while chkonce is already 1, keeps the box as it is. Example:
    // entries {"5","10"}, text "7", chkonce 0 returns "5" and sets chkonce to 1.
    if (entries.contains(text) || chkonce != 0) return std::nullopt;
    chkonce = 1;
    // With no entries the box is emptied.
    return entries.isEmpty() ? QString() : entries.first();
}

QStringList year_entries(const QList<FutureRow> &rows)
{
    QStringList out;
    // QString::number writes the bare digits, e.g. 10 gives "10".
    for (const FutureRow &r : rows)
        out << QString::number(r.years);
    return out;
}

QStringList year_entries(const QList<CatchupFutureRow> &rows)
{
    QStringList out;
    for (const CatchupFutureRow &r : rows)
        out << QString::number(r.years);
    return out;
}

namespace
{

// An absent value and 0 both leave the rate out.
bool nonZero(const std::optional<double> &v)
{
    return v.has_value() && *v != 0;
}

QString rateEntry(RefData &ref, int k, bool signBlank)
{
    // `k` here is the rate id, which the callers pass as column index + 1.
    const QString value = get_rateval(ref, QString::number(k));
    // With signBlank a rate not starting with '-' gets a leading space: "6" gives " 6%", "-2"
    // gives "-2%".
    const bool blank = signBlank && !value.startsWith(u'-');
    return (blank ? QStringLiteral(" ") : QString()) + value + u'%';
}

// The pieces of a list whose every piece ends with a comma.
QStringList ratelistPieces(const QString &ratelist)
{
    QStringList out;
    qsizetype pos = 0;
    // Example: "4,6,8," gives "4", "6", "8"; "4,6,8" gives only "4" and "6".
    while (pos < ratelist.size()) {
        const qsizetype comma = ratelist.indexOf(u',', pos);
        if (comma < 0) break; // a last piece without its comma is not a rate
        out << ratelist.mid(pos, comma - pos);
        pos = comma + 1;
    }
    return out;
}

} // namespace

QStringList ftable_rate_entries(RefData &ref, const QList<FutureRow> &rows, double curbal,
                                double nowtotamt, const QString &ratelist)
{
    // Only the first row is read below, so an empty table must take this branch.
    if ((curbal == 0 && nowtotamt == 0) || rows.isEmpty()) return ratelistPieces(ratelist);
    QStringList out;
    // A rate is listed when either rt or rt_c holds a non-zero value in its column on the first
    // row.
    for (int k = 0; k < RateRow::kCount; ++k)
        if (nonZero(rows.first().rt[k]) || nonZero(rows.first().rt_c[k]))
            out << rateEntry(ref, k + 1, true);
    return out;
}

QStringList zor_rate_entries(RefData &ref, const QList<CatchupFutureRow> &rows)
{
    QStringList out;
    // The last row is read below, so an empty table gives no entries.
    if (rows.isEmpty()) return out;
    for (int k = 0; k < RateRow::kCount; ++k)
        if (nonZero(rows.last().rt[k])) out << rateEntry(ref, k + 1, false);
    return out;
}

QStringList total_rate_entries(RefData &ref, const QList<FutureRow> &future,
                               const QList<CatchupFutureRow> &zorfuture, double curbal,
                               double nowtotamt)
{
    QStringList out;
    if (!future.isEmpty())
        for (int k = 0; k < RateRow::kCount; ++k)
            if (nonZero(future.first().rt[k]) || nonZero(future.first().rt_c[k]))
                out << rateEntry(ref, k + 1, false);
    // A rate held by both tables is listed twice; duplicates are not removed.
    if (curbal == 0 && nowtotamt == 0 && !zorfuture.isEmpty())
        for (int k = 0; k < RateRow::kCount; ++k)
            if (nonZero(zorfuture.first().rt[k])) out << rateEntry(ref, k + 1, false);
    return out;
}

std::optional<int> year_number(const QString &yearText)
{
    if (!num::is_numeric(yearText)) return std::nullopt;
    // Example: "2.5" rounds to 2, "3.5" to 4.
    const double v = std::nearbyint(num::val(yearText)); // halves to even
    // The range is that of a 16-bit signed integer, −32768 to 32767, so "40000" gives nothing.
    if (v < std::numeric_limits<std::int16_t>::min() ||
        v > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return int(v);
}

int ftb_par_age(const QString &yearText, int curage)
{
    // The text is not checked for being a number. Example: "10.5" with curage 45 gives 55.5,
    // rounded to 56; "9.5" gives 54.5, rounded to 54.
    return int(std::nearbyint(num::val(yearText) + curage));
}

double ftbl_fld_r(int period, double eachpay, int years)
{
    // Example: 26 periods × 100 × 10 years = 26,000.
    return period * eachpay * years;
}

bool offer_catchup(const SharedState &state, int nrows, bool catchupRows)
{
    // Each zor figure is compared exactly with the current one, so any change in salary, date of
    // birth or period count since the schedule was made hides the catch-up pages.
    return state.zordone != 0 && state.zorsalary == state.annsalary &&
           state.zorbirth == state.birthdate && state.zorperiods == state.nperiods && nrows > 1 &&
           catchupRows;
}

std::array<PlanRow, 4> plan_rows(const SharedState &state)
{
    struct Plan {
        int position; // in the plan code
        const char *name;
        double amount;
    };
    // This array fixes the row order, which differs from the plan code order; `position` picks the
    // plan's digit in the code.
    const Plan plans[4] = {{0, " 457:", state.nowvelamt},
                           {4, " Roth 457:", state.nowroth457amt},
                           {1, " Pretax 401(k):", state.now401kamt},
                           {2, " Roth 401(k):", state.nowrothamt}};
    std::array<PlanRow, 4> rows;
    int r = 0;
    for (const Plan &p : plans) {
        // A code too short for the position, or a digit other than '1', skips the plan and the
        // next selected plan moves up a row; leftover rows keep used false.
        if (p.position >= state.selplan.size() || state.selplan[p.position] != u'1') continue;
        rows[r].name = QString::fromLatin1(p.name);
        rows[r].amount = num::format(p.amount, QStringLiteral("$#,##0.00"));
        rows[r].used = true;
        ++r;
    }
    return rows;
}

QStringList note_texts(int nperiods)
{
    // The second text embeds the pay frequency name in lower case.
    return {
        QStringLiteral("The Assumed Rates of Returns for the Future are based on historical "
                       "returns, volatility and correlations, but not exclusively. They are "
                       "forward-looking, therefore, they will not match historical returns."),
        QStringLiteral("The information on this sheet assumes that your ") +
            get_payfreq(nperiods).toLower() +
            QStringLiteral(" contribution and estimated rate of return remains constant over the "
                           "years you expect to be in the Velmont Plan. Also, this illustration "
                           "does not include administrative fees.  "),
        QStringLiteral("Since this illustration is only an estimate of the future value of your "
                       "account, you should contact your financial advisor before making any "
                       "investment decision."),
        QStringLiteral("This worksheet is not intended nor shall it in any way be construed as a "
                       "guarantee of rate of return, account value or tax treatment."),
        QStringLiteral("Any changes made in your deferral percentage on this software program "
                       "are for illustrative purposes only and will not affect your account."),
    };
}

namespace
{

QString chartLabel(const QString &yearText, int r)
{
    // Only the row whose number equals the value of the years text gets a label; a text matching
    // no row labels none.
    return num::val(yearText) == r ? yearText : QString();
}

double orZero(const std::optional<double> &v)
{
    // An empty column charts as 0.
    return v.value_or(0);
}

} // namespace

QList<ChartRow> ftable_chart(const QList<FutureRow> &rows, int rate, const QString &yearText)
{
    QList<ChartRow> out;
    // `rate − 1` indexes the column arrays below, so an invalid id gives an empty chart.
    if (!valid_rateid(rate)) return out;
    // Rows are numbered from 1 so that r can be compared with the years text.
    for (int r = 1; r <= rows.size(); ++r) {
        const FutureRow &row = rows[r - 1];
        out.append(
            {chartLabel(yearText, r), {orZero(row.rt[rate - 1]), orZero(row.rt_c[rate - 1])}});
    }
    return out;
}

QList<ChartRow> zor_chart(const QList<CatchupFutureRow> &rows, int rate, const QString &yearText)
{
    QList<ChartRow> out;
    if (!valid_rateid(rate)) return out;
    for (int r = 1; r <= rows.size(); ++r)
        out.append({chartLabel(yearText, r), {orZero(rows[r - 1].rt[rate - 1])}});
    return out;
}

QList<ChartRow> total_chart(const QList<FutureRow> &future,
                            const QList<CatchupFutureRow> &zorfuture, int rate,
                            const QString &yearText)
{
    QList<ChartRow> out;
    if (!valid_rateid(rate)) return out;
    // The categories follow the length of `future` only: missing zorfuture rows chart as 0, and
    // extra zorfuture rows are never charted.
    for (int r = 1; r <= future.size(); ++r) {
        const FutureRow &row = future[r - 1];
        // Both tables are read by the rate's id, so no zor_cur is needed to find the rate's
        // catch-up column from its column in future.
        const double zor = r <= zorfuture.size() ? orZero(zorfuture[r - 1].rt[rate - 1]) : 0;
        out.append(
            {chartLabel(yearText, r), {orZero(row.rt[rate - 1]), orZero(row.rt_c[rate - 1]), zor}});
    }
    return out;
}

} // namespace projection
