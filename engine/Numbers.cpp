#include "engine/Numbers.h"

#include "engine/GrossPay.h"
#include "engine/Messages.h"
#include "engine/SharedState.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace
{

// The text without the blanks that reading a number skips.
QString withoutBlanks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!num::is_blank(c)) out += c;
    return out;
}

bool isDigit(const QString &s, qsizetype i)
{
    return i < s.size() && s[i] >= u'0' && s[i] <= u'9';
}

// Reads the leading number of s (no blanks in it) into ascii, as far as it goes; returns the
// number of characters used (0 when there is no number).
qsizetype scanNumber(const QString &s, std::string &ascii)
{
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-') ascii += '-';
        ++i;
    }
    bool digits = false;
    while (i < s.size()) {
        if (isDigit(s, i)) {
            ascii += char(s[i].unicode());
            digits = true;
            ++i;
        } else if (s[i] == u',' && digits && isDigit(s, i + 1) && isDigit(s, i + 2) &&
                   isDigit(s, i + 3) && !isDigit(s, i + 4)) {
            ++i; // a thousands separator between digit groups
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == u'.') {
        ascii += '.';
        ++i;
        while (isDigit(s, i)) {
            ascii += char(s[i].unicode());
            digits = true;
            ++i;
        }
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
            exp += char(s[j].unicode());
            ++j;
        }
        if (isDigit(s, j)) {
            while (isDigit(s, j)) {
                exp += char(s[j].unicode());
                ++j;
            }
            ascii += exp;
            i = j;
        }
    }
    return i;
}

// The largest magnitude whose 15-significant-digit form still reads back as a finite number:
// the form of the largest double itself rounds up past it.
constexpr double kLargestReadable = 1.79769313486231e308;

// Whether a number text (sign, digits, point, exponent) that no double holds lies beyond the
// largest one rather than between zero and the smallest: its first significant digit stands
// at a positive power of ten.
bool beyondLargest(std::string_view ascii)
{
    const std::size_t e = ascii.find_first_of("eE");
    const std::string_view mantissa = ascii.substr(0, e);
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        const bool negative = i < ascii.size() && ascii[i] == '-';
        if (i < ascii.size() && (ascii[i] == '-' || ascii[i] == '+')) ++i;
        for (; i < ascii.size(); ++i)
            exponent = std::min(exponent * 10 + (ascii[i] - '0'), 100000L); // far past any double
        if (negative) exponent = -exponent;
    }
    // The power of ten of the first significant digit: the digits before the point from the
    // first that is not 0, or the zeros after the point before it.
    long wholeDigits = 0, zerosAfterPoint = 0;
    bool point = false, significant = false;
    for (char c : mantissa) {
        if (c == '.') {
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (c != '0') significant = true;
            if (!point && significant)
                ++wholeDigits;
            else if (point && !significant)
                ++zerosAfterPoint;
        }
    }
    const long order = wholeDigits > 0 ? wholeDigits - 1 : -(zerosAfterPoint + 1);
    return significant && order + exponent > 0;
}

// A number too large for a double is held at the largest one the program writes, so that a box
// refuses it as too large; one too small for a double is 0.
double toDouble(const std::string &ascii)
{
    double v = 0;
    const char *first = ascii.data();
    if (!ascii.empty() && ascii[0] == '+') ++first;
    const auto r = std::from_chars(first, ascii.data() + ascii.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        if (!beyondLargest(ascii)) return 0;
        return !ascii.empty() && ascii[0] == '-' ? -kLargestReadable : kLargestReadable;
    }
    if (r.ec != std::errc() || !std::isfinite(v)) return 0;
    return v;
}

// A figure this large has more whole digits than the program's 15-significant-digit numbers
// hold: written in a picture, its last digits would be zeros nobody typed.
constexpr double kLargestWhole = 1e15;

// The value's magnitude, held to what its 15-digit text can say and read back.
double readableAbs(double value)
{
    return std::min(std::fabs(value), kLargestReadable);
}

// The absolute value rounded to `decimals` places, half away from zero on its
// 15-significant-digit form, as a digit string with a decimal point (when decimals > 0).
// Negative decimals round to tens, hundreds, …: the digits dropped come back as zeros.
// The digits are made without the process locale, whose decimal point may be any text.
QString fixedAbs(double value, int decimals)
{
    value = std::isfinite(value) ? readableAbs(value) : 0;
    if (value == 0) {
        QString z = QStringLiteral("0");
        if (decimals > 0) z += u'.' + QString(decimals, u'0');
        return z;
    }
    char buf[40];
    const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                       14); // d.ddd…de±XX
    const std::string_view text(buf, written.ptr);
    const std::size_t e = text.find('e');
    QByteArray mant;
    mant.append(text[0]);
    mant.append(text.data() + 2, qsizetype(e - 2));
    int exp = 0;
    const char *expFirst = text.data() + e + 1;
    if (*expFirst == '+') ++expFirst;
    std::from_chars(expFirst, text.data() + text.size(), exp);
    // value = 0.mant × 10^(exp+1); keep exp+1+decimals digits of mant.
    const int keep = exp + 1 + decimals;
    QByteArray digits; // the value × 10^decimals as an integer digit string
    if (keep <= 0) {
        digits = (keep == 0 && mant.at(0) >= '5') ? QByteArray("1") : QByteArray("0");
    } else if (keep >= mant.size()) {
        digits = mant + QByteArray(keep - mant.size(), '0');
    } else {
        digits = mant.left(keep);
        if (mant.at(keep) >= '5') {
            qsizetype k = digits.size() - 1;
            while (k >= 0 && digits.at(k) == '9') {
                digits[k] = '0';
                --k;
            }
            if (k < 0)
                digits.prepend('1');
            else
                digits[k] = char(digits.at(k) + 1);
        }
    }
    if (decimals < 0) digits.append(QByteArray(-decimals, '0'));
    if (digits.size() <= decimals) digits.prepend(QByteArray(decimals + 1 - digits.size(), '0'));
    QString out = QString::fromLatin1(digits);
    if (decimals > 0) out.insert(out.size() - decimals, u'.');
    return out;
}

QString groupThousands(const QString &intPart)
{
    QString out;
    const qsizetype n = intPart.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += u',';
        out += intPart[i];
    }
    return out;
}

} // namespace

namespace num
{

bool is_blank(QChar c)
{
    // Text pasted from web pages and spreadsheets brings no-break, figure, narrow and
    // ideographic spaces, carriage returns and form feeds, and the invisible zero-width ones.
    return c.isSpace() || c == u'\u200B' || c == u'\uFEFF';
}

QString trim_blanks(const QString &text)
{
    qsizetype first = 0, end = text.size();
    while (first < end && is_blank(text[first]))
        ++first;
    while (end > first && is_blank(text[end - 1]))
        --end;
    return text.mid(first, end - first);
}

bool shows_whole(double value)
{
    return std::fabs(value) < kLargestWhole;
}

double val(const QString &text)
{
    std::string ascii;
    if (scanNumber(withoutBlanks(text), ascii) == 0) return 0;
    return toDouble(ascii);
}

bool is_numeric(const QString &text)
{
    const QString s = trim_blanks(text);
    if (s.isEmpty()) return false;
    std::string ascii;
    const qsizetype used = scanNumber(s, ascii);
    return used > 0 && used == s.size();
}

double round_to(double value, int decimals)
{
    if (!std::isfinite(value)) return 0;
    const QString s = fixedAbs(value, decimals);
    const double r = toDouble(s.toStdString());
    return value < 0 ? -r : r;
}

qint64 cents(double dollars)
{
    constexpr double kBound = 9e15; // cents; well inside what a qint64 and a double hold exactly
    const double c = std::clamp(round_to(dollars, 2) * 100, -kBound, kBound);
    return qint64(std::llround(c));
}

double dollars(qint64 cents)
{
    return double(cents) / 100;
}

QString money(double value)
{
    return format(value, QStringLiteral("$#,##0.00"));
}

QString format(double value, const QString &picture)
{
    if (!std::isfinite(value)) value = 0;
    QString pic = picture;
    QString prefix;
    bool percent = false;
    if (pic.startsWith(u'$')) {
        prefix = QStringLiteral("$");
        pic.remove(0, 1);
    }
    if (pic.endsWith(u'%')) {
        percent = true;
        pic.chop(1);
    }
    const qsizetype point = pic.indexOf(u'.');
    const QString intPic = point < 0 ? pic : pic.left(point);
    const QString decPic = point < 0 ? QString() : pic.mid(point + 1);
    const bool grouped = intPic.contains(u',');
    const int minInt = int(intPic.count(u'0'));
    const int decimals = int(decPic.size());
    const int required = int(decPic.count(u'0'));

    // A percentage is the number's own digits with the point two places to the right, so
    // that a number too large to multiply by 100 still shows its percentage.
    QString fixed = fixedAbs(value, percent ? decimals + 2 : decimals);
    if (percent) {
        const qsizetype dot = fixed.indexOf(u'.');
        fixed.remove(dot, 1);
        if (decimals > 0) fixed.insert(dot + 2, u'.');
    }
    QString intPart = decimals > 0 ? fixed.left(fixed.indexOf(u'.')) : fixed;
    QString decPart = decimals > 0 ? fixed.mid(fixed.indexOf(u'.') + 1) : QString();
    const bool zero =
        std::none_of(fixed.cbegin(), fixed.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    // Optional decimal places ("#") drop their trailing zeros; the point stays.
    while (decPart.size() > required && decPart.endsWith(u'0'))
        decPart.chop(1);
    // Leading zeros beyond the required integer digits go.
    while (intPart.size() > 1 && intPart.startsWith(u'0'))
        intPart.remove(0, 1);
    if (intPart == u"0" && minInt == 0) intPart.clear();
    while (intPart.size() < minInt)
        intPart.prepend(u'0');
    if (grouped) intPart = groupThousands(intPart);
    QString out = prefix + intPart;
    if (point >= 0) out += u'.' + decPart;
    if (percent) out += u'%';
    if (value < 0 && !zero) out.prepend(u'-');
    return out;
}

QString general(double value)
{
    if (!std::isfinite(value)) return QStringLiteral("0");
    QString s = QString::number(std::copysign(readableAbs(value), value), 'g', 15);
    if (s == u"-0") s = QStringLiteral("0");
    return s;
}

QString format_date(const QDate &date, const QString &picture)
{
    if (picture == u"m/d/yyyy") return date.toString(QStringLiteral("M/d/yyyy"));
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

std::optional<QDate> parse_mdy(const QString &text)
{
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() != 3) return std::nullopt;
    // Month and day of one or two digits, a year of four: no sign, no blank inside.
    const int widths[3][2] = {{1, 2}, {1, 2}, {4, 4}};
    int fields[3] = {};
    for (int i = 0; i < 3; ++i) {
        const QString part = parts[i].trimmed();
        if (part.size() < widths[i][0] || part.size() > widths[i][1]) return std::nullopt;
        for (qsizetype k = 0; k < part.size(); ++k)
            if (!isDigit(part, k)) return std::nullopt;
        fields[i] = part.toInt();
    }
    const QDate date(fields[2], fields[0], fields[1]);
    if (!date.isValid()) return std::nullopt;
    return date;
}

double fv(double rate, double nper, double pmt, double pv)
{
    if (rate == 0) return -(pv + pmt * nper);
    const double g = std::pow(1 + rate, nper);
    return -(pv * g + pmt * (g - 1) / rate);
}

} // namespace num

double val_amt(const QString &text)
{
    return num::val(num::format(num::val(text), QStringLiteral("0.00")));
}

float val_rate(const QString &text)
{
    const double v = num::val(text);
    // The rule works on the tenfold as a whole number; a number beyond that range is no
    // percentage and reads as 0, as text that is no number does.
    if (std::fabs(v * 10) > 2147483647.0) return 0;
    const double t = std::nearbyint(v * 10); // halves to the even neighbour
    if (std::fmod(t, 5.0) == 0 && v != 0.5) return float(v);
    return float(std::floor(v));
}

QString zero_amt()
{
    return num::format(0, QStringLiteral("0.00"));
}

QString fmt_amt(double value)
{
    return num::format(value, QStringLiteral("#,##0.00"));
}

QString fix_negative(const QString &text)
{
    const double v = num::val(text);
    if (!(v < 0)) return text;
    if (num::shows_whole(v)) return num::general(-v);
    // The general form of a figure this large is not what was typed ("-1e999" would show the
    // largest number): its leading number as typed, without the sign, reads back the same.
    std::string ascii;
    scanNumber(withoutBlanks(text), ascii);
    return QString::fromLatin1(ascii.data() + 1, qsizetype(ascii.size()) - 1);
}

QString fix_figure(const QString &text, const QString &picture)
{
    const QString t = fix_negative(text);
    const double v = num::val(t);
    return num::shows_whole(v) ? num::format(v, picture) : t;
}

int chk_income(const SharedState &state, Messages &messages, double amount)
{
    if (state.annsalary == 0 || state.nperiods == 0) return 0;
    const double perPeriod = gross_per_period(state);
    if (perPeriod < amount) {
        messages.show_error(
            QStringLiteral("The deduction amount exceeds income. The data is invalid."));
        return 1;
    }
    return 0;
}
