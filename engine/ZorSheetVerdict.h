#pragma once

#include "engine/PageUpdate.h"

#include <QDate>
#include <QList>
#include <QString>

// What Next on the schedule entry page makes of the page as it stands: one verdict, either the
// figures to lay the deductions out from or the first thing wrong, in the order the page asks
// for it (retirement year, first deduction date, total, amount already contributed, number of
// deductions, amount per pay period), with its one message and the control to put right. Only
// what the page shows counts: a text refused when its box was left, and left standing, stops
// Next with that box's message.

// The page as Next finds it: the texts of its boxes and lists as shown, and what they are read
// against.
struct ZorSheetShown {
    int thisyr = 0;
    int zorstartyr = 0;        // first year of the three-year window
    int retireyr = 0;          // the year chosen in the retirement list (0 for none)
    int nperiods = 0;          // pay cycle
    bool paydateStored = true; // the file holds a pay date of the cycle to step from
    QList<QDate> offered;      // the first deduction dates the list offers
    QString dateText;          // the first deduction date as shown
    double allowance = 0;      // the underutilized total allowed (zortotal)
    bool alreadyOpen = false;  // an earlier election: the amount already contributed is asked
    QString alreadyText;       // amount already contributed in the three-year period
    QString totalText;         // total to contribute
    QString periodsText;       // number of deductions
    QString amountText;        // amount per pay period
    int nwhichnew = 0;         // 1 or 2: entered from the paycheck comparison, capped at newnet
    double newnet = 0;
};

struct ZorSheetVerdict {
    // The one message to show; empty when the schedule is to be laid out.
    QString message;
    // The control to put right (update.focus) and any texts the verdict changes: the paycheck
    // cap writes the capped amount and total.
    PageUpdate update;
    // The figures read from the page; laid out when the message is empty, and taken as the
    // figures in use also when the paycheck cap changed them (takeFigures).
    QDate zorstartdate;
    int zorcount = 0;
    double zorcontrib = 0;
    double zorperamt = 0; // the exact share of the total when the box shows it to the cent
    bool takeFigures = false;

    bool accepted() const { return message.isEmpty(); }
};

ZorSheetVerdict zor_sheet_verdict(const ZorSheetShown &page);

// The refusals of single boxes, as leaving each box tells them and Next finds them.

// Why no first deduction date can be offered, or empty: no pay date of the cycle on file, or
// none left before the end of the last catch-up year.
QString zor_no_date_refusal(const ZorSheetShown &page);
// A first deduction date typed or chosen: empty when it is one of the dates offered.
QString zor_date_refusal(const QString &text, const QList<QDate> &offered, int thisyr,
                         int lastYear);
// A total as shown: empty when it is an amount above 0 and within `cap`.
QString zor_total_refusal(const QString &text, double cap);
// "The total you wish to contribute to ZOR cannot be more than $7,500.00."
QString zor_total_cap_message(double cap);
// A number of deductions as shown: empty when it is a whole number from 1 to maxperiod.
QString zor_periods_refusal(const QString &text, int maxperiod);
// An amount per pay period as shown: empty when it is at least one cent and a figure the page
// can hold.
QString zor_amount_refusal(const QString &text);
