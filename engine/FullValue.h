#pragma once

#include <QString>
#include <optional>

// Reading a whole text as one amount, the way the catch-up pages read typed and stored
// figures: "50,000" is 50000, "$44,500.00" is 44500, "-1,500" is -1500.
namespace num
{

// The number of the whole text, blanks around it aside (the blanks num::val skips): an optional
// sign and dollar sign (in either order), digits with optional thousands commas (each comma
// followed by exactly three digits), an optional decimal point with digits and an optional
// exponent. Nothing when the text is empty or holds anything else. A number too large for a double
// is held at the largest the program writes, as num::val holds it, so that a bounded box refuses it
// as too large.
std::optional<double> full_value(const QString &text);

// full_value, or 0 when the text is no number.
double full_val(const QString &text);

} // namespace num
