#include "core/dialogs/PartsListRows.h"

#include <gtest/gtest.h>

namespace {

TEST(PartsListRows, Columns)
{
    const auto& columns = PartsListColumns();
    ASSERT_EQ(5u, columns.size());
    const char* titles[] = {"Anzahl", "Art-Nr.", "Beschreibung", "RG", "Einzelpreis"};
    const bool right[] = {true, false, false, false, true};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(titles[i], ColumnTitle(columns[i]));
        EXPECT_EQ(right[i], columns[i].RightAligned);
    }
}

TEST(ListColumns, PixelWidthsAreTruncatedShares)
{
    EXPECT_EQ((std::vector<int>{40, 75, 285, 50, 50}), ColumnPixelWidths({8, 15, 57, 10, 10}, 500));
    EXPECT_EQ((std::vector<int>{0, 4, 16, 33}), ColumnPixelWidths({1, 13, 50, 100}, 33));
    EXPECT_TRUE(ColumnPixelWidths({}, 100).empty());
}

TEST(ListColumns, NumberColumnsTakeTheirRoomFromTheColumnThatGivesWay)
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
