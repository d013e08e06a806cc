/*
 * Turns the projection tables into what the three result pages show for a chosen year and rate:
 * formatted amounts, their captions and the report row fields. ftable_values, zor_values and
 * total_values each read the year and rate from the Choice, find that year's row and that rate's
 * column, and build a new result. When any piece is missing they return nothing, so the caller
 * keeps its earlier page. Growth figures are computed from the formatted money text read back, so
 * the captions and the report match the shown values to the cent. None of these functions writes
 * to a store.
 */
#include "engine/ProjectionValues.h"

#include "engine/FullValue.h"
#include "engine/Numbers.h"
#include "engine/PayFrequency.h"
#include "engine/ProjectionChoice.h"
#include "engine/RefData.h"

namespace projection
{

namespace
{

using num::money;

// The years as the captions show them: the digits, nothing for 0.
QString yearsCaption(int y)
{
    return num::format(y, QStringLiteral("##"));
}

// The rate as the captions show it: an entry ends with "%" and shows as it is; a bare number
// is shown as a percentage.
QString rateCaption(const QString &s)
{
    return num::is_numeric(s) ? num::format(num::val(s), QStringLiteral("#0.00%")) : s;
}

} // namespace

QString ftable_eachpay(double nowtotamt)
{
    return num::format(nowtotamt, QStringLiteral("$###,##0.00"));
}

QString ftable_curamt(double curbal)
{
    return money(curbal);
}

std::optional<FtableValues> ftable_values(const FtableInput &in, const QList<FutureRow> &rows)
{
    const std::optional<int> year = year_number(in.choice.yearText);
    if (!year) return std::nullopt;
    const int y = *year;
    const QString s = in.choice.rateText;

    FtableValues v;
    v.age = QString::number(ftb_par_age(in.choice.yearText, in.curage));
    const QString eachpay = ftable_eachpay(in.nowtotamt);
    if (y != 0) {
        // After year 0, a rate text and an id from 1 to 4 are both required; the id picks column
        // k.
        if (s.isEmpty() || !valid_rateid(in.choice.rateId)) return std::nullopt;
        const int k = in.choice.rateId - 1;
        const FutureRow *row = nullptr;
        // The row is matched by its years field, not by its position in the list.
        for (const FutureRow &r : rows) {
            if (r.years == y) {
                row = &r;
                break;
            }
        }
        // A rate that was not chosen has empty columns, so choosing it returns nothing and the
        // page stays as it was.
        if (!row || !row->rt[k] || !row->rt_c[k]) return std::nullopt;
        const double d = *row->rt[k];
        const double b = *row->rt_c[k];
        v.fcont = money(d);
        v.fsave = money(b);
        v.fvalue = money(d + b);
        // The payments total is built from the formatted deferral text, so it uses the cents the
        // page shows rather than the raw amount.
        v.payval = money(ftbl_fld_r(in.nperiods, num::full_val(eachpay), y));
        v.rate = in.choice.rateId;
    } else {
        v.fcont = QStringLiteral("0");
        v.fsave = ftable_curamt(in.curbal);
        v.fvalue = v.fsave;
        v.payval = QStringLiteral("0");
    }

    // Growth is the shown text read back minus the input. In year 0 this is the formatted balance
    // minus the balance, about 0.
    const double savinggrowth = num::full_val(v.fsave) - in.curbal;
    const double contrigrowth = num::full_val(v.fcont) - num::full_val(v.payval);
    v.report = {
        {QStringLiteral("eachpay"), eachpay},
        {QStringLiteral("Year"), y},
        {QStringLiteral("age"), v.age},
        {QStringLiteral("Rate"), s},
        {QStringLiteral("current"), in.curbal},
        {QStringLiteral("fsave"), v.fsave},
        {QStringLiteral("savinggrowth"), savinggrowth},
        {QStringLiteral("payval"), v.payval},
        {QStringLiteral("fcont"), v.fcont},
        {QStringLiteral("contrigrowth"), contrigrowth},
        {QStringLiteral("fvalue"), v.fvalue},
        {QStringLiteral("paycycle"), get_payfreq(in.nperiods)},
    };

    const QString n = yearsCaption(y);
    const QString p = rateCaption(s);
    v.lblexist0 = QStringLiteral("Existing savings:");
    v.lblexist1 = n + QStringLiteral(" year(s) of growth at ") + p + u':';
    v.lblexist2 =
        QStringLiteral("Value of existing savings after ") + n + QStringLiteral(" year(s):");
    v.lblsavedif = num::format(savinggrowth, QStringLiteral("$#,##0.00"));
    v.lblcontr0 = QStringLiteral("Contributions over next ") + n + QStringLiteral(" year(s):");
    v.lblcontr1 = v.lblexist1;
    v.lblcontr2 = QStringLiteral("Value of contributions after ") + n + QStringLiteral(" year(s):");
    v.lblcontrdif = num::format(contrigrowth, QStringLiteral("$#,##0.00"));
    v.hideContribLegend = in.nowtotamt == 0;
    return v;
}

std::optional<ZorValues> zor_values(const Choice &choice, int curage,
                                    const QList<CatchupFutureRow> &rows)
{
    const std::optional<int> year = year_number(choice.yearText);
    // Rows are indexed by position, which relies on row k being year k; the bounds check keeps y −
    // 1 inside the list.
    if (!year || *year < 1 || *year > rows.size()) return std::nullopt;
    if (choice.rateText.isEmpty() || !valid_rateid(choice.rateId)) return std::nullopt;
    const int y = *year;
    const CatchupFutureRow &row = rows[y - 1];
    // An empty column, from a rate that was not chosen, counts as 0 and is shown as "0.0" below.
    const double value = row.rt[choice.rateId - 1].value_or(0);

    ZorValues v;
    v.age = QString::number(ftb_par_age(choice.yearText, curage));
    v.rate = choice.rateId;
    v.zorfvalue = value != 0 ? money(value) : QStringLiteral("0.0");
    // yearamt is the running total of the deductions valued up to this year, so growth is the
    // value minus everything paid in so far.
    v.zorval = money(row.yearamt);
    const double growth = num::full_val(v.zorfvalue) - num::full_val(v.zorval);
    v.report = {
        {QStringLiteral("Rate"), choice.rateText},
        {QStringLiteral("Year"), y},
        {QStringLiteral("age"), v.age},
        {QStringLiteral("dcont"), v.zorval},
        {QStringLiteral("dvalue"),
         num::format(num::full_val(v.zorfvalue), QStringLiteral("#0.00"))},
        {QStringLiteral("dContriGrowth"), num::format(growth, QStringLiteral("#0.00"))},
    };
    const QString n = yearsCaption(y);
    v.lblzor0 = QStringLiteral("Contributions over next ") + n + QStringLiteral(" year(s):");
    v.lblzor1 = n + QStringLiteral(" year(s) of growth at ") + choice.rateText + u':';
    v.lblzor2 = QStringLiteral("Value of contributions after ") + n + QStringLiteral(" year(s): ");
    v.lblzor3 = num::format(growth, QStringLiteral("$#,##0.00"));
    v.lblzorcontr3 = QStringLiteral("Account value of ZOR contributions");
    return v;
}

std::optional<TotalValues> total_values(const TotalInput &in, const QList<FutureRow> &future,
                                        const QList<CatchupFutureRow> &zorfuture)
{
    const std::optional<int> year = year_number(in.choice.yearText);
    // The year must exist in both tables. When the projection made no catch-up rows, every year
    // fails here and the page is left as it was.
    if (!year || *year < 1 || *year > future.size() || *year > zorfuture.size())
        return std::nullopt;
    if (in.choice.rateText.isEmpty() || !valid_rateid(in.choice.rateId)) return std::nullopt;
    const int y = *year;
    const int k = in.choice.rateId - 1;
    const FutureRow &row = future[y - 1];
    // Only the regular columns must be filled; the catch-up column falls back to 0.
    if (!row.rt[k] || !row.rt_c[k]) return std::nullopt;
    const double d = *row.rt[k];
    const double b = *row.rt_c[k];
    const CatchupFutureRow &zrow = zorfuture[y - 1];
    const double z = zrow.rt[k].value_or(0);

    TotalValues v;
    v.age = QString::number(ftb_par_age(in.choice.yearText, in.curage));
    v.rate = in.choice.rateId;
    v.fcont = money(d);
    v.fsave = money(b);
    // Unlike the future value page, the deferral is formatted without a dollar sign and read back
    // with val; the payments total uses that rounded amount.
    const QString eachpay = num::format(in.nowtotamt, QStringLiteral("##0.00"));
    v.payval = money(ftbl_fld_r(in.nperiods, num::val(eachpay), y));
    v.zorval = money(zrow.yearamt);
    v.zorfvalue = num::format(z, QStringLiteral("$###,##0.00"));
    // The total adds the table values directly, not their formatted texts.
    v.fvalue = money(d + b + z);

    const double zorgrowth = num::full_val(v.zorfvalue) - num::full_val(v.zorval);
    v.report = {
        {QStringLiteral("eachpay"), eachpay},
        {QStringLiteral("Year"), y},
        {QStringLiteral("age"), v.age},
        {QStringLiteral("Rate"), in.choice.rateText},
        {QStringLiteral("current"), in.curbal},
        {QStringLiteral("fsave"), v.fsave},
        {QStringLiteral("payval"), v.payval},
        {QStringLiteral("fcont"), v.fcont},
        {QStringLiteral("fvalue"), v.fvalue},
        {QStringLiteral("dcont"), v.zorval},
        {QStringLiteral("dvalue"),
         num::format(num::full_val(v.zorfvalue), QStringLiteral("#0.00"))},
        {QStringLiteral("dContriGrowth"), num::format(zorgrowth, QStringLiteral("#0.00"))},
        {QStringLiteral("total"), num::format(d + b + z, QStringLiteral("#0.00"))},
        // The report prints these too; written here so that it never mixes two pages.
        {QStringLiteral("paycycle"), get_payfreq(in.nperiods)},
        {QStringLiteral("savinggrowth"), num::full_val(v.fsave) - in.curbal},
        {QStringLiteral("contrigrowth"), num::full_val(v.fcont) - num::full_val(v.payval)},
    };

    const QString n = yearsCaption(y);
    v.lblexist1 =
        QStringLiteral("Value of existing savings after ") + n + QStringLiteral(" year(s):");
    v.lblcontr0 = QStringLiteral("Over next ") + n + QStringLiteral(" year(s):");
    v.lblzorcontr0 = v.lblcontr0;
    v.lblcontr1 = QStringLiteral("Value of contributions after ") + n + QStringLiteral(" year(s):");
    v.lblzorcontr1 = v.lblcontr1;
    // Each legend is hidden only when its amount is exactly 0.
    v.hideSavingsLegend = in.curbal == 0;
    v.hideContribLegend = in.nowtotamt == 0;
    return v;
}

} // namespace projection
