#pragma once

#include "engine/ProjectionTables.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

class RefData;
struct SharedState;

// Choosing a year and a rate on the three result pages of the projection (the future value
// table, the catch-up future value and the total account value), and what those pages list,
// label and chart for the choice.
namespace projection
{

// The check of an editable year or rate box when the user leaves it: a text that is none of
// the box's entries (exact texts) is replaced by the first entry (the empty text when there is
// none) while `chkonce` is 0, and `chkonce` becomes 1. Returns the replacing text, or nothing
// when the box keeps its text. The pages reset `chkonce` when one of the boxes takes the focus,
// so every unlisted text the user leaves is replaced.
std::optional<QString> chk_choice(const QString &text, const QStringList &entries,
                                  std::int16_t &chkonce);

// The year entries of a table, in row order, in the form of the box's default text (the bare
// digits), so that the untouched default is one of the entries.
QStringList year_entries(const QList<FutureRow> &rows);
QStringList year_entries(const QList<CatchupFutureRow> &rows);

// Rate entries of the future value table page: the chosen rates (a column of the first row
// holding a value other than 0) as " 6%", in column order. When both the balance and the
// deferral are 0, or the table is empty, the pieces of `ratelist` instead.
QStringList ftable_rate_entries(RefData &ref, const QList<FutureRow> &rows, double curbal,
                                double nowtotamt, const QString &ratelist);
// Rate entries of the catch-up page: the rates whose catch-up value on the last row is not 0,
// as "6%".
QStringList zor_rate_entries(RefData &ref, const QList<CatchupFutureRow> &rows);
// Rate entries of the total page: from the first row of `future` (either column not 0), and,
// when both the balance and the deferral are 0, from the first row of `zorfuture`.
QStringList total_rate_entries(RefData &ref, const QList<FutureRow> &future,
                               const QList<CatchupFutureRow> &zorfuture, double curbal,
                               double nowtotamt);

// The whole number of a years text (rounded, halves to even); nothing when the text is no
// number or out of range.
std::optional<int> year_number(const QString &yearText);

// The age at separation: the number in the years text (0 when none) plus the current age,
// rounded to a whole number, halves to even.
int ftb_par_age(const QString &yearText, int curage);

// Contributions paid: pay periods × amount per period × years.
double ftbl_fld_r(int period, double eachpay, int years);

// The catch-up pages may follow the future value table when a schedule was made in this run
// for the same salary, date of birth and pay frequency, the last rebuild wrote catch-up rows
// and the horizon is longer than one year.
bool offer_catchup(const SharedState &state, int nrows, bool catchupRows);

// The deferral rows of the future value table page, top to bottom: the selected plans in the
// order 457, Roth 457, pre-tax 401(k), Roth 401(k) (the 403(b) has no row), each with its name
// and its amount per pay period "$#,##0.00"; unused rows are empty.
struct PlanRow {
    QString name;
    QString amount;
    bool used = false;
};
std::array<PlanRow, 4> plan_rows(const SharedState &state);

// The four texts of the note shown over the future value table, in the order they are set
// (lblnote1 4, 0, 1, 2, 3).
QStringList note_texts(int nperiods);

// One category of a bar chart: its label (only the chosen year carries one) and the values of
// its series.
struct ChartRow {
    QString label;
    QList<double> values;
};
// The future value table's chart: per year the deferrals and the balance at rate k (1 to 4).
QList<ChartRow> ftable_chart(const QList<FutureRow> &rows, int rate, const QString &yearText);
// The catch-up chart: per year the catch-up value at rate k.
QList<ChartRow> zor_chart(const QList<CatchupFutureRow> &rows, int rate, const QString &yearText);
// The total chart: per year of `future` the deferrals, the balance and the catch-up value.
QList<ChartRow> total_chart(const QList<FutureRow> &future,
                            const QList<CatchupFutureRow> &zorfuture, int rate,
                            const QString &yearText);

} // namespace projection
