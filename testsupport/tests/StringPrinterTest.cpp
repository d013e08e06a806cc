// A failing comparison of texts shows the texts.

#include <QStringList>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{

TEST(StringPrinter, ShowsTheTextWithItsControlCharactersEscaped)
{
    // Each case pairs a text with how the test framework must print it: in quotes, with backslash,
    // quote, newline, tab and carriage return escaped, and other control characters as \x with two
    // hex digits.
    const struct {
        QString text;
        std::string shown;
    } cases[] = {
        {QString(), R"("")"},
        {QStringLiteral("Net pay"), R"("Net pay")"},
        {QStringLiteral("Wählen Sie\n\"$1,234\"\tnow"), R"("Wählen Sie\n\"$1,234\"\tnow")"},
        {QStringLiteral("a\\b\r") + QChar(1), R"("a\\b\r\x01")"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(::testing::PrintToString(c.text), c.shown);
}

TEST(StringPrinter, AFailingComparisonNamesBothTexts)
{
    const QString shown = QStringLiteral("Please enter an amount.");
    // EXPECT_NONFATAL_FAILURE requires the inner check to fail once, without stopping the test,
    // and requires its message to contain the given text.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(shown, QStringLiteral("Please enter a rate.")),
                            R"("Please enter an amount.")");
    // A list prints in braces, with its texts quoted and separated by commas.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(QStringList({shown}), QStringList({shown, QStringLiteral("Again.")})),
        R"({ "Please enter an amount.", "Again." })");
}

} // namespace
