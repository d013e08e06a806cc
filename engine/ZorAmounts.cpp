/*
 * Checks and derives the catch-up schedule amounts as each box on the entry page is left. Each
 * function returns a struct that says what the page shows, which message it raises and whether
 * focus goes back. Comparisons and products are done in whole cents through num::cents and
 * num::dollars, so float noise cannot change a count or a cap.
 */
#include "engine/ZorAmounts.h"

#include "engine/Numbers.h"
#include "engine/ZorPayDates.h"

#include <algorithm>
#include <cmath>

namespace
{

const QString kAmt = QStringLiteral("##0.00");

using num::cents;
using num::dollars;

} // namespace

ZorAlready zor_already(const QString &text, int zorstatus, double allowance, int errshown)
{
    ZorAlready r;
    r.text = text;
    // Checked on the text as typed, before the numeric and negative-sign fixes below.
    if (num::val(r.text) == 0 && zorstatus == 1) {
        r.askMessage = kZorAlreadyMessage;
        r.focusBack = true;
    }
    if (!num::is_numeric(r.text) && errshown == 0) {
        r.setErrshown = true;
        r.text = QStringLiteral("0");
        r.focusBack = true;
    }
    r.text = fix_negative(r.text);
    // An amount equal to the allowance is refused too, because it would leave nothing to
    // contribute.
    if (num::val(r.text) >= allowance) {
        r.invalidMessage = kZorInvalidData;
        r.text = QStringLiteral("0.00");
        r.focusBack = true;
    }
    r.amount = num::round_to(num::val(r.text), 2);
    r.text = num::format(r.amount, kAmt);
    // The subtraction is done in cents: allowance 1500.10 less amount 200.05 is 130005 cents,
    // which is 1300.05.
    r.zorcontrib = dollars(cents(allowance) - cents(r.amount));
    r.totalText = num::format(r.zorcontrib, kAmt);
    return r;
}

ZorTotal zor_total(const QString &text, double cap)
{
    ZorTotal r;
    r.text = text;
    if (!num::is_numeric(r.text)) r.text = num::format(cap, kAmt);
    r.text = fix_negative(r.text);
    double total = num::round_to(num::val(r.text), 2);
    if (total > cap) {
        total = num::round_to(cap, 2);
        r.text = num::format(cap, kAmt);
    }
    if (total <= 0) {
        r.message = kZorInvalidData;
        r.focusBack = true;
        total = 0;
    }
    r.zorcontrib = total;
    return r;
}

ZorPerPeriod get_threeamount(double zorcontrib, int zorcount)
{
    ZorPerPeriod r;
    r.zorperamt = zorcount != 0 ? zorcontrib / zorcount : 0;
    r.text = num::format(r.zorperamt, kAmt);
    return r;
}

int zor_count_for_amount(double zorcontrib, double amount)
{
    const qint64 a = cents(amount);
    const qint64 t = cents(zorcontrib);
    if (a < 1 || t < 1) return 0;
    // Ceiling division: a total of 100.00 at 30.00 each is (10000 + 2999) / 3000 = 4 deductions.
    // The count is held to 32767.
    const qint64 n = (t + a - 1) / a;
    return n > 32767 ? 32767 : int(n);
}

ZorAmountTyped zor_amount_typed(const QString &text, double oldzoramt, double zorperamt,
                                double zorcontrib, int zorcount)
{
    ZorAmountTyped r;
    r.zorperamt = zorperamt;
    r.zorcount = zorcount;
    r.zorcontrib = zorcontrib;
    r.text = num::is_numeric(text) ? text : QStringLiteral("0");
    r.text = fix_negative(r.text);
    const double typed = num::val(r.text);
    // An unchanged amount returns the inputs as they were, so leaving the box without editing
    // keeps the exact share that get_threeamount gave.
    if (typed == oldzoramt) return r;
    r.changed = true;
    const qint64 a = cents(typed);
    if (a < 1) {
        r.message = kZorInvalidData;
        r.focusBack = true;
        r.text = num::format(oldzoramt, kAmt);
        return r;
    }
    r.zorperamt = dollars(a);
    r.text = num::format(r.zorperamt, kAmt);
    const int n = zor_count_for_amount(zorcontrib, r.zorperamt);
    // Example: a total of 100.00 over 4 deductions. Typing 20.00 needs 5 deductions, more than 4,
    // so the total becomes 80.00. Typing 50.00 needs 2, so the count drops to 2.
    if (n > zorcount) {
        // Too small to pay the total within the deductions chosen: the total shrinks.
        r.zorcontrib = dollars(qint64(zorcount) * a);
        r.totalChanged = true;
    } else {
        r.zorcount = n;
        r.countChanged = true;
    }
    return r;
}

ZorOverNet over_net(int nwhichnew, double zorperamt, double newnet, double zorcontrib, int zorcount,
                    double left)
{
    ZorOverNet r;
    r.zorperamt = zorperamt;
    r.zorcontrib = zorcontrib;
    if ((nwhichnew != 1 && nwhichnew != 2) || cents(zorperamt) <= cents(newnet)) return r;
    r.applied = 1;
    r.message = kZorPaycheckMessage;
    const qint64 atNet = qint64(zorcount) * cents(newnet);
    const qint64 leftCents = std::max<qint64>(cents(left), 0);
    // Example: 10 deductions at a net pay of 150.00 give 1500.00. With 1200.00 left, the total
    // becomes 1200.00 and the amount 120.00.
    if (atNet <= leftCents) {
        r.zorperamt = dollars(cents(newnet));
        r.zorcontrib = dollars(atNet);
    } else {
        r.zorcontrib = dollars(leftCents);
        r.zorperamt = zorcount != 0 ? r.zorcontrib / zorcount : 0;
    }
    r.amountText = num::format(r.zorperamt, kAmt);
    r.totalText = num::format(r.zorcontrib, kAmt);
    return r;
}
