#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// When catch-up deductions can run: the retirement year, the first deduction dates offered and
// the number of deductions. Deductions stop at the end of the last catch-up year: the earlier
// of the third year of the catch-up window and the year before retirement.

// The retirement years offered, this year up to the birth year + 100, and the default: age 65
// while the birth year lies fewer than 62 years back, else three years from now.
struct ZorRetireList {
    QStringList years;
    int ageShown = 0;    // the age beside the list: 65, or (this year − birth year) + 3
    int defaultYear = 0; // birth year + ageShown; 0 when the list lacks it
};
ZorRetireList fill_retire(int birthYear, int thisyr);

inline const QString kZorRetireMessage =
    QStringLiteral("As per IRS regulations, you may not contribute to ZOR in the same year that "
                   "you retire.");

// The retirement age of a retirement year after this year; nothing for this year or earlier
// (the caller shows kZorRetireMessage and keeps the age it had).
std::optional<int> zor_retireage(int retireyr, int birthYear, int thisyr);

// The last calendar year of deductions: the third year of the window that starts in
// zorstartyr, or the year before retirement when that comes first.
int zor_last_year(int zorstartyr, int retireyr);

// The first pay date of the cycle at least 21 days after today, stepped from the stored pay
// date of the cycle. Nothing when no pay date is stored or the cycle has no step.
std::optional<QDate> zor_first_paydate(const std::optional<QDate> &basepaydate, int nperiods,
                                       const QDate &today);

// "No pay date is stored for the Biweekly pay cycle."
QString zor_missing_paydate_message(int nperiods);

// The pay dates of the cycle from `first` to the end of `lastYear`.
QList<QDate> zor_paydates(const QDate &first, int nperiods, int lastYear);

// The largest number of deductions from `zorstartdate` to the end of `lastYear`: every real pay
// date counts, so a year of 27 biweekly or 53 weekly dates counts in full. 0 when the date lies
// after that year or the cycle has no step.
int zor_maxperiod(const QDate &zorstartdate, int nperiods, int lastYear);

inline const QString kZorOneYearMessage =
    QStringLiteral("Select a ZOR deduction commencement date no later than 1 year into the "
                   "future.");
inline const QString kZorPickDateMessage =
    QStringLiteral("Please select a paydate from the pull down menu.");

// "Select a ZOR deduction commencement date in or before 2012."
QString zor_last_year_message(int lastYear);
// "There is no pay date left for ZOR deductions before the end of 2012.": 2012 the last year in
// which a deduction may be made.
QString zor_no_dates_message(int lastYear);

// Why a first deduction date cannot be used, or empty when it can: a year after next year, a
// year after the last catch-up year, or a date that is not one of the pay dates offered.
QString zor_check_startdate(const QDate &date, const QList<QDate> &offered, int thisyr,
                            int lastYear);

inline const QString kZorPeriodsMessage = QStringLiteral("Invalid pay periods.");

// The number of deductions typed or chosen: a whole number from 1 to maxperiod. A text that is
// no number is replaced by maxperiod without a message.
struct ZorPeriods {
    bool accepted = false;
    int count = 0;   // the number when accepted
    QString text;    // the box's text afterwards
    QString message; // why it was refused
};
ZorPeriods zor_check_periods(const QString &text, int maxperiod);

// The numbers 1 to maxperiod as the period list offers them.
QStringList get_payperiod(int maxperiod);
