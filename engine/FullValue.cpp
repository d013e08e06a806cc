#include "engine/FullValue.h"

#include "engine/Numbers.h"

#include <string>

namespace
{

bool digitAt(const QString &s, qsizetype i)
{
    return i < s.size() && s[i] >= u'0' && s[i] <= u'9';
}

} // namespace

namespace num
{

std::optional<double> full_value(const QString &text)
{
    const QString s = trim_blanks(text);
    qsizetype i = 0;
    bool negative = false;
    bool sign = false, dollar = false;
    // A sign and a dollar sign may lead, in either order, each at most once.
    while (i < s.size()) {
        if (!sign && (s[i] == u'+' || s[i] == u'-')) {
            sign = true;
            negative = s[i] == u'-';
            ++i;
        } else if (!dollar && s[i] == u'$') {
            dollar = true;
            ++i;
        } else {
            break;
        }
    }
    std::string ascii;
    bool digits = false;
    qsizetype groupDigits = 0; // digits since the last comma, or since the start
    bool grouped = false;
    while (i < s.size()) {
        if (digitAt(s, i)) {
            ascii += char(s[i].unicode());
            digits = true;
            ++groupDigits;
            ++i;
        } else if (s[i] == u',') {
            // A thousands comma: one to three digits before the first, exactly three
            // between commas and after the last.
            if (!digits || (grouped ? groupDigits != 3 : groupDigits > 3)) return std::nullopt;
            if (!(digitAt(s, i + 1) && digitAt(s, i + 2) && digitAt(s, i + 3) &&
                  !digitAt(s, i + 4)))
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
            ++i;
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == u'.') {
        ascii += '.';
        ++i;
        while (digitAt(s, i)) {
            ascii += char(s[i].unicode());
            digits = true;
            ++i;
        }
    }
    if (!digits) return std::nullopt;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
            ascii += char(s[i].unicode());
            ++i;
        }
        if (!digitAt(s, i)) return std::nullopt;
        while (digitAt(s, i)) {
            ascii += char(s[i].unicode());
            ++i;
        }
    }
    if (i != s.size()) return std::nullopt;
    // Read as every typed number is: one too large for a double is held at the largest.
    const double v = num::val(QString::fromLatin1(ascii.data(), qsizetype(ascii.size())));
    return negative && v != 0 ? -v : v;
}

double full_val(const QString &text)
{
    return full_value(text).value_or(0);
}

} // namespace num
