#pragma once

#include <QString>

struct SharedState;

// The name of a pay frequency, as titles and the report print it: "Annually", "Monthly",
// "Semi-Monthly", "Biweekly" (26 or 27), "Weekly" (52 or 53); empty for any other count,
// 0 (no salary yet) included.
QString get_payfreq(int nperiods);
QString get_payfreq(const SharedState &state);

// The pay frequency boxes of the salary dialog and the catch-up eligibility page, in their
// order 0 Weekly, 1 Biweekly, 2 Semi-Monthly, 3 Monthly, 4 Annually. In 2004, a year with one
// pay date more, Weekly is 53 periods and Biweekly 27.
int periods_of_box(int box, int year); // 0 for no box
int box_of_periods(int nperiods);      // -1 for a count no box stands for
