/*
 * Checks the schedule page's boxes in page order and returns one verdict: either the first refusal
 * found, with its message and the control to focus, or the accepted start date, total, count and
 * amount per period. Each zor_*_refusal returns empty text when its box passes, so
 * zor_sheet_verdict stops at the first non-empty one. A refused verdict does not take the figures,
 * except when over_net caps the amount.
 */
#include "engine/ZorSheetVerdict.h"

#include "engine/Numbers.h"
#include "engine/ZorAmounts.h"
#include "engine/ZorPayDates.h"

#include <cmath>

namespace
{

using num::cents;
using num::dollars;

// The largest amount a box of the page holds as a figure.
constexpr double kMaxAmount = 9999999.99;

// An amount as a box shows it, its sign dropped as the page drops it; nothing when the text is
// no amount the page can hold.
std::optional<double> shownAmount(const QString &text)
{
    if (!num::is_numeric(text)) return std::nullopt;
    // The sign is dropped after fix_negative, so a negative amount is taken at its size; an
    // infinite value is refused.
    const double v = std::fabs(num::val(fix_negative(text)));
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

ZorSheetVerdict refused(ZorSheetVerdict v, const QString &message, const QString &control)
{
    v.message = message;
    v.update.focus = control;
    v.takeFigures = false;
    return v;
}

} // namespace

QString zor_no_date_refusal(const ZorSheetShown &page)
{
    if (!page.paydateStored) return zor_missing_paydate_message(page.nperiods);
    if (page.offered.isEmpty())
        return zor_no_dates_message(zor_last_year(page.zorstartyr, page.retireyr));
    return QString();
}

QString zor_date_refusal(const QString &text, const QList<QDate> &offered, int thisyr, int lastYear)
{
    const std::optional<QDate> date = num::parse_mdy(text);
    if (!date) return kZorPickDateMessage;
    return zor_check_startdate(*date, offered, thisyr, lastYear);
}

QString zor_total_cap_message(double cap)
{
    return QStringLiteral("The total you wish to contribute to ZOR cannot be more than ") +
           num::money(cap) + QStringLiteral(".");
}

QString zor_total_refusal(const QString &text, double cap)
{
    const std::optional<double> total = shownAmount(text);
    // A cap of zero or less refuses every total, as does a total that rounds to under one cent.
    if (!total || cents(cap) <= 0) return kZorInvalidData;
    if (cents(*total) <= 0) return kZorInvalidData;
    // Example: with a cap of 22,000.00, a total of 22,000.01 gets the cap message, as does any
    // total above the page's largest figure.
    if (*total > kMaxAmount || cents(*total) > cents(cap)) return zor_total_cap_message(cap);
    return QString();
}

QString zor_periods_refusal(const QString &text, int maxperiod)
{
    // Text that is no number is refused here, whereas zor_check_periods alone would replace it
    // with maxperiod.
    if (!num::is_numeric(text)) return kZorPeriodsMessage;
    const ZorPeriods p = zor_check_periods(text, maxperiod);
    return p.accepted ? QString() : p.message;
}

QString zor_amount_refusal(const QString &text)
{
    const std::optional<double> amount = shownAmount(text);
    if (!amount || *amount > kMaxAmount || cents(*amount) < 1) return kZorInvalidData;
    return QString();
}

ZorSheetVerdict zor_sheet_verdict(const ZorSheetShown &page)
{
    ZorSheetVerdict v;
    // Retirement this year or earlier is refused first, before any date is looked at.
    if (page.retireyr <= page.thisyr)
        return refused(v, kZorRetireMessage, QStringLiteral("cmbretire"));

    const QString dateList = QStringLiteral("cmbzorstart");
    if (const QString none = zor_no_date_refusal(page); !none.isEmpty())
        return refused(v, none, dateList);
    const int lastYear = zor_last_year(page.zorstartyr, page.retireyr);
    if (const QString r = zor_date_refusal(page.dateText, page.offered, page.thisyr, lastYear);
        !r.isEmpty())
        return refused(v, r, dateList);
    // The parse succeeds here because zor_date_refusal returns empty only for text it could parse.
    v.zorstartdate = *num::parse_mdy(page.dateText);

    // The amount already contributed lowers what the total may be, once it is taken. Nothing
    // contributed yet is a true answer here: the reminder belongs to leaving the box.
    QString alreadyRefusal;
    double already = 0;
    if (page.alreadyOpen) {
        const std::optional<double> a = shownAmount(page.alreadyText);
        // An already-contributed amount at or above the allowance is refused, but only after the
        // total has been checked against the cap; that check uses 0 for the refused amount.
        if (!a)
            alreadyRefusal = kZorAlreadyMessage;
        else if (cents(*a) >= cents(page.allowance))
            alreadyRefusal = kZorInvalidData;
        else
            already = *a;
    }
    // Example: an allowance of 23,000.00 with 5,000.00 already contributed leaves a cap of
    // 18,000.00.
    const double cap = dollars(cents(page.allowance) - cents(already));
    if (const QString r = zor_total_refusal(page.totalText, cap); !r.isEmpty())
        return refused(v, r, QStringLiteral("txtzortotal"));
    v.zorcontrib = dollars(cents(*shownAmount(page.totalText)));
    // The total is kept before this refusal, so a bad already-contributed amount is reported with
    // zorcontrib already set.
    if (!alreadyRefusal.isEmpty()) return refused(v, alreadyRefusal, QStringLiteral("txtalready"));

    const int maxperiod = zor_maxperiod(v.zorstartdate, page.nperiods, lastYear);
    if (const QString r = zor_periods_refusal(page.periodsText, maxperiod); !r.isEmpty())
        return refused(v, r, QStringLiteral("cmbpayperiod"));
    // The periods text is read directly because zor_periods_refusal has just accepted it as a
    // whole number within range.
    v.zorcount = int(num::val(page.periodsText));

    if (const QString r = zor_amount_refusal(page.amountText); !r.isEmpty())
        return refused(v, r, QStringLiteral("txtzoramt"));
    // The amount the page worked out keeps its exact share of the total; one typed stands as
    // typed, to the cent.
    const double share = v.zorcontrib / v.zorcount;
    const qint64 shown = cents(*shownAmount(page.amountText));
    // Example: a total of 1,000.00 over 3 periods gives a share of 333.333…; a box showing 333.33
    // keeps that exact share, while 340.00 stands as typed.
    v.zorperamt = shown == cents(share) ? share : dollars(shown);

    const ZorOverNet capped =
        over_net(page.nwhichnew, v.zorperamt, page.newnet, v.zorcontrib, v.zorcount, cap);
    // When over_net applies its cap, the capped figures are written back to both boxes and focus
    // goes to the total, yet the verdict still takes the figures.
    if (capped.applied == 1) {
        v.zorperamt = capped.zorperamt;
        v.zorcontrib = capped.zorcontrib;
        v.update.set(QStringLiteral("txtzoramt"), capped.amountText);
        v.update.set(QStringLiteral("txtzortotal"), capped.totalText);
        v = refused(v, capped.message, QStringLiteral("txtzortotal"));
        v.takeFigures = true;
        return v;
    }
    v.takeFigures = true;
    return v;
}
