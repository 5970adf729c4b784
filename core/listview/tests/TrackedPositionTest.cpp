#include "core/listview/TrackedPosition.h"
#include "core/listview/tests/ListTestPlugIns.h"
#include "core/project/ProjectData.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using listtest::Free;

// The third of the positions A, B, C, D is tracked while the project changes: found where it moved to, lost
// once it changed or went.
TEST(TrackedPositionTest, FindsThePositionWhereItMovedAndNoneOnceItChangedOrWent)
{
    const struct {
        const char* change;
        std::function<void(CProjectData&)> apply;
        int index;
    } cases[] = {
        {"none", [](CProjectData&) {}, 2},
        {"another replaced", [](CProjectData& p) { p.ReplacePositionAt(1, Free("X")); }, 2},
        {"one inserted before", [](CProjectData& p) { p.InsertPositionAt(0, Free("X")); }, 3},
        {"one before removed", [](CProjectData& p) { p.RemovePositionAt(1); }, 1},
        {"one appended", [](CProjectData& p) { p.AppendPosition(Free("X")); }, 2},
        {"one after removed", [](CProjectData& p) { p.RemovePositionAt(3); }, 2},
        {"itself replaced by the bytes it holds", [](CProjectData& p) { p.ReplacePositionAt(2, Free("C")); }, 2},
        {"itself changed", [](CProjectData& p) { p.ReplacePositionAt(2, Free("C2")); }, -1},
        {"itself removed", [](CProjectData& p) { p.RemovePositionAt(2); }, -1},
        {"itself removed and another inserted at its place",
         [](CProjectData& p) {
             p.RemovePositionAt(2);
             p.InsertPositionAt(2, Free("C"));
         },
         -1},
        {"all removed", [](CProjectData& p) { p.RemoveAllPositions(); }, -1},
    };
    for (const auto& c : cases) {
        CProjectData project;
        for (const char* text : {"A", "B", "C", "D"})
            project.AppendPosition(Free(text));
        const CTrackedPosition tracked(project, 2);
        c.apply(project);
        EXPECT_EQ(tracked.IndexIn(project), c.index) << c.change;
    }
}

// An empty row's -1 and an index past the end track no position, also once one is appended there.
TEST(TrackedPositionTest, AnIndexWithoutPositionTracksNone)
{
    CProjectData project;
    project.AppendPosition(Free("A"));
    const CTrackedPosition emptyRow(project, -1);
    const CTrackedPosition pastTheEnd(project, 1);
    project.AppendPosition(Free("B"));
    EXPECT_EQ(emptyRow.IndexIn(project), -1);
    EXPECT_EQ(pastTheEnd.IndexIn(project), -1);
}

} // namespace
