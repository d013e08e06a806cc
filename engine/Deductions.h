#pragma once

#include <QString>

struct SharedState;
class Messages;

// The deductions of a paycheck against its gross pay.

// 7.5 when any one of the four plan percentages is 7.5 or more (they are not added), else 0:
// the mark that FICA may be left out (see the FICA note).
float chk_fica75(double a, double b, double c, double d);

// Whether a column (current, or desired) withholds Medicare alone: one of its four plan
// percentages reaches the 7.5 mark, and there is neither a pension deduction nor
// pension-system membership. Otherwise FICA and Medicare are both withheld.
bool medicare_only(const SharedState &state, bool desired);
// The FICA and Medicare rate of a column, in percent: 1.45 for Medicare alone, else 5.65.
double fica_rate(const SharedState &state, bool desired);

// Tests the current and, with `desiredColumn` (the paycheck entry page), the desired deductions
// per pay period — pension, commuter, health, dependent care, health care spending, other, the
// plan amounts and the 403(b) — against the gross pay per pay period, all in cents. Mode 1 also
// counts FICA and Medicare on the gross less the flexible spending (1.45 % when that column
// reaches the 7.5 mark without a pension or pension-system membership, else 5.65 %).
// Returns 0 when each column stays below the gross pay (always 0 without a salary), 1 when the
// current column reaches it, else 2 (the desired column reaches it); on 1 or 2 the message of
// get_overmsg is shown. Changes nothing.
int chk_overdeduct(const SharedState &state, Messages &messages, int mode, bool desiredColumn);

// The over-deduction message for result 1 (current) or 2 (desired), worded by the kind of the
// last entry (state.popkind): a deduction kind (and "COMMUTE") asks for the deduction amount, a
// plan kind, the dialogs' kinds and any other ask for the plan percentage.
QString get_overmsg(const SharedState &state, int code);
