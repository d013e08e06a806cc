#include "engine/FullValue.h"

#include <gtest/gtest.h>

namespace
{

TEST(FullValue, ReadsTheWholeTextWithGroupingCommasAndDollarSign)
{
    struct Case {
        const char *text;
        double expected;
    };
    const Case cases[] = {
        {"50,000", 50000},     {"1,500", 1500},
        {"6,500", 6500},       {"1,234,567.25", 1234567.25},
        {"$44,500", 44500},    {"$44,500.00", 44500},
        {"-1,500", -1500},     {"-$12.50", -12.5},
        {"$-12.50", -12.5},    {"+7", 7},
        {"  8499.5 ", 8499.5}, {"0", 0},
        {".5", 0.5},           {"5.", 5},
        {"1e3", 1000},         {"-0", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> v = num::full_value(QString::fromUtf8(c.text));
        ASSERT_TRUE(v.has_value());
        EXPECT_DOUBLE_EQ(*v, c.expected);
        EXPECT_DOUBLE_EQ(num::full_val(QString::fromUtf8(c.text)), c.expected);
    }
}

// The whole-text reading takes the blanks around a number as the check and the leading reading
// do: a figure pasted with a no-break space or a carriage return is the figure.
TEST(FullValue, BlanksOfEveryKindAroundTheTextAreIgnored)
{
    for (char16_t blank : {u'\u00A0', u'\u2007', u'\u202F', u'\u3000', u'\u200B', u'\uFEFF', u'\r',
                           u'\f', u'\t', u'\v'}) {
        const QString b(QChar{blank});
        SCOPED_TRACE(int(blank));
        EXPECT_EQ(num::full_value(b + QStringLiteral("$44,500.00") + b), 44500);
        EXPECT_EQ(num::full_value(b + b + QStringLiteral("-1,500")), -1500);
        EXPECT_FALSE(num::full_value(QStringLiteral("12") + b + QStringLiteral("34")));
    }
}

TEST(FullValue, RefusesTextsThatAreNotOneNumber)
{
    const char *texts[] = {"",     "   ",    "abc",      "12abc",    "1,50",  "1,5000",   "1,2345",
                           ",500", "1,,000", "1,000,00", "1234,567", "$",     "-",        "--5",
                           "$$5",  "5$",     "1.2.3",    "1e",       "12 34", "1,000.5.0"};
    for (const char *t : texts) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(num::full_value(QString::fromUtf8(t)).has_value());
        EXPECT_EQ(num::full_val(QString::fromUtf8(t)), 0);
    }
}

// A typed figure too large for a double is held at the largest the program writes, so that the
// page refuses it as too large rather than taking it as 0; one too small for a double is 0.
TEST(FullValue, HoldsANumberBeyondADoubleAtTheLargest)
{
    struct Case {
        const char *text;
        double value;
    };
    const Case cases[] = {{"1e400", 1.79769313486231e308},
                          {"-1e999", -1.79769313486231e308},
                          {"$1,000e400", 1.79769313486231e308},
                          {"1e-400", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(num::full_value(QString::fromUtf8(c.text)), c.value);
    }
}

} // namespace
