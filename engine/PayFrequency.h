#pragma once

#include <QString>

struct SharedState;

// The name of a pay frequency, as titles and the report print it: "Annually", "Monthly",
// "Semi-Monthly", "Biweekly" (26 or 27), "Weekly" (52 or 53); empty for any other count,
// 0 (no salary yet) included.
QString get_payfreq(int nperiods);
QString get_payfreq(const SharedState &state);
