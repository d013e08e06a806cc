/*
 * Works out when catch-up deductions can run. fill_retire offers the retirement years, and
 * zor_last_year sets the last deduction year. zor_first_paydate steps the stored pay date past a
 * 20-day margin, and zor_paydates lists the dates from there to the last year; zor_maxperiod
 * counts them and get_payperiod numbers them. The check functions return a refusal text, which is
 * empty when the input stands.
 */
#include "engine/ZorPayDates.h"

#include "engine/Numbers.h"
#include "engine/PayDates.h"
#include "engine/PayFrequency.h"

#include <algorithm>
#include <cmath>

ZorRetireList fill_retire(int birthYear, int thisyr)
{
    ZorRetireList r;
    const int a = thisyr - birthYear;
    // Example: in 2025, a birth year of 1960 gives a = 65, so ageShown is 68 and wanted is 2028. A
    // birth year of 1970 gives a = 55, so ageShown is 65 and wanted is 2035.
    r.ageShown = a < 62 ? 65 : a + 3;
    for (int y = thisyr; y <= birthYear + 100; ++y)
        r.years << QString::number(y);
    const int wanted = birthYear + r.ageShown;
    // wanted always lies after thisyr, so it falls outside the list only when ageShown passes 100,
    // that is when a is above 97.
    if (wanted >= thisyr && wanted <= birthYear + 100) r.defaultYear = wanted;
    return r;
}

std::optional<int> zor_retireage(int retireyr, int birthYear, int thisyr)
{
    if (retireyr <= thisyr) return std::nullopt;
    // Example: retireyr 2030 with birth year 1965 gives an age of 65.
    return retireyr - birthYear;
}

int zor_last_year(int zorstartyr, int retireyr)
{
    // Example: a window from 2024 with retirement in 2025 ends in 2024, while retiring in 2040
    // ends it in 2026.
    return std::min(zorstartyr + 2, retireyr - 1);
}

std::optional<QDate> zor_first_paydate(const std::optional<QDate> &basepaydate, int nperiods,
                                       const QDate &today)
{
    if (!basepaydate || !basepaydate->isValid() || pay_daystep(nperiods) == 0) return std::nullopt;
    QDate d = *basepaydate;
    // The stored date of a semi-monthly cycle is on its grid already; a date off it is put on.
    if (pay_daystep(nperiods) == 15) d = get_semidate(d);
    // The loop steps while d is on or before today + 20, so the date returned is the first one at
    // least 21 days out.
    const QDate limit = today.addDays(20);
    while (d <= limit)
        d = next_paydate(d, nperiods);
    return d;
}

QString zor_missing_paydate_message(int nperiods)
{
    const QString name = get_payfreq(nperiods);
    if (name.isEmpty()) return QStringLiteral("No pay date is stored for this pay cycle.");
    return QStringLiteral("No pay date is stored for the %1 pay cycle.").arg(name);
}

QList<QDate> zor_paydates(const QDate &first, int nperiods, int lastYear)
{
    QList<QDate> dates;
    if (pay_daystep(nperiods) == 0) return dates;
    // The list is empty when first already lies after lastYear; the isValid test stops at a date
    // that cannot be stepped.
    for (QDate d = first; d.isValid() && d.year() <= lastYear; d = next_paydate(d, nperiods))
        dates << d;
    return dates;
}

int zor_maxperiod(const QDate &zorstartdate, int nperiods, int lastYear)
{
    return int(zor_paydates(zorstartdate, nperiods, lastYear).size());
}

QString zor_last_year_message(int lastYear)
{
    return QStringLiteral("Select a ZOR deduction commencement date in or before %1.")
        .arg(lastYear);
}

QString zor_no_dates_message(int lastYear)
{
    return QStringLiteral("There is no pay date left for ZOR deductions before the end of %1.")
        .arg(lastYear);
}

QString zor_check_startdate(const QDate &date, const QList<QDate> &offered, int thisyr,
                            int lastYear)
{
    if (!date.isValid()) return kZorPickDateMessage;
    if (date.year() > thisyr + 1) return kZorOneYearMessage;
    if (date.year() > lastYear) return zor_last_year_message(lastYear);
    if (!offered.contains(date)) return kZorPickDateMessage;
    return QString();
}

ZorPeriods zor_check_periods(const QString &text, int maxperiod)
{
    ZorPeriods r;
    // Text that is no number becomes maxperiod, and it is accepted without a message when at least
    // one deduction fits.
    if (!num::is_numeric(text)) {
        r.text = num::format(maxperiod, QStringLiteral("##"));
        if (maxperiod >= 1) {
            r.accepted = true;
            r.count = maxperiod;
        } else {
            r.message = kZorPeriodsMessage;
        }
        return r;
    }
    r.text = text;
    const double v = num::val(text);
    // Example: with maxperiod 26, "2.5", "0" and "27" are refused and the text is kept as typed.
    if (v != std::floor(v) || v < 1 || v > maxperiod) {
        r.message = kZorPeriodsMessage;
        return r;
    }
    r.accepted = true;
    r.count = int(v);
    return r;
}

QStringList get_payperiod(int maxperiod)
{
    QStringList items;
    for (int n = 1; n <= maxperiod; ++n)
        items << QString::number(n);
    return items;
}
