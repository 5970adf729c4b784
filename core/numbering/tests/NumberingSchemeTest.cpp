/*
 * Tests how CNumberingScheme formats a single level, and how its lookups fall back from a level's
 * own rule to the level-0 rule and then to the built-in defaults.
 */
#include "core/numbering/NumberingScheme.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    const char* format;
    std::uint32_t number;
    const char* expected;
};

class LevelFormatting : public testing::TestWithParam<FormatCase> {};

TEST_P(LevelFormatting, PutsTheDigitsAtTheFirstHash)
{
    CNumberingScheme scheme;
    // Only the format matters to FormatNumber; start, step and separator are filler.
    scheme.Rules[1] = LevelFormat{GetParam().format, 1, 1, "."};
    EXPECT_EQ(GetParam().expected, scheme.FormatNumber(1, GetParam().number));
}

INSTANTIATE_TEST_SUITE_P(Formats, LevelFormatting,
                         testing::Values(FormatCase{"##", 7, "07"}, FormatCase{"#", 12, "12"},
                                         FormatCase{"Pos. ###", 5, "Pos. 005"}, FormatCase{"#.#", 3, "03."},
                                         FormatCase{"P###", 10, "P010"}, FormatCase{"###", 12345, "12345"},
                                         FormatCase{"%#%", 4, "%4%"}, FormatCase{"A#-#B", 9, "A09-B"},
                                         FormatCase{"Titel", 5, "Titel"}, FormatCase{"", 5, ""},
                                         FormatCase{"#", 0, "0"}, FormatCase{"#", 4294967295u, "4294967295"}));

TEST(NumberingScheme, WithoutRulesUsesPlainDecimalStartOneStepOneAndADot)
{
    const CNumberingScheme scheme;
    // With no rules at all, every getter falls back to its default; level 3 stands for any level.
    EXPECT_EQ("42", scheme.FormatNumber(3, 42));
    EXPECT_EQ(1, scheme.GetStart(3));
    EXPECT_EQ(1, scheme.GetStep(3));
    EXPECT_EQ(".", scheme.GetSeparator(3));
    EXPECT_EQ(10, scheme.ManualStep);
    EXPECT_EQ('m', CNumberingScheme::ManualPrefix);
}

TEST(NumberingScheme, ARuleForLevelTwoOnlyLeavesLevelOneAtTheDefaults)
{
    CNumberingScheme scheme;
    // With no level-0 rule, level 1 finds no rule and keeps the defaults, even though level 2 has
    // one.
    scheme.Rules[2] = LevelFormat{"##", 5, 10, "-"};
    EXPECT_EQ("7", scheme.FormatNumber(1, 7));
    EXPECT_EQ(1, scheme.GetStart(1));
    EXPECT_EQ(1, scheme.GetStep(1));
    EXPECT_EQ(".", scheme.GetSeparator(1));
    EXPECT_EQ("07", scheme.FormatNumber(2, 7));
    EXPECT_EQ(5, scheme.GetStart(2));
    EXPECT_EQ(10, scheme.GetStep(2));
    EXPECT_EQ("-", scheme.GetSeparator(2));
}

TEST(NumberingScheme, TheLevelZeroRuleServesEveryLevelWithoutARuleOfItsOwn)
{
    CNumberingScheme scheme;
    scheme.Rules[0] = LevelFormat{"P###", 10, 10, "/"};
    // Level 2's own rule wins over the level-0 rule, while levels 1 and 3 have none and take level
    // 0's rule.
    scheme.Rules[2] = LevelFormat{"#", 1, 1, "."};
    EXPECT_EQ("P007", scheme.FormatNumber(1, 7));
    EXPECT_EQ("P007", scheme.FormatNumber(3, 7));
    EXPECT_EQ(10, scheme.GetStart(3));
    EXPECT_EQ("/", scheme.GetSeparator(3));
    EXPECT_EQ("7", scheme.FormatNumber(2, 7));
    EXPECT_EQ(1, scheme.GetStep(2));
}

} // namespace
