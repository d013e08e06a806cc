#pragma once

#include <QDate>
#include <QString>
#include <optional>

struct SharedState;
class Messages;

// Reading numbers from the text of boxes and lists, and writing them back in the program's
// pictures. The period is the decimal point and the comma the thousands separator whatever the
// process locale says: no text here is made or read through it.
namespace num
{

// Whether a character is a blank that reading a number passes over: a space of any kind
// (no-break, figure, narrow, ideographic, zero-width), a tab, a line feed or carriage return,
// a vertical tab or a form feed.
bool is_blank(QChar c);
// The text without the blanks before and after it.
QString trim_blanks(const QString &text);

// The leading number of a text: optional sign, digits, one period, optional exponent; blanks
// (is_blank) are skipped wherever they stand; the first other character ends it.
// A comma between groups of three digits is a thousands separator ("1,500.00" is 1500).
// A text with no leading number reads as 0. A number too large for a double ("1e999") is held
// at ±1.79769313486231e308, the largest the program writes, so that every box that bounds what
// it takes refuses it as too large; one too small for a double ("1e-999") reads as 0.
double val(const QString &text);

// True when the whole text (blanks around it aside, the same blanks val skips) is one number;
// an empty text is not. A text it accepts, val reads whole.
bool is_numeric(const QString &text);

// Whether a figure shows whole in a box: below 1e15 in size, it has no more whole digits than
// the program's 15-significant-digit numbers hold. A figure beyond that is kept as it was
// typed rather than written out in a picture.
bool shows_whole(double value);

// Rounds half away from zero on the value's 15-significant-digit decimal form.
double round_to(double value, int decimals);

// An amount as a whole number of cents, rounded as round_to(value, 2) does, so that sums and
// comparisons of amounts are exact. Amounts beyond ±90 trillion dollars (and values that are
// not finite, as 0) are held at that bound: no amount of the program comes near it.
qint64 cents(double dollars);
// A whole number of cents as dollars.
double dollars(qint64 cents);
// An amount as the messages, labels and report fields show money: "$#,##0.00" ("$1,234.50",
// "-$4.55"; "$##,##0.00" and "$###,###,##0.00" write the same).
QString money(double value);

// The value in one of the program's pictures: "0.00", "#0", "#0.0", "#0.00", "##0.00",
// "##0.0", "0.0", "0.0%", "#,##0.00", "$#,##0.00", "$#,###.##", "$##,##0.00".
// A value that is not finite is written as 0; one beyond 1.79769313486231e308 in size as that
// number, the largest whose text reads back as a number (every text written here does).
QString format(double value, const QString &picture);

// The general number form: up to 15 significant digits, no trailing zeros (12.5, 5, 0.1).
// Values that are not finite, or too large to read back, are held as in format().
QString general(double value);

// Dates in "mm/dd/yyyy" or "m/d/yyyy".
QString format_date(const QDate &date, const QString &picture);

// A month/day/year text as a date: month and day of one or two digits, a year of four digits;
// nothing for a text that is no valid date.
std::optional<QDate> parse_mdy(const QString &text);

// The future value of a series of payments at the end of each period, with the usual sign
// convention (money paid out is negative).
double fv(double rate, double nper, double pmt, double pv);

} // namespace num

// The text's number rounded to cents through the "0.00" picture.
double val_amt(const QString &text);
// The text's number as a deferral percentage: whole and half percents pass, other values drop
// to the whole percent below, 0.5 becomes 0. A number whose tenfold lies outside the 32-bit
// whole-number range is no percentage and reads as 0.
float val_rate(const QString &text);
// "0.00".
QString zero_amt();
// The value in the "#,##0.00" picture.
QString fmt_amt(double value);
// The text unchanged, or, when its number is below 0, that number's absolute value in the
// general number form; a number that does not show whole (num::shows_whole) as its leading
// number was typed, without the sign ("-1e999" gives "1e999").
QString fix_negative(const QString &text);
// A typed figure as its box shows it once left: fix_negative's result in the box's picture;
// a figure that does not show whole stays as fix_negative gives it.
QString fix_figure(const QString &text, const QString &picture);
// 1 (and the message) when an amount per pay period exceeds the gross pay per pay period.
int chk_income(const SharedState &state, Messages &messages, double amount);
