#pragma once

#include "engine/ProjectionTables.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

// What the three result pages of the projection show for a chosen year and rate, looked up in
// the projection tables: the values, their captions and the fields of the report row. A lookup
// that cannot find its year's row or its rate's column changes nothing, so the page, its
// captions and the report row always belong to one year and one rate.
namespace projection
{

using ReportFields = QList<QPair<QString, QVariant>>;

// The choice, as the page's boxes read.
struct Choice {
    QString yearText; // the years box
    QString rateText; // the rate box, with its "%"
    int rateId = 1;   // the rate's id (its column), from the rate text
};

// --- The future value table page ---
struct FtableInput {
    Choice choice;
    int curage = 0;
    double curbal = 0;
    double nowtotamt = 0;
    int nperiods = 0;
};

struct FtableValues {
    QString age;
    int rate = 0; // the column's rate (1 to 4) the chart shows; 0 in the year-0 branch
    QString fcont, fsave, fvalue, payval;
    QString lblexist0, lblexist1, lblexist2, lblsavedif;
    QString lblcontr0, lblcontr1, lblcontr2, lblcontrdif;
    bool hideContribLegend = false; // no deferral: no contribution bars, no legend
    ReportFields report;
};

// The deferral per pay period in the page's picture, "$###,##0.00".
QString ftable_eachpay(double nowtotamt);
// The current balance in the page's picture, "$###,###,##0.00".
QString ftable_curamt(double curbal);

// The lookup (`ftb_get_value`) for a year and rate. A year of 0 (an empty table) shows 0
// contributions and the balance as it is. Nothing when the year or rate text cannot be read or
// the table has no row or column for them.
std::optional<FtableValues> ftable_values(const FtableInput &in, const QList<FutureRow> &rows);

// --- The catch-up future value page ---
struct ZorValues {
    QString age;
    int rate = 0;
    QString zorfvalue, zorval;
    QString lblzor0, lblzor1, lblzor2, lblzor3, lblzorcontr3;
    ReportFields report;
};
std::optional<ZorValues> zor_values(const Choice &choice, int curage,
                                    const QList<CatchupFutureRow> &rows);

// --- The total account value page ---
struct TotalInput {
    Choice choice;
    int curage = 0;
    double curbal = 0;
    double nowtotamt = 0;
    int nperiods = 0;
};
struct TotalValues {
    QString age;
    int rate = 0;
    QString fcont, fsave, payval, zorval, zorfvalue, fvalue;
    QString lblexist1, lblcontr0, lblcontr1, lblzorcontr0, lblzorcontr1;
    bool hideSavingsLegend = false;
    bool hideContribLegend = false;
    ReportFields report;
};
std::optional<TotalValues> total_values(const TotalInput &in, const QList<FutureRow> &future,
                                        const QList<CatchupFutureRow> &zorfuture);

} // namespace projection
