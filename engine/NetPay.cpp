#include "engine/NetPay.h"

#include "engine/Deductions.h"
#include "engine/GrossPay.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/PayFrequency.h"
#include "engine/RefData.h"
#include "engine/ReportStore.h"
#include "engine/SharedState.h"
#include "engine/TaxLookup.h"

#include <QList>
#include <QPair>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace
{

using Fields = QList<QPair<QString, QVariant>>;

const char *const kJurisdictions[3] = {"FED", "QV", "QVL"};

const QString kTooLarge =
    QStringLiteral("The amounts entered are too large for a paycheck to be computed. "
                   "Please check the salary and the amounts.");

// One column's income taxes per pay period (federal, state, city) from its annual federal and
// state/city taxable pay; nullopt, with `missing` saying what was looked for, when a table has
// no row for one of them.
std::optional<std::array<double, 3>> columnTaxes(SharedState &s, RefData &ref, double federal,
                                                 double stateCity, MissingTaxRow &missing)
{
    const int n = s.nperiods;
    const int exemptions[3] = {s.nfedexempt, s.nstexempt, s.ncityexempt};
    std::array<double, 3> taxes{};
    for (int j = 0; j < 3; ++j) {
        const QString id = QLatin1String(kJurisdictions[j]);
        const double taxable = j == 0 ? federal : stateCity;
        const std::optional<double> exemption =
            find_exemption(s, ref, id, s.filestatus, exemptions[j]);
        if (!exemption) {
            missing = {QStringLiteral("exempt"), id, s.filestatus, 0};
            return std::nullopt;
        }
        const double income = taxable - *exemption;
        const std::optional<double> tax = find_taxamt(s, ref, id, s.filestatus, income);
        if (!tax) {
            missing = {QStringLiteral("taxes"), id, s.filestatus, income};
            return std::nullopt;
        }
        taxes[j] = *tax / n;
    }
    return taxes;
}

// The FICA wages keep the pension and the deferrals; only commuter and flexible spending go.
double ficaPerPeriod(const SharedState &s, double rate)
{
    const double n = s.nperiods;
    return (s.annsalary - n * s.commute - n * s.flexamt) * rate * 0.01 / n;
}

QString caption(int j, double tax)
{
    return QStringLiteral(" ") + get_taxlabel(j) + num::format(tax, QStringLiteral("$#,##0.00"));
}

void computeNets(SharedState &s)
{
    s.oldnet = get_net(s.adjgross, s.oldtax, s.other, s.fica_med, s.wkrothamt, s.wkroth457amt);
    s.newnet = get_net(s.newgross, s.newtax, s.other, s.newfica, s.wkrothamt1, s.wkroth457amt1);
}

// Nothing per pay period can be known without the number of pay periods.
void clearResults(SharedState &s)
{
    for (double SharedState::*v : paycheck_figures())
        s.*v = 0;
}

Fields plainRow(const SharedState &s, bool ficaNote)
{
    const QString star = ficaNote ? QStringLiteral("*") : QString();
    return {
        {QStringLiteral("gross"), s.gross},
        {QStringLiteral("pension"), s.pension},
        {QStringLiteral("commute"), s.commute},
        {QStringLiteral("pensys"), int(s.pensys)},
        {QStringLiteral("flexamt"), s.flexamt},
        {QStringLiteral("selvel"), int(s.selvel)},
        {QStringLiteral("sel401k"), int(s.sel401k)},
        {QStringLiteral("sel403b"), int(s.sel403b)},
        {QStringLiteral("selroth"), int(s.selroth)},
        {QStringLiteral("selroth457"), int(s.selroth457)},
        {QStringLiteral("velrate"), s.velrate},
        {QStringLiteral("velrate1"), s.velrate1},
        {QStringLiteral("velamt"), s.wkvelamt},
        {QStringLiteral("velamt1"), s.wkvelamt1},
        {QStringLiteral("401krate"), s.rate401k},
        {QStringLiteral("401krate1"), s.rate401k1},
        {QStringLiteral("401kamt"), s.wkamt401k},
        {QStringLiteral("401kamt1"), s.wkamt401k1},
        {QStringLiteral("rothrate"), s.rothrate},
        {QStringLiteral("rothrate1"), s.rothrate1},
        {QStringLiteral("rothamt"), s.wkrothamt},
        {QStringLiteral("rothamt1"), s.wkrothamt1},
        {QStringLiteral("roth457rate"), s.roth457rate},
        {QStringLiteral("roth457rate1"), s.roth457rate1},
        {QStringLiteral("roth457amt"), s.wkroth457amt},
        {QStringLiteral("roth457amt1"), s.wkroth457amt1},
        {QStringLiteral("403bamt"), s.wkamt403b},
        {QStringLiteral("newgross"), s.newgross},
        {QStringLiteral("taxyear"), int(s.taxyear)},
        {QStringLiteral("adjgross"), s.adjgross},
        {QStringLiteral("newtax"), s.newtax},
        {QStringLiteral("oldtax"), s.oldtax},
        {QStringLiteral("newfica"), s.newfica},
        {QStringLiteral("fica_med"), s.fica_med},
        {QStringLiteral("other"), s.other},
        {QStringLiteral("newnet"), s.newnet},
        {QStringLiteral("oldnet"), s.oldnet},
        {QStringLiteral("paycycle"), get_payfreq(s)},
        {QStringLiteral("note"), ficaNote ? s.ficamsg : QString()},
        {QStringLiteral("ficanote"), star},
        {QStringLiteral("ficadnote"), star},
    };
}

bool isDouble(const QVariant &v)
{
    return v.metaType().id() == QMetaType::Double;
}

// True when every number of the row is finite: nothing else may reach the file, a report or
// a page.
bool allFinite(const Fields &row)
{
    return std::all_of(row.cbegin(), row.cend(), [](const QPair<QString, QVariant> &f) {
        return !isDouble(f.second) || std::isfinite(f.second.toDouble());
    });
}

// Amounts this large leave a figure that no number holds: say so, and let no part of it stand
// as if it were a result.
void tooLarge(SharedState &s, Messages &messages, PaycheckResult &result)
{
    messages.show_error(kTooLarge);
    clearResults(s);
    for (int j = 0; j < 3; ++j) {
        result.lbltax0[j] = caption(j, 0);
        result.lbltax1[j] = caption(j, 0);
    }
    result.tooLarge = true;
}

Fields catchUpRow(const SharedState &s)
{
    return {
        {QStringLiteral("zoramt"), s.zorperamt}, {QStringLiteral("oldtax1"), s.oldtax},
        {QStringLiteral("newtax1"), s.newtax},   {QStringLiteral("oldnet1"), s.oldnet},
        {QStringLiteral("newnet1"), s.newnet},   {QStringLiteral("newgross1"), s.newgross},
    };
}

} // namespace

double get_net(double taxable, double tax, double other, double fica, double roth, double roth457)
{
    return taxable - tax - other - fica - roth - roth457;
}

int chk_netpos(const SharedState &s, Messages &messages)
{
    // In cents: a net pay capped at exactly what is left must not fail on a residue.
    if (num::round_to(s.oldnet, 2) > 0 && num::round_to(s.newnet, 2) >= 0) return 0;
    messages.show_error(QStringLiteral(
        "Your Velmont Plan contribution(s) along with your taxes exceeds your gross income. "
        "Please re-enter your Velmont percentage."));
    return 1;
}

std::span<double SharedState::*const> paycheck_figures()
{
    using S = SharedState;
    static double S::*const figures[] = {
        &S::gross,         &S::adjgross,   &S::newgross,  &S::wkvelamt,   &S::wkvelamt1,
        &S::wkamt401k,     &S::wkamt401k1, &S::wkrothamt, &S::wkrothamt1, &S::wkroth457amt,
        &S::wkroth457amt1, &S::oldtax,     &S::newtax,    &S::fica_med,   &S::newfica,
        &S::ficarate,      &S::oldnet,     &S::newnet,
    };
    return figures;
}

PaycheckResult calc_paycheck(SharedState &s, Messages &messages, RefData &ref, ReportStore &report,
                             bool catchUp)
{
    PaycheckResult result;
    const SharedState before = s;
    s.flexamt = s.dovra + s.health + s.hcfsa;
    s.wkamt403b = s.amt403b;
    const bool ficaNote = medicare_only(s, false) || medicare_only(s, true);

    if (s.nperiods <= 0) {
        clearResults(s);
        for (int j = 0; j < 3; ++j) {
            result.lbltax0[j] = caption(j, 0);
            result.lbltax1[j] = caption(j, 0);
        }
    } else {
        const double n = s.nperiods;
        s.gross = gross_per_period(s);
        const double base = s.gross - s.pension - s.commute;
        s.wkvelamt = s.velrate * base * 0.01;
        s.wkvelamt1 = s.velrate1 * base * 0.01;
        s.wkamt401k = s.rate401k * base * 0.01;
        s.wkamt401k1 = s.rate401k1 * base * 0.01;
        s.wkrothamt = s.rothrate * base * 0.01;
        s.wkrothamt1 = s.rothrate1 * base * 0.01;
        s.wkroth457amt = s.roth457rate * base * 0.01;
        s.wkroth457amt1 = s.roth457rate1 * base * 0.01;

        // Pre-tax deferrals; the Roth plans are taken after tax.
        const double p0 = s.wkamt401k + s.wkvelamt + s.amt403b;
        double p1 = s.wkamt401k1 + s.wkvelamt1 + s.wkamt403b;
        if (catchUp) p1 += s.zorperamt;

        // Pension and flexible spending lower the federal taxable pay only.
        const double f0 = s.annsalary - (s.pension + s.flexamt + s.commute + p0) * n;
        const double f1 = s.annsalary - (s.pension + s.flexamt + s.commute + p1) * n;
        s.adjgross = f0 / n;
        s.newgross = f1 / n;
        const double s0 = s.annsalary - (s.commute + p0) * n;
        const double s1 = s.annsalary - (s.commute + p1) * n;

        const auto figures = paycheck_figures();
        auto finite = [&s, &figures](std::initializer_list<double> more) {
            return std::all_of(more.begin(), more.end(),
                               [](double v) { return std::isfinite(v); }) &&
                   std::all_of(figures.begin(), figures.end(),
                               [&s](double SharedState::*v) { return std::isfinite(s.*v); });
        };
        if (!finite({f0, f1, s0, s1})) {
            tooLarge(s, messages, result);
        } else {
            MissingTaxRow missing;
            const auto tax0 = columnTaxes(s, ref, f0, s0, missing);
            const auto tax1 = tax0 ? columnTaxes(s, ref, f1, s1, missing) : std::nullopt;
            if (!tax0 || !tax1) {
                // A tax taken as 0 would give figures that look right and are not: the run
                // leaves nothing behind, and the worksheet tells why it cannot be shown.
                s = before;
                result.missingTaxRow = missing;
                return result;
            }
            s.oldtax = (*tax0)[0] + (*tax0)[1] + (*tax0)[2];
            s.newtax = (*tax1)[0] + (*tax1)[1] + (*tax1)[2];
            for (int j = 0; j < 3; ++j)
                result.lbltax0[j] = caption(j, (*tax0)[j]);
            for (int j = 0; j < 3; ++j)
                result.lbltax1[j] = caption(j, (*tax1)[j]);

            s.fica_med = ficaPerPeriod(s, fica_rate(s, false));
            s.ficarate = fica_rate(s, true);
            s.newfica = ficaPerPeriod(s, s.ficarate);

            computeNets(s);
            if (!finite({}))
                tooLarge(s, messages, result);
            else if (chk_netpos(s, messages) != 0 && !catchUp) {
                // The plain run drops the other deductions; the catch-up run keeps the user's
                // figures and only warns, as its column is a what-if of the catch-up amount.
                s.other = 0;
                computeNets(s);
                result.txtother = num::format(s.other, QStringLiteral("#0.00"));
            }
        }
    }

    Fields row = catchUp ? catchUpRow(s) : plainRow(s, ficaNote);
    if (!result.tooLarge && !allFinite(row)) {
        tooLarge(s, messages, result);
        row = catchUp ? catchUpRow(s) : plainRow(s, ficaNote);
    }
    // An entered amount too large to add up leaves its sum in the row as 0, like the figures.
    for (auto &field : row)
        if (isDouble(field.second) && !std::isfinite(field.second.toDouble())) field.second = 0.0;
    report.update_report(row);
    return result;
}
