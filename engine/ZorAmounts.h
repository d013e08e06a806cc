#pragma once

#include <QString>

// The catch-up amounts of the schedule entry page: the amount already contributed, the total
// to contribute, the number of deductions and the amount per pay period, and the cap by the
// desired net pay when the planner was opened from the paycheck comparison. Money is kept in
// whole cents; the amount per pay period keeps its exact share of the total until it is typed.

inline const QString kZorInvalidData = QStringLiteral("The data is invalid.");
inline const QString kZorAlreadyMessage =
    QStringLiteral("Please input the amount previously contributed to ZOR.");
inline const QString kZorPaycheckMessage =
    QStringLiteral("The ZOR dollar amount can't exceed your paycheck.");

// The amount already contributed in the three-year period, as its box is left. `allowance` is
// the capped underutilized total (zortotal); `errshown` the page's message guard.
struct ZorAlready {
    QString text;           // the box afterwards ("##0.00")
    double amount = 0;      // the amount taken
    QString askMessage;     // kZorAlreadyMessage: an earlier election left at 0
    QString invalidMessage; // kZorInvalidData: the amount reaches the allowance
    bool focusBack = false;
    bool setErrshown = false; // a text that was no number was replaced by "0"
    double zorcontrib = 0;    // the total now possible: allowance − amount
    QString totalText;        // the total box afterwards
};
ZorAlready zor_already(const QString &text, int zorstatus, double allowance, int errshown);

// The total to contribute, as its box is left: a text that is no number becomes the cap, a
// negative amount loses its sign, more than the cap becomes the cap; 0 is refused.
struct ZorTotal {
    QString text;
    double zorcontrib = 0;
    QString message; // kZorInvalidData for a total of 0
    bool focusBack = false;
};
ZorTotal zor_total(const QString &text, double cap);

// The amount per pay period from the total and the number of deductions: the exact share
// (shown rounded to cents); 0 when there are no deductions.
struct ZorPerPeriod {
    double zorperamt = 0;
    QString text; // "##0.00"
};
ZorPerPeriod get_threeamount(double zorcontrib, int zorcount);

// The number of deductions that pays `zorcontrib` at `amount` each: the ceiling of the total
// over the amount, in cents. 0 for an amount below one cent or a total of 0.
int zor_count_for_amount(double zorcontrib, double amount);

// An amount per pay period typed into its box and left. A changed amount (rounded to cents)
// sets the number of deductions that covers the total; when that is more than the deductions
// chosen, the total shrinks to those deductions at the new amount instead. An amount below one
// cent is refused and the old one stays.
struct ZorAmountTyped {
    QString text; // the amount box afterwards
    double zorperamt = 0;
    int zorcount = 0;
    double zorcontrib = 0;
    bool changed = false;      // the amount differed from the one the box had on entry
    bool countChanged = false; // the period box shows a new number
    bool totalChanged = false; // the total box shows a new total
    QString message;           // kZorInvalidData for an amount below one cent
    bool focusBack = false;
};
ZorAmountTyped zor_amount_typed(const QString &text, double oldzoramt, double zorperamt,
                                double zorcontrib, int zorcount);

// The cap by the desired net pay: only when the planner was entered from the paycheck
// comparison (nwhichnew 1 or 2) and the amount per pay period, to the cent, is above newnet.
// The total becomes the deductions at the net pay each, but never more than what is `left` of
// the allowance (the allowance less what was already contributed): the cap must not write a
// total the page refuses. Held to what is left, the amount per pay period is the exact share of
// that total, below the net pay.
struct ZorOverNet {
    int applied = 0;
    double zorperamt = 0;
    double zorcontrib = 0;
    QString amountText; // "##0.00"
    QString totalText;
    QString message; // kZorPaycheckMessage when applied
};
ZorOverNet over_net(int nwhichnew, double zorperamt, double newnet, double zorcontrib, int zorcount,
                    double left);
