/*
 * Tests how column percentages become pixel widths under two rounding rules, how out-of-range
 * shares are clamped, and how number columns take the room they need from one column.
 */
#include "platform/ColumnWidths.h"

#include <gtest/gtest.h>

#include <limits>

using namespace platform;

namespace {

TEST(ColumnWidths, PixelWidthsAreTruncatedShares)
{
    // Each width is the truncated share, e.g. 57 × 500 / 100 = 285 and 13 × 33 / 100 = 4.29, which
    // becomes 4.
    EXPECT_EQ((std::vector<int>{40, 75, 285, 50, 50}), ColumnPixelWidths({8, 15, 57, 10, 10}, 500));
    EXPECT_EQ((std::vector<int>{0, 4, 16, 33}), ColumnPixelWidths({1, 13, 50, 100}, 33));
    EXPECT_TRUE(ColumnPixelWidths({}, 100).empty());
}

TEST(ColumnWidths, TheHundredthOfTheWidthLosesAPixelWhereTheWholeProductDoesNot)
{
    // With TimesHundredth, 100% of 29 gives 28 and 60% of 205 gives 122, one below the 29 and 123
    // of ProductByHundred; for 500 both rules agree.
    const struct {
        std::vector<int> percentages;
        int clientWidth;
        std::vector<int> timesHundredth;
        std::vector<int> productByHundred;
    } cases[] = {
        {{100}, 29, {28}, {29}},
        {{25, 50, 25}, 116, {28, 57, 28}, {29, 58, 29}},
        {{60, 40}, 205, {122, 82}, {123, 82}},
        {{8, 15, 57, 10, 10}, 500, {40, 75, 285, 50, 50}, {40, 75, 285, 50, 50}},
        {{1, 33}, 33, {0, 10}, {0, 10}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.timesHundredth, ColumnPixelWidths(c.percentages, c.clientWidth, PercentOfWidth::TimesHundredth))
            << c.clientWidth;
        EXPECT_EQ(c.productByHundred,
                  ColumnPixelWidths(c.percentages, c.clientWidth, PercentOfWidth::ProductByHundred))
            << c.clientWidth;
    }
}

TEST(ColumnWidths, SharesOutsideNoneToAllOfTheWidthCountAsNoneOrAll)
{
    // Under either rule, shares above 100 count as 100 and negative ones as 0; a width of INT_MAX
    // still gives INT_MAX for 100%.
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    const struct {
        std::vector<int> percentages;
        int clientWidth;
        std::vector<int> widths; // the same by either rule
    } cases[] = {
        {{Max, 101, 100, 57, 0, -1, Min}, 500, {500, 500, 500, 285, 0, 0, 0}},
        {{Max, 1000000, 50}, 3000, {3000, 3000, 1500}},
        {{Min, -100, 25}, 3000, {0, 0, 750}},
        {{100, 50, 1}, Max, {Max, Max / 2, Max / 100}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.widths, ColumnPixelWidths(c.percentages, c.clientWidth, PercentOfWidth::TimesHundredth))
            << c.clientWidth;
        EXPECT_EQ(c.widths, ColumnPixelWidths(c.percentages, c.clientWidth, PercentOfWidth::ProductByHundred))
            << c.clientWidth;
    }
}

// Columns only grow, and the column givingWay shrinks by the total growth (16 + 5 = 21 turns 480
// into 459), stopping at 0. Its own need is ignored, and with an index past the end nothing
// shrinks.
TEST(ColumnWidths, NumberColumnsTakeTheirRoomFromTheColumnThatGivesWay)
{
    const struct {
        std::vector<int> widths;
        std::vector<int> needed;
        std::size_t givingWay;
        std::vector<int> fitted;
    } cases[] = {
        {{50, 70, 480, 90, 90}, {66, 0, 0, 0, 95}, 2, {66, 70, 459, 90, 95}},
        {{50, 70, 480, 90, 90}, {40, 0, 999, 0, 80}, 2, {50, 70, 480, 90, 90}},
        {{10, 20, 30}, {50, 0, 0}, 2, {50, 20, 0}},
        {{10, 20, 30}, {15, 25}, 7, {15, 25, 30}},
        {{10, 20}, {15, 25, 35}, 0, {5, 25}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fitted, FitColumnWidths(c.widths, c.needed, c.givingWay));
}

} // namespace
