/*
 * Builds and sums up the catch-up deduction schedule. add_zorsheet lays out rows pay date by pay
 * date, keeping each year within get_yearlimit, and works in whole cents so that the rows add up
 * exactly. get_zorlabel and zor_summary_labels tally the rows by year into the worksheet grid,
 * numbering deductions on across years; add_RptSheet turns the same rows into the printed report
 * row. get_threeyear and zor_limit_note supply the years shown and their limits, which add_zornote
 * passes to the report fields.
 */
#include "engine/ZorSchedule.h"

#include "engine/Numbers.h"
#include "engine/PayDates.h"
#include "engine/PlanLimits.h"
#include "engine/ZorPayDates.h"

#include <algorithm>
#include <cmath>

namespace
{

using num::cents;
using num::dollars;
using num::money;

QString no(int n)
{
    return QStringLiteral("No.") + QString::number(n);
}

// Adds one schedule row to the tallies of its year: the count, the regular and the flagged
// deduction, and the year's total in cents.
void get_field(ZorYearSummary &y, qint64 &total, const ZorSheetRow &row)
{
    // A deduction of 0.00 adds nothing to the total and is not counted.
    if (cents(row.payamount) != 0) ++y.dedcount;
    // The first deduction sets the regular amount, and a flagged later one is the adjusted last,
    // kept apart. Every other deduction counts as regular. A flagged first deduction counts as
    // regular because its payorder is 1.
    if (row.payorder == 1) {
        y.dedamt = row.payamount;
        ++y.dednum;
    } else if (row.Flag == 1) {
        y.cutamt = row.payamount;
        y.cutnum = row.payorder;
    } else {
        ++y.dednum;
    }
    total += cents(row.payamount);
}

// One year of the report row, column i: the deductions `own` of year `nyr`, numbered on from
// the `norder` deductions of the earlier years. Returns the year's total in cents.
qint64 get_yr_data(ZorScheduleReport &r, size_t i, int nyr, const QList<ZorSheetRow> &own,
                   int norder)
{
    const ZorSheetRow &first = own.first();
    const ZorSheetRow &last = own.last();
    const int npayno = last.payorder;
    const int a = norder + 1;
    const int b = norder + npayno;
    qint64 yrpay = 0;
    // Equal first and last amounts mean the year runs at the regular amount throughout. Example:
    // norder 26 with 26 deductions gives "No.27-No.52".
    if (cents(last.payamount) == cents(first.payamount)) {
        yrpay = qint64(npayno) * cents(first.payamount);
        r.numpayd[i] = npayno == 1 ? no(b) : no(a) + u'-' + no(b);
    } else {
        // Otherwise the last deduction is the adjusted one: the year's total is that deduction
        // plus npayno − 1 regular ones, and it is numbered alone, e.g. "No.1-No.25" and "No.26".
        yrpay = cents(last.payamount) + cents(first.payamount) * (npayno - 1);
        r.eachpayl[i] = money(last.payamount);
        r.numpayd[i] = no(a) + u'-' + no(b - 1);
        r.numpaydl[i] = no(b);
    }
    r.yr[i] = QString::number(nyr);
    r.payno[i] = QString::number(npayno);
    if (cents(first.payamount) != 0) r.eachpay[i] = money(first.payamount);
    if (yrpay != 0) r.yrpay[i] = num::general(dollars(yrpay));
    if (last.goal != 0) r.yrgoal[i] = money(last.goal);
    return yrpay;
}

} // namespace

QString chk_lock_message(int retireyr)
{
    return QStringLiteral("Your retirement year is in ") + QString::number(retireyr) +
           QStringLiteral(". ") +
           QStringLiteral("You may not use ZOR in the same year in which you retire.");
}

ZorYears get_threeyear(int birthYear, int retireage, const QDate &zorstartdate, int zorstartyr)
{
    ZorYears r;
    r.retireyr = birthYear + retireage;
    r.firstYear = zorstartdate.year();
    const int gap = r.retireyr - r.firstYear;
    // Retirement 0 to 2 years after the first deduction year loses 3 − gap of the three years, so
    // retiring in the first year itself loses all three.
    if (gap >= 0 && gap <= 2) {
        r.yrslost = 3 - gap;
        r.message = chk_lock_message(r.retireyr);
    }
    const int last = zor_last_year(zorstartyr, r.retireyr);
    // Only years up to the last catch-up year get a label; the later slots stay empty.
    for (int i = 0; i < 3; ++i)
        if (r.firstYear + i <= last) r.lblzoryear[size_t(i)] = QString::number(r.firstYear + i);
    return r;
}

ZorSchedule add_zorsheet(const ZorScheduleInput &in)
{
    ZorSchedule out;
    // From here on amounts are held in whole cents so that the rows add up exactly; a negative
    // total counts as nothing to place.
    qint64 remaining = std::max<qint64>(0, cents(in.zorcontrib));
    const qint64 amount = cents(in.zorperamt);
    // An invalid start date, a cycle without a step, or an amount per period under one cent places
    // nothing and reports the whole total as unplaced.
    if (!in.zorstartdate.isValid() || pay_daystep(in.nperiods) == 0 || amount < 1) {
        out.unplaced = dollars(remaining);
        return out;
    }
    // What rounding the amount per pay period to cents leaves over (or takes too much) per
    // deduction, in cents.
    const double drift = std::fabs(in.zorperamt * 100 - double(amount));
    // roundedDown means the exact amount was above its cents, so each deduction leaves a fraction
    // of a cent behind.
    const bool roundedDown = in.zorperamt * 100 > double(amount);
    const int firstYear = in.zorstartdate.year();
    // The schedule covers at most three years from the first deduction year, and none after the
    // last catch-up year.
    const int lastYear = std::min(firstYear + 2, zor_last_year(in.zorstartyr, in.retireyr));
    QDate yearStart = in.zorstartdate;
    int yrtime = 0;
    for (int year = firstYear; year <= lastYear && remaining > 0; ++year) {
        // yearStart carries over between years and steps forward until it reaches this year. When
        // no pay date falls in the year, it lands in a later year and the inner loop makes no row.
        while (yearStart.isValid() && yearStart.year() < year)
            yearStart = next_paydate(yearStart, in.nperiods);
        const double goal = get_yearlimit(year);
        const qint64 limit = cents(goal);
        qint64 used = 0;
        int payorder = 0;
        for (QDate d = yearStart; d.isValid() && d.year() == year && remaining > 0;
             d = next_paydate(d, in.nperiods)) {
            // Example: with a limit of 23,000.00, 22,800.00 used and an amount of 500.00, the cut
            // is 200.00, flagged because it is below the amount.
            qint64 cut = std::min({amount, limit - used, remaining});
            if (cut <= 0) break; // the limit is reached exactly: the year ends
            int flag = cut < amount ? 1 : 0;
            const qint64 after = remaining - cut;
            // What is left only because the amount per pay period was rounded down to cents
            // (less than a cent for each deduction made) joins this deduction, so that the rows
            // add up to the total; where the year's limit cannot take it, the schedule ends
            // here and the total is held to what it placed. Anything more goes on at the
            // regular amount on the next pay dates.
            bool roundingLeft = false;
            // The leftover counts as rounding only when it is at most the drift added up over
            // every deduction so far, this one included. Example: 26 deductions with a drift of
            // 0.33 cents allow up to 9 cents.
            if (flag == 0 && after > 0 && drift > 0 && (roundedDown || after < amount) &&
                after <= std::llround(double(out.rows.size() + 1) * drift)) {
                if (used + cut + after <= limit) {
                    cut += after;
                    flag = 1;
                } else {
                    roundingLeft = true;
                }
            }
            ZorSheetRow row;
            row.payorder = ++payorder;
            row.paydate = d;
            row.payamount = dollars(cut);
            row.Flag = flag;
            row.Year = year;
            row.yeartime = yrtime;
            row.goal = goal;
            out.rows << row;
            used += cut;
            remaining -= cut;
            if (roundingLeft) {
                out.roundingYear = year;
                break;
            }
            // A flagged deduction ends its year, and the next year starts from its own first pay
            // date.
            if (flag == 1) break;
        }
        // A rounding remainder that the limit could not take ends the whole schedule, and it stays
        // in unplaced.
        if (out.roundingYear != 0) break;
        // yrtime is the number of rows the earlier years made, and it is stored in each row of the
        // next year.
        yrtime = int(out.rows.size());
    }
    // placed is summed from the rows themselves, in cents.
    qint64 placed = 0;
    for (const ZorSheetRow &r : out.rows)
        placed += cents(r.payamount);
    out.placed = dollars(placed);
    out.unplaced = dollars(remaining);
    return out;
}

QString zor_rounding_message(double placed, int year)
{
    return QStringLiteral("Your ZOR total is limited to ") + money(placed) +
           QStringLiteral(": what rounding the amount per pay period to whole cents leaves "
                          "would pass the ") +
           QString::number(year) + QStringLiteral(" limit.");
}

QString zor_placed_message(double placed)
{
    return QStringLiteral("Your ZOR total is limited to ") + money(placed) +
           QStringLiteral(" by the yearly limits and the pay dates left.");
}

ZorSummary get_zorlabel(const QList<ZorSheetRow> &rows, const QDate &zorstartdate)
{
    ZorSummary s;
    // Per-year totals are kept in cents and turned into dollars only once, at the end.
    std::array<qint64, 3> totals{};
    for (int j = 0; j < 3; ++j)
        s.years[size_t(j)].dedyear = zorstartdate.year() + j;
    for (const ZorSheetRow &row : rows) {
        for (size_t j = 0; j < 3; ++j)
            if (row.Year == s.years[j].dedyear) get_field(s.years[j], totals[j], row);
    }
    qint64 grand = 0;
    for (int j = 0; j < 3; ++j) {
        s.years[size_t(j)].dedtotal = dollars(totals[size_t(j)]);
        s.totalCount += s.years[size_t(j)].dedcount;
        grand += totals[size_t(j)];
    }
    s.grandTotal = dollars(grand);
    return s;
}

ZorSummaryLabels zor_summary_labels(const ZorSummary &summary)
{
    ZorSummaryLabels l;
    // Numbers run on across years: with 26 deductions in the first year, the second year starts at
    // No.27.
    int before = 0; // deductions of the earlier years
    for (size_t j = 0; j < 3; ++j) {
        const ZorYearSummary &y = summary.years[j];
        if (y.dedcount == 0) continue;
        l.lblnumber[j] = QString::number(y.dedcount);
        l.lbltotal[j] = money(y.dedtotal);
        if (y.dedamt != 0) l.lblamount[j] = money(y.dedamt);
        // With one regular deduction the range is a single number; otherwise it reads like "No.27
        // ~ No.51".
        if (y.dednum == 1)
            l.lbltimes[j] = no(before + 1);
        else
            l.lbltimes[j] = no(before + 1) + QStringLiteral(" ~ ") + no(before + y.dednum);
        // When the count differs from the regular count, the year's last deduction is shown apart
        // at index j + 3, numbered as the year's last.
        if (y.dednum != y.dedcount) l.lbltimes[j + 3] = no(before + y.dedcount);
        if (y.cutamt != 0) l.lblamount[j + 3] = money(y.cutamt);
        before += y.dedcount;
    }
    // Slot 3 of lblnumber and of lbltotal holds the totals of all three years.
    l.lblnumber[3] = num::format(summary.totalCount, QStringLiteral("##0"));
    l.lbltotal[3] = money(summary.grandTotal);
    return l;
}

ZorLimitNote zor_limit_note(const std::array<QString, 3> &lblzoryear)
{
    ZorLimitNote n;
    for (size_t i = 0; i < 3; ++i) {
        if (lblzoryear[i].isEmpty()) continue;
        n.shown[i] = true;
        n.year[i] = lblzoryear[i];
        // The year's limit is looked up from the number in its label text and rounded to whole
        // dollars.
        n.yrlimit[i] = num::round_to(get_yearlimit(int(num::val(lblzoryear[i]))), 0);
        n.limit[i] = num::format(n.yrlimit[i], QStringLiteral("$#,##0"));
    }
    return n;
}

QList<QPair<QString, QVariant>> add_zornote(const std::array<QString, 3> &lblzoryear)
{
    const ZorLimitNote note = zor_limit_note(lblzoryear);
    QList<QPair<QString, QVariant>> fields;
    for (size_t i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        // A year that is not shown still yields its two fields, both "0".
        QString goal = QStringLiteral("0"), year = QStringLiteral("0");
        if (note.shown[i]) {
            goal = num::format(note.yrlimit[i], QStringLiteral("0"));
            year = num::format(num::val(lblzoryear[i]), QStringLiteral("0"));
        }
        fields << qMakePair(QStringLiteral("yr") + n + QStringLiteral("goal"), QVariant(goal));
        fields << qMakePair(QStringLiteral("yr") + n, QVariant(year));
    }
    return fields;
}

ZorScheduleReport add_RptSheet(const QList<ZorSheetRow> &rows, const QDate &today)
{
    ZorScheduleReport r;
    // today is only the fallback date; the first row's date replaces it when any row exists.
    r.paydate = num::format_date(today, QStringLiteral("m/d/yyyy"));
    QList<int> years;
    for (const ZorSheetRow &row : rows)
        if (!years.contains(row.Year)) years << row.Year;
    std::sort(years.begin(), years.end());
    int norder = 0;
    qint64 paytotal = 0;
    int countTotal = 0;
    for (qsizetype n = 0; n < years.size() && n < 3; ++n) {
        const size_t i = size_t(n);
        QList<ZorSheetRow> own;
        for (const ZorSheetRow &row : rows)
            if (row.Year == years[n]) own << row;
        if (n == 0) r.paydate = num::format_date(own.first().paydate, QStringLiteral("m/d/yyyy"));
        const qint64 yrpay = get_yr_data(r, i, years[n], own, norder);
        const int npayno = own.last().payorder;
        // norder carries the deduction count of the earlier years so that numbering runs on. The
        // year's count is taken from its last row's payorder.
        norder += npayno;
        countTotal += npayno;
        paytotal += yrpay;
    }
    // Columns without a year show a count of "0".
    for (size_t i = size_t(std::min<qsizetype>(years.size(), 3)); i < 3; ++i)
        r.payno[i] = QStringLiteral("0");
    r.paynototal = QString::number(countTotal);
    r.yrpaytotal = money(dollars(paytotal));
    return r;
}
