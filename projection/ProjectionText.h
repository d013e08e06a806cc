#pragma once

#include <QString>
#include <optional>

// Reading back the texts the result pages show, and the pictures they use beyond the
// program's common ones.
namespace projection_text
{

// The number of a dollar text as the pages write it ("$1,234.56", "-$5.00", "0.0"): the
// dollar sign and the thousands separators are accepted; a text that is no number reads as 0.
double money(const QString &text);

// A whole number from a box's text, rounded half to even as a 16-bit Integer: nothing when the
// text is no number or the result is outside -32768..32767.
std::optional<int> whole(const QString &text);

// The value in the page's dollar picture "$###,###,##0.00".
QString dollars(double value);

// A text put through a number picture: a text that reads as a number is formatted, any other
// text passes unchanged (a rate entry " 6%" stays " 6%").
QString picture_or_text(const QString &text, const QString &picture);

} // namespace projection_text
