/*
 * Translates between list rows and project positions through a rowPositions table that gives, for
 * each row, the index of the position it shows or -1. Row selections become position lists, and a
 * row span can be widened to whole positions. The selection flags in the project are written from
 * positions or row spans and read back as row spans. No state is kept between calls; every
 * function works only on the table and the project it is given.
 */
#include "core/listview/ListSelection.h"

#include "core/project/ProjectData.h"

#include <algorithm>
#include <functional>

namespace {

// The position of the row; -1 for an empty row and a row that does not exist.
int PositionOf(const std::vector<int>& rowPositions, int row)
{
    // Both bounds are checked, so callers may pass any row, including -1 or one past the end, as
    // WholePositions does when it steps outside the span.
    return row >= 0 && static_cast<std::size_t>(row) < rowPositions.size() ? rowPositions[static_cast<std::size_t>(row)]
                                                                            : -1;
}

} // namespace

std::vector<int> PositionsOfRows(const std::vector<int>& rowPositions, const std::vector<int>& selectedRows)
{
    std::vector<int> positions;
    // A position has at least one row, so its index is below the row count.
    std::vector<bool> seen(rowPositions.size(), false);
    for (const int row : selectedRows) {
        const int position = PositionOf(rowPositions, row);
        const auto index = static_cast<std::size_t>(position);
        // A negative position is tested first, before its huge size_t cast is compared. A position
        // shown on rows 4 and 5 is pushed only at row 4, and a position at or above the row count
        // is dropped.
        if (position < 0 || index >= seen.size() || seen[index])
            continue;
        seen[index] = true;
        positions.push_back(position);
    }
    return positions;
}

std::vector<int> PositionRowsIn(const std::vector<int>& rowPositions, const std::vector<RowSpan>& spans)
{
    std::vector<int> rows;
    for (const RowSpan& span : spans) {
        // Spans are clamped to the table, so {-2, 10} over 5 rows visits rows 0 to 4. Overlapping
        // spans give the same row twice, and the sort and unique below remove the repeats.
        const int last = std::min(span.Last, static_cast<int>(rowPositions.size()) - 1);
        for (int row = std::max(span.First, 0); row <= last; ++row)
            if (PositionOf(rowPositions, row) >= 0)
                rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

RowSpan WholePositions(const std::vector<int>& rowPositions, RowSpan span)
{
    // Each end steps outward while the neighbouring row shows the same position; an empty row or
    // the table's end stops it. With rowPositions {0,1,1,1,-1}, the span {2,2} becomes {1,3}.
    if (const int first = PositionOf(rowPositions, span.First); first >= 0)
        while (PositionOf(rowPositions, span.First - 1) == first)
            --span.First;
    if (const int last = PositionOf(rowPositions, span.Last); last >= 0)
        while (PositionOf(rowPositions, span.Last + 1) == last)
            ++span.Last;
    return span;
}

std::vector<int> PositionsFromLastToFirst(std::vector<int> positions)
{
    std::sort(positions.begin(), positions.end(), std::greater<>());
    return positions;
}

void MarkSelectedPositions(CProjectData& project, const std::vector<int>& positions)
{
    // Clearing first means that positions missing from the list lose any earlier mark.
    project.ClearSelection();
    for (const int position : positions)
        project.SetSelected(static_cast<std::size_t>(position), 1);
}

void MarkPositionsOfRows(CProjectData& project, const std::vector<int>& rowPositions, RowSpan rows, int selected)
{
    const int last = std::min(rows.Last, static_cast<int>(rowPositions.size()) - 1);
    for (int row = std::max(rows.First, 0); row <= last; ++row)
        if (const int position = PositionOf(rowPositions, row); position >= 0)
            project.SetSelected(static_cast<std::size_t>(position), selected);
}

std::vector<RowSpan> RowSpansOfMarkedPositions(const std::vector<int>& rowPositions, const CProjectData& project)
{
    std::vector<RowSpan> spans;
    // Empty rows are skipped without touching previousMarked. With {0,-1,1} and both positions
    // marked, the span grows from {0,0} to {0,2}. An unmarked position ends the run, so the next
    // marked one starts a new span.
    bool previousMarked = false; // the last position row before this one
    for (int row = 0; row < static_cast<int>(rowPositions.size()); ++row) {
        const int position = PositionOf(rowPositions, row);
        if (position < 0)
            continue;
        const PositionEntry* entry = project.GetPosition(static_cast<std::size_t>(position));
        const bool marked = entry != nullptr && entry->Selected != 0;
        if (marked && previousMarked)
            spans.back().Last = row;
        else if (marked)
            spans.push_back({row, row});
        previousMarked = marked;
    }
    return spans;
}
