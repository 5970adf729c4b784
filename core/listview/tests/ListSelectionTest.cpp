#include "core/listview/ListSelection.h"
#include "core/listview/tests/ListTestPlugIns.h"
#include "core/project/ProjectData.h"

#include <gtest/gtest.h>

namespace {

// Rows of positions 0 (one row), 1 (three rows), an empty row, 2 (one row).
std::vector<int> Lines()
{
    return {0, 1, 1, 1, -1, 2};
}

TEST(ListSelectionTest, RowsCountOncePerPositionAndEmptyRowsForNone)
{
    struct Case {
        std::vector<int> rows;
        std::vector<int> positions;
    };
    const Case cases[] = {
        {{}, {}},
        {{2}, {1}},
        {{1, 2, 3}, {1}},
        {{0, 3, 5}, {0, 1, 2}},
        {{4}, {}},
        {{3, 0}, {1, 0}},    // in the order given
        {{-1, 6, 99}, {}},   // rows that do not exist
    };
    for (const Case& c : cases)
        EXPECT_EQ(PositionsOfRows(Lines(), c.rows), c.positions) << ::testing::PrintToString(c.rows);
}

TEST(ListSelectionTest, ClickOnOneRowOfAPositionSelectsAllItsRows)
{
    CProjectData project;
    for (int i = 0; i < 3; ++i)
        project.AppendPosition(listtest::Free("P"));
    project.SetSelected(2, 1); // an earlier mark goes

    MarkSelectedPositions(project, PositionsOfRows(Lines(), {2}));
    EXPECT_EQ(project.GetPosition(0)->Selected, 0);
    EXPECT_EQ(project.GetPosition(1)->Selected, 1);
    EXPECT_EQ(project.GetPosition(2)->Selected, 0);
    EXPECT_EQ(RowsOfMarkedPositions(Lines(), project), (std::vector<int>{1, 2, 3}));
}

TEST(ListSelectionTest, RemovalOrderIsFromTheLastToTheFirst)
{
    EXPECT_EQ(PositionsFromLastToFirst({1, 4, 2}), (std::vector<int>{4, 2, 1}));
}

} // namespace
