/*
 * Checks the num helpers and the amount and rate helpers built on them. num::val reads the leading
 * number of a text, num::format writes a number through a picture, and round_to and cents round
 * halves away from zero. The other helpers cover dates, blank handling, rate cleanup, sign
 * removal, the income check and future value. Most suites are parameterized, with PrintTo
 * overloads and case_name giving each case a readable name. ProcessLocale switches the C locale
 * for one test to show that reading and writing ignore it.
 */
#include "engine/Numbers.h"
#include "engine/SharedState.h"
#include "testsupport/CaseNames.h"
#include "testsupport/RecordingMessages.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace
{

// One input text and the number num::val must read from it.
struct ValCase {
    const char *text;
    double expected;
};

// googletest calls this overload to print a failing parameter readably instead of as raw bytes.
void PrintTo(const ValCase &c, std::ostream *os)
{
    *os << '"' << c.text << "\" reads " << c.expected;
}

class TextToNumber : public ::testing::TestWithParam<ValCase>
{
};

TEST_P(TextToNumber, ReadsTheLeadingNumber)
{
    const ValCase c = GetParam();
    EXPECT_DOUBLE_EQ(num::val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Reading takes the leading number and stops at the first character that cannot continue it.
// Blanks inside are skipped, even tabs and newlines, so "1\t2\n3" reads 123. A leading "$" gives
// 0, a dangling "1e" reads 1, and a second point ends the number at 1.2. "123456789e300" is
// 1.23456789e308, still under the largest double, so it reads exactly.
INSTANTIATE_TEST_SUITE_P(
    Rules, TextToNumber,
    ::testing::Values(
        ValCase{"12", 12}, ValCase{"12abc", 12}, ValCase{"$5", 0}, ValCase{"", 0},
        ValCase{"abc", 0}, ValCase{"-12.50", -12.5}, ValCase{"+3", 3}, ValCase{" 12.345", 12.345},
        ValCase{"1 2", 12}, ValCase{"1\t2\n3", 123}, ValCase{".5", 0.5}, ValCase{"5.", 5},
        ValCase{"1.2.3", 1.2}, ValCase{"1e3", 1000}, ValCase{"2.5E-1", 0.25}, ValCase{"1e", 1},
        ValCase{"-", 0}, ValCase{"-3abc", -3}, ValCase{"-0", 0},
        // Thousands separators between digit groups are read through.
        ValCase{"1,500.00", 1500}, ValCase{"52,000", 52000}, ValCase{"1,234,567.5", 1234567.5},
        ValCase{"-1,000", -1000},
        // A comma that is not a thousands separator ends the number.
        ValCase{"1,2", 1}, ValCase{"1,23", 1}, ValCase{"1,2345", 1}, ValCase{",500", 0},
        ValCase{"12.5,000", 12.5},
        // A number too large for a double is held at the largest the program
        // writes, so that a box refuses it as too large; one too small is 0.
        ValCase{"1e400", 1.79769313486231e308}, ValCase{"-1e999", -1.79769313486231e308},
        ValCase{"123456789e301", 1.79769313486231e308}, ValCase{"123456789e300", 123456789e300},
        ValCase{"0.0001e313", 1.79769313486231e308}, ValCase{"0.0001e310", 1e306},
        ValCase{"1,000e400", 1.79769313486231e308}, ValCase{"1e-400", 0}, ValCase{"-1e-999", 0},
        ValCase{"12345e-330", 0}, ValCase{"1e99999999999999999999", 1.79769313486231e308}),
    [](const auto &info) { return case_name(info.index, info.param.text); });

// Sets the process locale for one test and puts the previous one back.
class ProcessLocale
{
  public:
    // The current locale name is copied into a string before it is changed, because setlocale may
    // overwrite the text it returned on its next call. If the named locale is not installed,
    // setlocale returns null, m_set stays false and the locale stays as it was.
    explicit ProcessLocale(const char *name)
    {
        const char *old = std::setlocale(LC_ALL, nullptr);
        m_saved = old ? old : "C";
        m_set = std::setlocale(LC_ALL, name) != nullptr;
    }
    // The destructor puts the saved locale back, even when an assertion ends the test early.
    ~ProcessLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    bool isSet() const { return m_set; }

  private:
    std::string m_saved;
    bool m_set = false;
};

// Locales whose decimal point is no period: a comma, and a two-byte sign.
class NumbersInLocale : public ::testing::TestWithParam<const char *>
{
};

TEST_P(NumbersInLocale, TextIsMadeAndReadWithoutTheProcessLocale)
{
    ProcessLocale locale(GetParam());
    ASSERT_TRUE(locale.isSet()) << "the " << GetParam() << " locale is missing";
    // This guards that the locale really changes the C decimal point; otherwise the test would
    // prove nothing.
    ASSERT_STRNE(std::localeconv()->decimal_point, ".");
    // Each helper must still read and write a period as the decimal point and a comma between
    // thousands.
    EXPECT_DOUBLE_EQ(num::val(QStringLiteral("1312.825")), 1312.825);
    EXPECT_EQ(num::format(1312.825, QStringLiteral("#,##0.00")), QStringLiteral("1,312.83"));
    EXPECT_EQ(num::format(52000, QStringLiteral("#,##0.00")), QStringLiteral("52,000.00"));
    EXPECT_EQ(num::format(52000, QStringLiteral("$#,##0.00")), QStringLiteral("$52,000.00"));
    EXPECT_EQ(num::format(0.1234, QStringLiteral("0.0%")), QStringLiteral("12.3%"));
    EXPECT_EQ(num::format(0.000123, QStringLiteral("0.00")), QStringLiteral("0.00"));
    EXPECT_EQ(num::general(12.5), QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(num::round_to(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(val_amt(fmt_amt(52000)), 52000);
    EXPECT_EQ(val_rate(QStringLiteral("2.5")), 2.5f);
}

// Test names keep only the first five characters, "de_DE" and "ps_AF", because googletest names
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Locales, NumbersInLocale, ::testing::Values("de_DE.UTF-8", "ps_AF.UTF-8"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param).substr(0, 5);
                         });

TEST(TextToNumber, TheLargestNumbersReadBackAsWritten)
{
    const double max = std::numeric_limits<double>::max();
    // Each written form of these values, including the largest double, must read back finite and
    // within 1e-14 of the value, never as infinity or 0.
    for (double v : {max, -max, 1.79769313486231e308, 1e308, -1e300}) {
        for (const QString &text : {num::general(v), num::format(v, QStringLiteral("0.00")),
                                    num::format(v, QStringLiteral("#,##0.00"))}) {
            const double back = num::val(text);
            EXPECT_TRUE(std::isfinite(back)) << v;
            EXPECT_NEAR(back / v, 1, 1e-14) << v << " written " << text.left(30).toStdString();
        }
        // round_to must not overflow on the largest values while it scales them.
        EXPECT_NEAR(num::round_to(v, 2) / v, 1, 1e-14) << v;
    }
}

struct PictureCase {
    double value;
    const char *picture;
    const char *expected;
};

void PrintTo(const PictureCase &c, std::ostream *os)
{
    *os << c.value << " in \"" << c.picture << "\" is \"" << c.expected << '"';
}

class Pictures : public ::testing::TestWithParam<PictureCase>
{
};

TEST_P(Pictures, FormatAsThePictureSays)
{
    const PictureCase c = GetParam();
    EXPECT_EQ(num::format(c.value, QString::fromLatin1(c.picture)), QString::fromUtf8(c.expected))
        << c.value << " in " << c.picture;
}

// In a picture, '0' is a digit always written, '#' a digit written only when needed and ',' a
// thousands separator. A leading "$" is kept, with any minus sign before it, and '%' shows the
// number times 100. "$#,###.##" writes "$1,234." for 1234 and "$.25" for 0.25. A value that rounds
// to zero shows no minus sign, and NaN and infinity show as zero.
INSTANTIATE_TEST_SUITE_P(
    Rules, Pictures,
    ::testing::Values(
        // Halves round away from zero on the 15-significant-digit form.
        PictureCase{2.675, "0.00", "2.68"}, PictureCase{0.125, "0.00", "0.13"},
        PictureCase{1312.825, "#,##0.00", "1,312.83"}, PictureCase{12.345, "0.00", "12.35"},
        PictureCase{-2.675, "0.00", "-2.68"}, PictureCase{0, "0.00", "0.00"},
        PictureCase{-0.001, "0.00", "0.00"}, PictureCase{0.005, "0.00", "0.01"},
        PictureCase{1.005, "0.00", "1.01"}, PictureCase{99.995, "0.00", "100.00"},
        PictureCase{12345.6, "#,##0.00", "12,345.60"}, PictureCase{1234.5, "#,##0.00", "1,234.50"},
        PictureCase{0, "#,##0.00", "0.00"}, PictureCase{-1234.5, "#,##0.00", "-1,234.50"},
        PictureCase{1234567.891, "#,##0.00", "1,234,567.89"},
        PictureCase{999.999, "#,##0.00", "1,000.00"},
        PictureCase{1312.825, "$#,##0.00", "$1,312.83"}, PictureCase{4.55, "$#,##0.00", "$4.55"},
        PictureCase{-4.55, "$#,##0.00", "-$4.55"}, PictureCase{0, "$#,##0.00", "$0.00"},
        PictureCase{1234.5, "$#,###.##", "$1,234.5"}, PictureCase{1234, "$#,###.##", "$1,234."},
        PictureCase{0.25, "$#,###.##", "$.25"}, PictureCase{12345.6, "$##,##0.00", "$12,345.60"},
        PictureCase{7.5, "0.0", "7.5"}, PictureCase{7.45, "0.0", "7.5"},
        PictureCase{3, "0.0", "3.0"}, PictureCase{0.05, "0.0%", "5.0%"},
        PictureCase{0.1234, "0.0%", "12.3%"}, PictureCase{5.5, "#0", "6"},
        PictureCase{0, "#0", "0"}, PictureCase{0.5, "#0", "1"}, PictureCase{0.4, "#0", "0"},
        PictureCase{0.004, "0.00", "0.00"}, PictureCase{4.25, "#0.0", "4.3"},
        PictureCase{0.5, "#0.00", "0.50"}, PictureCase{12.5, "##0.00", "12.50"},
        PictureCase{1234.5, "##0.00", "1234.50"}, PictureCase{0.04, "##0.0", "0.0"},
        PictureCase{std::numeric_limits<double>::quiet_NaN(), "0.00", "0.00"},
        PictureCase{std::numeric_limits<double>::infinity(), "#,##0.00", "0.00"}),
    [](const auto &info) { return case_name(info.index, info.param.expected); });

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

void PrintTo(const RoundCase &c, std::ostream *os)
{
    *os << c.value << " to " << c.decimals << " places is " << c.expected;
}

class RoundTo : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundTo, HalvesGoAwayFromZeroAtAnyPlace)
{
    const RoundCase c = GetParam();
    // EXPECT_EQ rather than DOUBLE_EQ: round_to must produce exactly the double of the expected
    // literal.
    EXPECT_EQ(num::round_to(c.value, c.decimals), c.expected);
}

// Negative places round to tens, hundreds and thousands: the dropped digits are zeros, not gone.
INSTANTIATE_TEST_SUITE_P(Places, RoundTo,
                         ::testing::Values(RoundCase{1234, -2, 1200}, RoundCase{1250, -2, 1300},
                                           RoundCase{1249.99, -2, 1200},
                                           RoundCase{-1250, -2, -1300}, RoundCase{49, -2, 0},
                                           RoundCase{50, -2, 100}, RoundCase{5, -1, 10},
                                           RoundCase{0.5, -1, 0}, RoundCase{99999, -3, 100000},
                                           RoundCase{1e307, -2, 1e307},
                                           RoundCase{1234.5678, 0, 1235}, RoundCase{2.675, 2, 2.68},
                                           RoundCase{-0.125, 2, -0.13}));

struct PercentCase {
    double value;
    std::string expected;
};

void PrintTo(const PercentCase &c, std::ostream *os)
{
    *os << c.value << " is " << c.expected.substr(0, 40);
}

class Percentages : public ::testing::TestWithParam<PercentCase>
{
};

TEST_P(Percentages, AreTheNumberTimesAHundredWhateverItsSize)
{
    const PercentCase c = GetParam();
    const QString text = num::format(c.value, QStringLiteral("0.0%"));
    EXPECT_EQ(text.toStdString(), c.expected);
    // Where the percentage is itself a number, the text reads back as it.
    if (std::isfinite(c.value * 100)) {
        // The tolerance is relative (1e-14) for large values, plus 0.0005, which is half of the
        // last shown tenth of a percent, divided by 100.
        EXPECT_NEAR(num::val(text) / 100, c.value, std::fabs(c.value) * 1e-14 + 0.0005);
    }
}

// 1e307 × 100 lies beyond any double, yet the text is "1" followed by 309 zeros: the percent shift
// is made in the written digits, not by multiplying. The largest case keeps its 15 significant
// digits followed by zeros. 0.00049 is 0.049 %, shown as 0.0 %, and −0.0004 shows no minus sign.
INSTANTIATE_TEST_SUITE_P(
    Sizes, Percentages,
    ::testing::Values(
        PercentCase{1e307, "1" + std::string(309, '0') + ".0%"},
        PercentCase{-1e307, "-1" + std::string(309, '0') + ".0%"},
        PercentCase{1.79769313486231e308, "179769313486231" + std::string(296, '0') + ".0%"},
        PercentCase{1e20, "1" + std::string(22, '0') + ".0%"}, PercentCase{12.345, "1234.5%"},
        PercentCase{1, "100.0%"}, PercentCase{0.0115, "1.2%"}, PercentCase{0.00049, "0.0%"},
        PercentCase{-0.0004, "0.0%"}, PercentCase{-0.25, "-25.0%"}, PercentCase{0, "0.0%"}));

struct CentsCase {
    double dollars;
    qint64 cents;
};

class Cents : public ::testing::TestWithParam<CentsCase>
{
};

TEST_P(Cents, AmountsAreWholeCentsRoundedAsTheFiguresShow)
{
    const CentsCase c = GetParam();
    // Cents round the way the pictures do, halves away from zero on the 15-digit form. So 1.005
    // gives 101, 1234.565 gives 123457 and 0.1 + 0.2 gives 30.
    EXPECT_EQ(num::cents(c.dollars), c.cents) << c.dollars;
    // Whole cents come back as the amount the pictures show.
    EXPECT_EQ(num::format(num::dollars(c.cents), QStringLiteral("0.00")),
              num::format(c.dollars, QStringLiteral("0.00")))
        << c.dollars;
}

INSTANTIATE_TEST_SUITE_P(Amounts, Cents,
                         ::testing::Values(CentsCase{0, 0}, CentsCase{1.005, 101},
                                           CentsCase{2.675, 268}, CentsCase{-2.675, -268},
                                           CentsCase{0.1 + 0.2, 30}, CentsCase{0.004999, 0},
                                           CentsCase{9999999.99, 999999999},
                                           CentsCase{1234.565, 123457}, CentsCase{-0.005, -1}));

TEST(Cents, AmountsBeyondAnyFigureAreHeldAtTheBoundNotWrapped)
{
    // Amounts beyond ±9e15 cents are held at that bound; NaN and infinity give 0 cents.
    EXPECT_EQ(num::cents(1e308), qint64(9e15));
    EXPECT_EQ(num::cents(-1e308), -qint64(9e15));
    EXPECT_EQ(num::cents(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(num::cents(std::numeric_limits<double>::infinity()), 0);
    // dollars divides by 100: 123,456 cents is 1,234.56.
    EXPECT_EQ(num::dollars(123456), 1234.56);
}

TEST(Money, IsTheDollarPictureOfTheMessagesAndLabels)
{
    const struct {
        double value;
        const char *shown;
    } cases[] = {{1234.5, "$1,234.50"}, {-4.55, "-$4.55"},          {0, "$0.00"},
                 {0.005, "$0.01"},      {1e9, "$1,000,000,000.00"}, {-0.001, "$0.00"}};
    for (const auto &c : cases) {
        // money writes the "$#,##0.00" picture: the minus sign comes before the dollar sign, and
        // −0.001 rounds to an unsigned $0.00.
        EXPECT_EQ(num::money(c.value), QString::fromLatin1(c.shown)) << c.value;
        // The pictures the pages spell in other widths write the same.
        for (const char *picture : {"$##,##0.00", "$###,###,##0.00"})
            EXPECT_EQ(num::format(c.value, QString::fromLatin1(picture)), num::money(c.value))
                << picture;
    }
}

TEST(Dates, PicturesAndParsing)
{
    // "mm/dd/yyyy" pads month and day to two digits; "m/d/yyyy" does not.
    EXPECT_EQ(num::format_date(QDate(1961, 3, 7), QStringLiteral("mm/dd/yyyy")),
              QStringLiteral("03/07/1961"));
    EXPECT_EQ(num::format_date(QDate(1961, 3, 7), QStringLiteral("m/d/yyyy")),
              QStringLiteral("3/7/1961"));
    EXPECT_EQ(num::parse_mdy(QStringLiteral("03/07/1961")), QDate(1961, 3, 7));
    EXPECT_EQ(num::parse_mdy(QStringLiteral("2/29/2004")), QDate(2004, 2, 29));
    // Blanks around the date and inside its parts are allowed.
    EXPECT_EQ(num::parse_mdy(QStringLiteral(" 3/ 7/1961 ")), QDate(1961, 3, 7));
    // These texts are refused: impossible dates, an empty or underscore-filled text, two-digit
    // years, other separators, signs, three-digit parts, five-digit years and stray characters.
    // parse_mdy answers each with an empty optional.
    for (const char *bad : {"02/30/1961", "13/01/1961", "__/__/____", "", "03/07/61", "3-7-1961",
                            // signs and stray digits are no part of a date
                            "01/01/-266", "01/01/+266", "+1/01/1961", "01/-1/1961", "003/07/1961",
                            "03/07/19610", "03/07/1_61"})
        EXPECT_FALSE(num::parse_mdy(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(NumberText, IsNumericNeedsOneWholeNumber)
{
    // The whole text must be one number, though blanks around it, thousands separators and an
    // exponent are allowed. "1,2" fails because its comma is not a thousands separator, and
    // "12abc" fails because the number does not fill the text.
    for (const char *yes : {"12", " 12.5 ", "-3", "1,500.00", "1e3"})
        EXPECT_TRUE(num::is_numeric(QString::fromLatin1(yes))) << yes;
    for (const char *no : {"", "  ", "12abc", "$5", "abc", "1,2"})
        EXPECT_FALSE(num::is_numeric(QString::fromLatin1(no))) << no;
}

// Text pasted from web pages and spreadsheets brings blanks of other kinds around a number: the
// check and the reading take every one of them as the plain blank they look like, so a text
// the check accepts is read whole, never as 0.
TEST(NumberText, BlanksOfEveryKindAroundANumberAreIgnoredByTheCheckAndTheReading)
{
    const struct {
        const char *name;
        char16_t blank;
    } blanks[] = {
        {"space", u' '},
        {"tab", u'\t'},
        {"line feed", u'\n'},
        {"carriage return", u'\r'},
        {"form feed", u'\f'},
        {"vertical tab", u'\v'},
        {"next line", u'\u0085'},
        {"no-break space", u'\u00A0'},
        {"ogham space mark", u'\u1680'},
        {"en quad", u'\u2000'},
        {"em space", u'\u2003'},
        {"figure space", u'\u2007'},
        {"thin space", u'\u2009'},
        {"hair space", u'\u200A'},
        {"zero width space", u'\u200B'},
        {"line separator", u'\u2028'},
        {"paragraph separator", u'\u2029'},
        {"narrow no-break space", u'\u202F'},
        {"medium mathematical space", u'\u205F'},
        {"ideographic space", u'\u3000'},
        {"zero width no-break space", u'\uFEFF'},
    };
    const struct {
        const char *text; // '_' stands for the blank
        double value;
    } shapes[] = {{"_100", 100},     {"100_", 100},        {"__3__", 3},
                  {"_-12.5", -12.5}, {"_1,500.00_", 1500}, {"_1e3", 1000}};
    // For every blank and shape, is_blank accepts the character, is_numeric accepts the text, val
    // and val_amt read the whole number, and trim_blanks removes exactly the blanks at the ends.
    for (const auto &b : blanks) {
        for (const auto &shape : shapes) {
            QString text = QString::fromLatin1(shape.text);
            text.replace(u'_', QChar(b.blank));
            SCOPED_TRACE(std::string(b.name) + " in " + shape.text);
            EXPECT_TRUE(num::is_blank(QChar(b.blank)));
            EXPECT_TRUE(num::is_numeric(text));
            EXPECT_DOUBLE_EQ(num::val(text), shape.value);
            EXPECT_DOUBLE_EQ(val_amt(text), shape.value);
            EXPECT_EQ(num::trim_blanks(text), QString::fromLatin1(shape.text).remove(u'_'));
        }
        // Inside a number a blank is skipped by the reading, as a plain one is, and the check,
        // which wants one whole number, refuses it.
        const QString inside = QStringLiteral("1") + QChar(b.blank) + QStringLiteral("00");
        EXPECT_FALSE(num::is_numeric(inside)) << b.name;
        EXPECT_DOUBLE_EQ(num::val(inside), 100) << b.name;
        // A blank alone is no number.
        EXPECT_FALSE(num::is_numeric(QString(QChar(b.blank)))) << b.name;
        EXPECT_DOUBLE_EQ(num::val(QString(QChar(b.blank))), 0) << b.name;
    }
    // Characters that only look empty on some screens are no blanks: they end the number.
    for (char16_t other : {u'\u00AD', u'\u200D', u'\u0000', u'\u001F'}) {
        // Placed before 100, each of these characters is not a blank, so reading stops at once and
        // gives 0.
        const QString text = QChar(other) + QStringLiteral("100");
        EXPECT_FALSE(num::is_blank(QChar(other))) << int(other);
        EXPECT_FALSE(num::is_numeric(text)) << int(other);
        EXPECT_DOUBLE_EQ(num::val(text), 0) << int(other);
    }
}

TEST(Amounts, ValAmtRoundsToCents)
{
    // val_amt reads like val and then rounds to cents: 12.345 becomes 12.35 and 2.675 becomes
    // 2.68.
    EXPECT_DOUBLE_EQ(val_amt(QStringLiteral(" 12.345")), 12.35);
    EXPECT_DOUBLE_EQ(val_amt(QStringLiteral("")), 0);
    EXPECT_DOUBLE_EQ(val_amt(QStringLiteral("2.675")), 2.68);
    // An amount written back as "#,##0.00" reads back whole.
    EXPECT_DOUBLE_EQ(val_amt(fmt_amt(1500)), 1500);
    EXPECT_DOUBLE_EQ(val_amt(QStringLiteral("1,234.56")), 1234.56);
    // zero_amt gives the text of a zero amount in the "#,##0.00" picture.
    EXPECT_EQ(zero_amt(), QStringLiteral("0.00"));
    EXPECT_EQ(fmt_amt(1234.5), QStringLiteral("1,234.50"));
    EXPECT_EQ(fmt_amt(0), QStringLiteral("0.00"));
}

struct RateCase {
    const char *text;
    float expected;
};

void PrintTo(const RateCase &c, std::ostream *os)
{
    *os << '"' << c.text << "\" keeps " << c.expected;
}

class HalfPercentRule : public ::testing::TestWithParam<RateCase>
{
};

TEST_P(HalfPercentRule, WholeAndHalfPercentsPass)
{
    const RateCase c = GetParam();
    // val_rate returns a float, so exact comparison with float literals like 2.47f is intended.
    EXPECT_EQ(val_rate(QString::fromLatin1(c.text)), c.expected) << c.text;
}

// A dropped fraction goes to the whole number below, not toward zero: "-2.3" keeps −3. 1e39 lies
// beyond the float range of about 3.4e38, so it gives 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, HalfPercentRule,
    ::testing::Values(RateCase{"0.5", 0}, RateCase{"1.5", 1.5f}, RateCase{"1", 1},
                      RateCase{"2.25", 2}, RateCase{"2.47", 2.47f}, RateCase{"2.52", 2.52f},
                      RateCase{"3.05", 3.05f}, RateCase{"7.45", 7}, RateCase{"0.25", 0},
                      RateCase{"0.3", 0}, RateCase{"2.3", 2}, RateCase{"-2.3", -3},
                      RateCase{"2.55", 2}, RateCase{"10.26", 10}, RateCase{"7.5", 7.5f},
                      RateCase{"50", 50}, RateCase{"50.5", 50.5f}, RateCase{"", 0},
                      // No percentage at all: beyond the whole-number range of the rule.
                      RateCase{"1e39", 0}, RateCase{"-1e39", 0}, RateCase{"1e300", 0}),
    [](const auto &info) { return case_name(info.index, info.param.text); });

TEST(FixNegative, OnlyNegativeNumbersChange)
{
    // A negative number is written back without its sign, as the number that was read: trailing
    // zeros, separators and trailing text are dropped.
    EXPECT_EQ(fix_negative(QStringLiteral("-5")), QStringLiteral("5"));
    EXPECT_EQ(fix_negative(QStringLiteral("-12.50")), QStringLiteral("12.5"));
    EXPECT_EQ(fix_negative(QStringLiteral("-1,000")), QStringLiteral("1000"));
    EXPECT_EQ(fix_negative(QStringLiteral("-3abc")), QStringLiteral("3"));
    // "-0" reads as zero, which is not negative, so its text is left as typed.
    EXPECT_EQ(fix_negative(QStringLiteral("-0")), QStringLiteral("-0"));
    EXPECT_EQ(fix_negative(QStringLiteral("")), QStringLiteral(""));
    EXPECT_EQ(fix_negative(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(fix_negative(QStringLiteral("12.50")), QStringLiteral("12.50"));
}

// A figure of 1e15 or more has more whole digits than the program's numbers hold: written out in
// a picture its last digits would be zeros nobody typed, and beyond a double the largest
// number would stand for what was typed. Such a figure keeps the digits that were typed.
TEST(FixNegative, AFigureThatDoesNotShowWholeKeepsItsTypedDigits)
{
    // shows_whole holds up to 999,999,999,999,999 in size and fails from 1e15 on, including the
    // bounded largest value that val gives for "-1e999".
    EXPECT_TRUE(num::shows_whole(999999999999999));
    EXPECT_TRUE(num::shows_whole(-999999999999999));
    EXPECT_FALSE(num::shows_whole(1e15));
    EXPECT_FALSE(num::shows_whole(-1e15));
    EXPECT_FALSE(num::shows_whole(num::val(QStringLiteral("-1e999"))));

    const struct {
        const char *text;
        const char *fixed;  // fix_negative
        const char *figure; // fix_figure with "#0.00"
    } cases[] = {
        {"-500", "500", "500.00"},
        {"-999999999999999", "999999999999999", "999999999999999.00"},
        {"-1e15", "1e15", "1e15"},
        {"-1e20", "1e20", "1e20"},
        {"-1e308", "1e308", "1e308"},
        {"-1e999", "1e999", "1e999"},
        {" - 1e999 ", "1e999", "1e999"},
        {"-1,000e400", "1000e400", "1000e400"},
        {"-1E999abc", "1e999", "1e999"},
        {"1e308", "1e308", "1e308"},
        {"1e999", "1e999", "1e999"},
        {"12.345", "12.345", "12.35"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(fix_negative(text), QLatin1String(c.fixed));
        // fix_figure writes a figure that shows whole through the picture, rounding 12.345 to
        // 12.35. A larger figure keeps its typed digits in lower-case exponent form, without sign,
        // blanks, separators or trailing text.
        EXPECT_EQ(fix_figure(text, QStringLiteral("#0.00")), QLatin1String(c.figure));
        // The digits kept read back as the number's size.
        EXPECT_DOUBLE_EQ(num::val(fix_negative(text)), std::fabs(num::val(text)));
    }
}

TEST(ChkIncome, RefusesADeductionAboveTheGrossPay)
{
    SharedState s;
    RecordingMessages m;
    EXPECT_EQ(chk_income(s, m, 1e9), 0); // no salary known: anything goes, silently
    EXPECT_TRUE(m.all.isEmpty());

    // The per-period gross is 52,000 / 26 = 2,000. A deduction equal to it passes; one cent more
    // returns 1 with one error.
    s.annsalary = 52000;
    s.nperiods = 26;
    EXPECT_EQ(chk_income(s, m, 2000.00), 0);
    EXPECT_TRUE(m.errors.isEmpty());
    EXPECT_EQ(chk_income(s, m, 2000.01), 1);
    ASSERT_EQ(m.errors.size(), 1);
    EXPECT_EQ(m.errors[0],
              QStringLiteral("The deduction amount exceeds income. The data is invalid."));

    s.nperiods = 0; // a salary without pay periods divides nothing
    m.clear();
    EXPECT_EQ(chk_income(s, m, 5000), 0);
    EXPECT_TRUE(m.all.isEmpty());
}

TEST(FutureValue, EndOfPeriodPayments)
{
    // fv uses the spreadsheet sign convention: money paid in is negative and the grown value
    // positive. 100 a period for 10 periods at 5 % grows to 1,257.79, and 1,000 now grows to 1,000
    // × 1.05^10 = 1,628.89.
    EXPECT_NEAR(num::fv(0.05, 10, -100, 0), 1257.789254, 1e-6);
    EXPECT_NEAR(num::fv(0.05, 10, 0, -1000), 1628.894627, 1e-6);
    // At a rate of 0 nothing grows: 12 × 100 + 50 = 1,250.
    EXPECT_DOUBLE_EQ(num::fv(0, 12, -100, -50), 1250);
}

} // namespace
