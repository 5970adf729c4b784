/*
 * Tests the text form of a numbering scheme. Each level becomes one line
 * "level;format;start;step;separator", the lines are joined by CRLF in ascending level order, and
 * the manual step becomes a decimal string. Parsing replaces every rule of the target scheme,
 * skips blank lines and lets a later line of the same level win. It fills missing fields with zero
 * or empty, reads only the first hundred characters of a line and reports whether the scheme
 * changed.
 */
#include "core/dialogs/NumberingRulesText.h"

#include "core/numbering/NumberingScheme.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The scheme of a new project: a single level-0 rule "#" from 1 by 1 with ".", and the default
// manual step, which the first test shows to be 10.
CNumberingScheme NewProjectScheme()
{
    CNumberingScheme scheme;
    scheme.Rules[0] = LevelFormat{"#", 1, 1, "."};
    return scheme;
}

// Compares every field of the rule at level, and fails at once when that level has no rule at all.
void ExpectRule(const CNumberingScheme& scheme, int level, const LevelFormat& expected)
{
    const auto rule = scheme.Rules.find(level);
    ASSERT_NE(scheme.Rules.end(), rule) << "level " << level;
    EXPECT_EQ(expected.Format, rule->second.Format);
    EXPECT_EQ(expected.Start, rule->second.Start);
    EXPECT_EQ(expected.Step, rule->second.Step);
    EXPECT_EQ(expected.Separator, rule->second.Separator);
}

TEST(NumberingRulesText, NewProjectShowsOneLineAndStepTen)
{
    const NumberingRulesText text = FormatNumberingRules(NewProjectScheme());
    EXPECT_EQ("0;#;1;1;.", text.Rules);
    EXPECT_EQ("10", text.ManualStep);
}

TEST(NumberingRulesText, RulesInLevelOrderWithoutBreakAfterTheLast)
{
    CNumberingScheme scheme;
    // Level 2 is inserted before level 0, yet it is written after it: the output follows the level
    // order, not the insertion order.
    scheme.Rules[2] = LevelFormat{"P###", 10, 10, "-"};
    scheme.Rules[0] = LevelFormat{"#", 1, 1, "."};
    scheme.ManualStep = 5;
    const NumberingRulesText text = FormatNumberingRules(scheme);
    EXPECT_EQ("0;#;1;1;.\r\n2;P###;10;10;-", text.Rules);
    EXPECT_EQ("5", text.ManualStep);
}

TEST(NumberingRulesText, ReadsWhatItWrote)
{
    CNumberingScheme scheme;
    scheme.Rules[0] = LevelFormat{"#", 1, 1, "."};
    // A negative start, an empty separator, and a rule with an empty format and zero start and
    // step must all survive the round trip unchanged.
    scheme.Rules[1] = LevelFormat{"Pos. ###", -5, 2, ""};
    scheme.Rules[3] = LevelFormat{"", 0, 0, " / "};
    scheme.ManualStep = 20;

    CNumberingScheme read;
    EXPECT_TRUE(ParseNumberingRules(FormatNumberingRules(scheme), read));
    ASSERT_EQ(3u, read.Rules.size());
    ExpectRule(read, 0, {"#", 1, 1, "."});
    ExpectRule(read, 1, {"Pos. ###", -5, 2, ""});
    ExpectRule(read, 3, {"", 0, 0, " / "});
    EXPECT_EQ(20, read.ManualStep);
}

TEST(NumberingRulesText, OldRulesAreRemoved)
{
    CNumberingScheme scheme = NewProjectScheme();
    scheme.Rules[4] = LevelFormat{"##", 1, 1, "."};
    // Parsing replaces the whole rule set: the earlier levels 0 and 4 are gone, and only level 1
    // remains.
    ParseNumberingRules({"1;#;1;1;.", "10"}, scheme);
    ASSERT_EQ(1u, scheme.Rules.size());
    ExpectRule(scheme, 1, {"#", 1, 1, "."});
}

TEST(NumberingRulesText, BlankLinesAreNoRules)
{
    // Trailing, doubled, leading and whitespace-only lines, with CRLF or with LF, each still yield
    // the single level-0 rule.
    for (const std::string rules : {"0;#;1;1;.\r\n", "0;#;1;1;.\r\n\r\n", "\r\n0;#;1;1;.", "0;#;1;1;.\n  \n",
                                    "0;#;1;1;.\r\n\t\r\n"}) {
        CNumberingScheme scheme;
        ParseNumberingRules({rules, "10"}, scheme);
        ASSERT_EQ(1u, scheme.Rules.size()) << rules;
        ExpectRule(scheme, 0, {"#", 1, 1, "."});
    }
}

TEST(NumberingRulesText, LaterLineOfTheSameLevelWins)
{
    CNumberingScheme scheme;
    ParseNumberingRules({"2;#;1;1;.\n2;##;5;5;-", "10"}, scheme);
    ASSERT_EQ(1u, scheme.Rules.size());
    ExpectRule(scheme, 2, {"##", 5, 5, "-"});
}

TEST(NumberingRulesText, MissingFieldsGiveZeroOrEmpty)
{
    CNumberingScheme scheme;
    // "3;A#" gives level 3 with format "A#", zero start and step and an empty separator; an empty
    // step text gives ManualStep 0.
    ParseNumberingRules({"3;A#", ""}, scheme);
    ExpectRule(scheme, 3, {"A#", 0, 0, ""});
    EXPECT_EQ(0, scheme.ManualStep);

    // A line without any ';' is read as level 0 with an empty format.
    ParseNumberingRules({"no rule at all", "x"}, scheme);
    ExpectRule(scheme, 0, {"", 0, 0, ""});
}

TEST(NumberingRulesText, OnlyTheFirstHundredCharactersOfALineCount)
{
    const std::string format(95, '#');
    CNumberingScheme scheme;
    // The start 7 is read whole, but ";1;." falls past the cut, so the step reads 0 and the
    // separator is empty.
    ParseNumberingRules({"1;" + format + ";7;1;.", "10"}, scheme);
    // "1;" and 95 '#' and ";7" make 99 characters; the 100th is the ';' before the step.
    ExpectRule(scheme, 1, {format, 7, 0, ""});
}

TEST(NumberingRulesText, StepIsReadAsDecimalInteger)
{
    CNumberingScheme scheme;
    // Leading spaces are skipped and reading stops at the first non-digit, so " 25abc" gives 25.
    ParseNumberingRules({"0;#;1;1;.", " 25abc"}, scheme);
    EXPECT_EQ(25, scheme.ManualStep);
}

TEST(NumberingRulesText, TellsWhetherTheSchemeChanged)
{
    CNumberingScheme scheme = NewProjectScheme();
    // Each call compares against the scheme as the previous call left it. A round trip and an
    // extra trailing line break report no change. A new separator, a new manual step, an added
    // level and a moved level each report a change.
    EXPECT_FALSE(ParseNumberingRules(FormatNumberingRules(scheme), scheme));
    EXPECT_FALSE(ParseNumberingRules({"0;#;1;1;.\r\n", "10"}, scheme));
    EXPECT_TRUE(ParseNumberingRules({"0;#;1;1;-", "10"}, scheme));
    EXPECT_TRUE(ParseNumberingRules({"0;#;1;1;-", "11"}, scheme));
    EXPECT_TRUE(ParseNumberingRules({"0;#;1;1;-\r\n1;#;1;1;-", "11"}, scheme));
    EXPECT_TRUE(ParseNumberingRules({"2;#;1;1;-", "11"}, scheme));
}

} // namespace
