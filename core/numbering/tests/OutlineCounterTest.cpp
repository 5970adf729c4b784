/*
 * Tests COutlineCounter on dotted numbers over opened and closed levels, per-level rules, the
 * level and numbers it hands out, typed-in numbers with and without the manual prefix, the top
 * level that never closes, and SetDepth, including depths that leave no level open.
 */
#include "core/numbering/OutlineCounter.h"

#include <gtest/gtest.h>

namespace {

// The level-0 rule gives every level plain digits, start 1, step 1 and a dot.
CNumberingScheme NewProjectScheme()
{
    CNumberingScheme scheme;
    scheme.Rules[0] = LevelFormat{"#", 1, 1, "."};
    return scheme;
}

// Checks that NextNumber succeeds, so a test that reads only the text still fails when no level is
// open.
std::string Next(COutlineCounter& counter, bool manualNrFlag = false, std::string_view manualNr = {})
{
    std::string text;
    EXPECT_TRUE(counter.NextNumber(text, nullptr, nullptr, manualNrFlag, manualNr));
    return text;
}

TEST(OutlineCounter, NumbersTheExampleOfANewProject)
{
    // A, title T, B, C, title sum S without a number, D.
    const CNumberingScheme scheme = NewProjectScheme();
    COutlineCounter counter(scheme);
    EXPECT_EQ("1", Next(counter));
    EXPECT_EQ("2", Next(counter));
    // Title T took "2"; opening a level makes B and C count on level 2.
    counter.OpenLevel();
    EXPECT_EQ("2.1", Next(counter));
    EXPECT_EQ("2.2", Next(counter));
    // The title sum S takes no number and only closes the level, so D counts on level 1 again as
    // "3".
    counter.CloseLevel();
    EXPECT_EQ("3", Next(counter));
}

TEST(OutlineCounter, EachLevelCountsWithItsOwnStartStepFormatAndSeparator)
{
    CNumberingScheme scheme;
    scheme.Rules[1] = LevelFormat{"##", 1, 1, "."};
    scheme.Rules[2] = LevelFormat{"###", 10, 10, "-"};
    COutlineCounter counter(scheme);
    EXPECT_EQ("01", Next(counter));
    counter.OpenLevel();
    // Level 2 starts at 10, is written with three digits and joined with its own "-" separator.
    EXPECT_EQ("01-010", Next(counter));
    EXPECT_EQ("01-020", Next(counter));
    counter.CloseLevel();
    EXPECT_EQ("02", Next(counter));
    // A newly opened level starts over at its start value, 10, rather than going on from 20.
    counter.OpenLevel();
    EXPECT_EQ("02-010", Next(counter));
}

TEST(OutlineCounter, HandsOutTheLevelAndTheNumbersOfEveryOpenLevel)
{
    const CNumberingScheme scheme;
    COutlineCounter counter(scheme);
    std::string text;
    counter.NextNumber(text);
    counter.OpenLevel();
    counter.NextNumber(text);
    int level = -1;
    std::vector<std::uint32_t> numbers;
    // With the default scheme this is the second number on level 2, hence "1.2"; level is 0-based,
    // so it reads 1.
    ASSERT_TRUE(counter.NextNumber(text, &level, &numbers));
    EXPECT_EQ("1.2", text);
    EXPECT_EQ(1, level);
    EXPECT_EQ((std::vector<std::uint32_t>{1, 2}), numbers);
}

TEST(OutlineCounter, ATypedNumberWithoutPrefixIsShownAsTypedAndTheCounterStays)
{
    const CNumberingScheme scheme = NewProjectScheme();
    COutlineCounter counter(scheme);
    EXPECT_EQ("1", Next(counter));
    std::string text;
    // numbers is preset so the test can see that a typed number leaves it untouched.
    std::vector<std::uint32_t> numbers{99};
    int level = -1;
    ASSERT_TRUE(counter.NextNumber(text, &level, &numbers, true, "17"));
    EXPECT_EQ("17", text);
    // level is still set, even though the counter does not move.
    EXPECT_EQ(0, level);
    EXPECT_EQ(std::vector<std::uint32_t>{99}, numbers);
    // The typed "17" did not advance the counter, so the next number is "2".
    EXPECT_EQ("2", Next(counter));
}

TEST(OutlineCounter, ATypedNumberWithPrefixSetsTheCounter)
{
    CNumberingScheme scheme;
    scheme.Rules[0] = LevelFormat{"##", 1, 5, "."};
    COutlineCounter counter(scheme);
    EXPECT_EQ("01", Next(counter));
    // The prefix sets the counter to 17, and the next call adds the step 5, giving 22.
    EXPECT_EQ("17", Next(counter, true, "m17"));
    EXPECT_EQ("22", Next(counter));
}

struct CounterSettingCase {
    const char* typed;
    const char* expected;
};

class TypedCounterSetting : public testing::TestWithParam<CounterSettingCase> {};

TEST_P(TypedCounterSetting, TakesTheLeadingDigitsOnceEveryPrefixIsRemoved)
{
    const CNumberingScheme scheme;
    COutlineCounter counter(scheme);
    EXPECT_EQ(GetParam().expected, Next(counter, true, GetParam().typed));
}

INSTANTIATE_TEST_SUITE_P(Settings, TypedCounterSetting,
                         testing::Values(CounterSettingCase{"m17", "17"}, CounterSettingCase{"m 17", "17"},
                                         CounterSettingCase{"m1m2", "12"}, CounterSettingCase{"m17a5", "17"},
                                         CounterSettingCase{"m", "0"}, CounterSettingCase{"mx", "0"},
                                         CounterSettingCase{"m-5", "0"}, CounterSettingCase{"m0", "0"}));

TEST(OutlineCounter, ATypedNumberInUpperCaseOrEmptyIsShownAsTyped)
{
    const CNumberingScheme scheme;
    COutlineCounter counter(scheme);
    // The prefix check is case-sensitive, and an empty text has no prefix, so both are shown as
    // typed without counting.
    EXPECT_EQ("M17", Next(counter, true, "M17"));
    EXPECT_EQ("", Next(counter, true, ""));
    EXPECT_EQ("1", Next(counter));
}

TEST(OutlineCounter, ACounterSetToZeroStartsAgainAtTheLevelsStart)
{
    CNumberingScheme scheme;
    scheme.Rules[0] = LevelFormat{"#", 100, 10, "."};
    COutlineCounter counter(scheme);
    EXPECT_EQ("100", Next(counter));
    // A counter set to 0 counts as not yet counted, so the next number takes the start 100 again
    // instead of adding the step.
    EXPECT_EQ("0", Next(counter, true, "m0"));
    EXPECT_EQ("100", Next(counter));
    EXPECT_EQ("110", Next(counter));
}

TEST(OutlineCounter, TheTopLevelIsNeverClosed)
{
    const CNumberingScheme scheme;
    COutlineCounter counter(scheme);
    // The single top level cannot close, while a level opened above it can.
    EXPECT_EQ(0, counter.CloseLevel());
    EXPECT_EQ(1, counter.GetDepth());
    EXPECT_EQ(1, counter.OpenLevel());
    EXPECT_EQ(1, counter.CloseLevel());
    EXPECT_EQ(1, counter.GetDepth());
}

TEST(OutlineCounter, SetDepthCutsBackOrOpensUntouchedLevels)
{
    const CNumberingScheme scheme;
    COutlineCounter counter(scheme);
    Next(counter);
    counter.OpenLevel();
    Next(counter);
    counter.OpenLevel();
    EXPECT_EQ("1.1.1", Next(counter));

    // Depth 0 is ignored, so all three levels stay open.
    counter.SetDepth(0);
    EXPECT_EQ(3, counter.GetDepth());
    counter.SetDepth(1);
    EXPECT_EQ("2", Next(counter));
    counter.SetDepth(3);
    // Level 2 was added by SetDepth and is still 0; level 3 starts at 1.
    EXPECT_EQ("2.0.1", Next(counter));
    counter.SetDepth(COutlineCounter::MaxExplicitLevel);
    EXPECT_EQ(50, counter.GetDepth());
}

TEST(OutlineCounter, WithoutAnOpenLevelTheNumberIsFehler)
{
    const CNumberingScheme scheme;
    // A negative depth, one just past the limit and a very large one all empty the levels.
    for (int depth : {-1, COutlineCounter::MaxExplicitLevel + 1, 1000000000}) {
        COutlineCounter counter(scheme);
        counter.SetDepth(depth);
        EXPECT_EQ(0, counter.GetDepth());
        std::string text;
        int level = -7;
        EXPECT_FALSE(counter.NextNumber(text, &level));
        EXPECT_EQ("Fehler", text);
        // level keeps its old value when no level is open.
        EXPECT_EQ(-7, level);
        // Opening one level recovers the counter, and it counts from the start.
        counter.OpenLevel();
        EXPECT_EQ("1", Next(counter));
    }
}

} // namespace
