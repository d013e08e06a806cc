/*
 * Converts between the result pages' texts and numbers. Dollar texts and whole-number box texts
 * are read back, and values are put through number pictures.
 */
#include "projection/ProjectionText.h"

#include "engine/Numbers.h"

#include <cmath>

namespace projection_text
{

double money(const QString &text)
{
    QString s = text;
    s.remove(u'$');
    return num::val(s);
}

std::optional<int> whole(const QString &text)
{
    if (!num::is_numeric(text)) return std::nullopt;
    const double rounded = std::nearbyint(num::val(text)); // ties go to the even number
    // The 16-bit bounds apply after rounding: 32767.5 rounds to 32768 and yields nothing.
    if (rounded < -32768 || rounded > 32767) return std::nullopt;
    return int(rounded);
}

QString dollars(double value)
{
    return num::format(value, QStringLiteral("$###,###,##0.00"));
}

QString picture_or_text(const QString &text, const QString &picture)
{
    if (!num::is_numeric(text)) return text;
    return num::format(num::val(text), picture);
}

} // namespace projection_text
