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
        std::vector<int> lines = Lines();
    };
    const Case cases[] = {
        {{}, {}},
        {{2}, {1}},
        {{1, 2, 3}, {1}},
        {{0, 3, 5}, {0, 1, 2}},
        {{4}, {}},
        {{3, 0}, {1, 0}},    // in the order given
        {{-1, 6, 99}, {}},   // rows that do not exist
        // A position number that so few rows cannot show (a broken map) counts for none, as an empty row.
        {{0, 1, 2}, {0, 1}, {0, 100000, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PositionsOfRows(c.lines, c.rows), c.positions) << ::testing::PrintToString(c.rows);
}

TEST(ListSelectionTest, RowsOfTheSelectionWidenToWholePositions)
{
    struct Case {
        RowSpan rows;
        RowSpan whole;
    };
    const Case cases[] = {
        {{2, 2}, {1, 3}}, // any row of a position takes all of its rows
        {{3, 5}, {1, 5}},
        {{0, 2}, {0, 3}},
        {{0, 5}, {0, 5}},
        {{4, 4}, {4, 4}}, // an empty row stands for no position
        {{4, 5}, {4, 5}},
        {{-1, 9}, {-1, 9}}, // rows that do not exist
    };
    for (const Case& c : cases)
        EXPECT_EQ(WholePositions(Lines(), c.rows), c.whole) << c.rows.First << "-" << c.rows.Last;
}

TEST(ListSelectionTest, SelectedRowsAreThoseOfPositionsEachOnce)
{
    EXPECT_EQ(PositionRowsIn(Lines(), {{0, 5}}), (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(PositionRowsIn(Lines(), {{5, 9}, {2, 3}, {1, 2}}), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(PositionRowsIn(Lines(), {{4, 4}, {-3, -1}}), (std::vector<int>{}));
}

// A selection change marks the positions of the rows it changed and leaves every other mark as it is.
TEST(ListSelectionTest, ChangedRowsMarkTheirPositionsOnly)
{
    CProjectData project;
    for (int i = 0; i < 3; ++i)
        project.AppendPosition(listtest::Free("P"));
    project.SetSelected(0, 1);

    MarkPositionsOfRows(project, Lines(), {3, 5}, 1);
    EXPECT_EQ(project.GetPosition(0)->Selected, 1);
    EXPECT_EQ(project.GetPosition(1)->Selected, 1);
    EXPECT_EQ(project.GetPosition(2)->Selected, 1);
    MarkPositionsOfRows(project, Lines(), {0, 1}, 0);
    EXPECT_EQ(project.GetPosition(0)->Selected, 0);
    EXPECT_EQ(project.GetPosition(1)->Selected, 0);
    EXPECT_EQ(project.GetPosition(2)->Selected, 1);
    MarkPositionsOfRows(project, Lines(), {4, 9}, 0); // the empty row marks nothing, rows past the end neither
    EXPECT_EQ(project.GetPosition(2)->Selected, 0);

    // Marking the positions of a command clears every earlier mark.
    MarkSelectedPositions(project, PositionsOfRows(Lines(), {2}));
    EXPECT_EQ(project.GetPosition(0)->Selected, 0);
    EXPECT_EQ(project.GetPosition(1)->Selected, 1);
    EXPECT_EQ(project.GetPosition(2)->Selected, 0);
}

// The marked positions are selected again after a rebuild in as few spans as the empty rows allow: an empty
// row between two marked positions joins their rows.
TEST(ListSelectionTest, MarkedPositionsGiveOneSpanPerRunAcrossEmptyRows)
{
    struct Case {
        std::vector<int> marked;
        std::vector<RowSpan> spans;
    };
    const Case cases[] = {
        {{}, {}},
        {{1}, {{1, 3}}},
        {{0, 2}, {{0, 0}, {5, 5}}},
        {{1, 2}, {{1, 5}}},
        {{0, 1, 2}, {{0, 5}}},
    };
    for (const Case& c : cases) {
        CProjectData project;
        for (int i = 0; i < 3; ++i)
            project.AppendPosition(listtest::Free("P"));
        for (const int position : c.marked)
            project.SetSelected(static_cast<std::size_t>(position), 1);
        EXPECT_EQ(RowSpansOfMarkedPositions(Lines(), project), c.spans) << ::testing::PrintToString(c.marked);
    }
}

TEST(ListSelectionTest, RemovalOrderIsFromTheLastToTheFirst)
{
    EXPECT_EQ(PositionsFromLastToFirst({1, 4, 2}), (std::vector<int>{4, 2, 1}));
}

} // namespace
