#pragma once

#include <QString>

// The largest annual salary the program takes. Every figure derived from it (the gross pay per
// pay period, the worksheet's columns and differences, the printed report) then shows whole in
// its box or label; the narrowest, the worksheet's difference amounts, hold "$9,999,999.99".
inline constexpr double kMaxAnnualSalary = 9999999.99;

inline QString salary_bound_text()
{
    return QStringLiteral("The annual salary cannot be more than $9,999,999.99.");
}
