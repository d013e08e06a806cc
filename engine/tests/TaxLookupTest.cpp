/*
 * Tests the tax-table lookups against FakeRefData::workedExample, with RecordingMessages
 * collecting any message shown. get_exemption and get_taxamt show a message and give 0 when no row
 * matches, while find_exemption and find_taxamt give nullopt without a message. Each lookup leaves
 * the text of its search in SharedState::findcrit. The fixture gives every test a fresh state,
 * table and message list.
 */
#include "engine/TaxLookup.h"
#include "engine/SharedState.h"
#include "engine/tests/FakeRefData.h"
#include "testsupport/RecordingMessages.h"

#include <gtest/gtest.h>

namespace
{

class TaxLookup : public ::testing::Test
{
  protected:
    SharedState s;
    FakeRefData ref = FakeRefData::workedExample();
    RecordingMessages msgs;
};

TEST_F(TaxLookup, ExemptionIsTheDeductionPlusEachExemption)
{
    // From the first two results, FED S has a base of 5000 and each exemption adds 3000: 5000 + 1
    // × 3000 = 8000.
    EXPECT_DOUBLE_EQ(get_exemption(s, msgs, ref, "FED", "S", 1), 8000);
    EXPECT_DOUBLE_EQ(get_exemption(s, msgs, ref, "FED", "S", 0), 5000);
    EXPECT_DOUBLE_EQ(get_exemption(s, msgs, ref, "QV", "M", 3), 10000);
    // findcrit quotes the id and the filing status and joins them with "and".
    EXPECT_EQ(s.findcrit, "id=\"QV\" and filestatus=\"M\"");
    EXPECT_TRUE(msgs.all.isEmpty());
}

TEST_F(TaxLookup, MissingExemptionRowShowsItsMessageAndGivesZero)
{
    EXPECT_DOUBLE_EQ(get_exemption(s, msgs, ref, "FED", "X", 1), 0);
    EXPECT_EQ(msgs.errors, QStringList{"Couldn 't find out the EXEMPTION TABLE"});
}

TEST_F(TaxLookup, BracketTaxIsRoundedToCents)
{
    struct Case {
        const char *id;
        double amount, tax;
    };
    const Case cases[] = {
        {"FED", 37630, 5144.50},
        {"FED", 35160, 4774.00},
        {"FED", 10000, 1000}, // both brackets hold 10,000: the first row wins
        {"FED", 0, 0},
        {"FED", 100000, 14500},      // high bound still belongs
        {"FED", 12345.675, 1351.85}, // 1351.85125
        {"QV", 38930, 1946.50},
        {"QVL", 38930, 1167.90},
        {"FED", 5000.05, 500.01}, // 500.005 rounds half away from zero
    };
    // SCOPED_TRACE tags any failure with the id and amount, so the failing row of the table is
    // named.
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.id).arg(c.amount).toStdString());
        EXPECT_DOUBLE_EQ(get_taxamt(s, msgs, ref, QLatin1String(c.id), "S", c.amount), c.tax);
    }
    EXPECT_TRUE(msgs.all.isEmpty());
}

TEST_F(TaxLookup, SurtaxFromTheBracketLow)
{
    // The prepended row comes first, so it wins for 30000 to 50000: 3000 plus 0.2 of the amount
    // above the low bound, 3000 + 7630.333 × 0.2 = 4526.0666, kept as 4526.07.
    ref.brackets.prepend({"FED", "S", {30000, 50000, 3000, 0.2}});
    EXPECT_DOUBLE_EQ(get_taxamt(s, msgs, ref, "FED", "S", 37630.333), 4526.07);
    EXPECT_DOUBLE_EQ(get_taxamt(s, msgs, ref, "FED", "S", 30000), 3000);
    // The amount in findcrit is written without trailing zeros, as 30000 and 37630.5 show.
    EXPECT_EQ(s.findcrit, "id=\"FED\" and filestatus=\"S\" and 30000>=low and 30000<=high");
    get_taxamt(s, msgs, ref, "FED", "S", 37630.5);
    EXPECT_TRUE(s.findcrit.endsWith(" and 37630.5>=low and 37630.5<=high"));
}

TEST_F(TaxLookup, AmountBelowEveryBracketShowsTheMessageAndGivesNoTax)
{
    // A negative amount falls below every bracket, so the lookup gives 0 and shows one message.
    EXPECT_DOUBLE_EQ(get_taxamt(s, msgs, ref, "FED", "S", -1500.25), 0);
    EXPECT_EQ(msgs.errors, QStringList{"Couldn't find out the EXEMPTION TABLE"});
    EXPECT_TRUE(s.findcrit.endsWith(" and -1500.25>=low and -1500.25<=high"));
}

// The silent lookups give what the others give, and nothing where they would show the message.
TEST_F(TaxLookup, SilentLookupsGiveTheSameOrNothingWithoutAWord)
{
    EXPECT_EQ(find_exemption(s, ref, "FED", "S", 1), std::optional<double>(8000));
    EXPECT_EQ(find_taxamt(s, ref, "FED", "S", 12345.675), std::optional<double>(1351.85));
    EXPECT_EQ(find_exemption(s, ref, "FED", "X", 1), std::nullopt);
    EXPECT_EQ(s.findcrit, "id=\"FED\" and filestatus=\"X\"");
    EXPECT_EQ(find_taxamt(s, ref, "FED", "S", -1500.25), std::nullopt);
    EXPECT_TRUE(s.findcrit.endsWith(" and -1500.25>=low and -1500.25<=high"));
    EXPECT_TRUE(msgs.all.isEmpty());
}

TEST(TaxLabel, PaddedCaptions)
{
    // Each label is padded to its own width of 18, 21 or 22 characters; an index outside 0 to 2
    // gives an empty string.
    EXPECT_EQ(get_taxlabel(0), "Federal Tax:      ");
    EXPECT_EQ(get_taxlabel(0).size(), 18);
    EXPECT_EQ(get_taxlabel(1), "State Tax:           ");
    EXPECT_EQ(get_taxlabel(1).size(), 21);
    EXPECT_EQ(get_taxlabel(2), "City Tax:             ");
    EXPECT_EQ(get_taxlabel(2).size(), 22);
    EXPECT_EQ(get_taxlabel(3), "");
    EXPECT_EQ(get_taxlabel(-1), "");
}

} // namespace
