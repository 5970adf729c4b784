#include "core/listview/ListSelection.h"

#include "core/project/ProjectData.h"

#include <algorithm>
#include <functional>

std::vector<int> PositionsOfRows(const std::vector<int>& rowPositions, const std::vector<int>& selectedRows)
{
    std::vector<int> positions;
    // A position has at least one row, so its index is below the row count.
    std::vector<bool> seen(rowPositions.size(), false);
    for (const int row : selectedRows) {
        if (row < 0 || static_cast<std::size_t>(row) >= rowPositions.size())
            continue;
        const int position = rowPositions[static_cast<std::size_t>(row)];
        if (position < 0 || seen[static_cast<std::size_t>(position)])
            continue;
        seen[static_cast<std::size_t>(position)] = true;
        positions.push_back(position);
    }
    return positions;
}

std::vector<int> PositionsFromLastToFirst(std::vector<int> positions)
{
    std::sort(positions.begin(), positions.end(), std::greater<>());
    return positions;
}

void MarkSelectedPositions(CProjectData& project, const std::vector<int>& positions)
{
    project.ClearSelection();
    for (const int position : positions)
        project.SetSelected(static_cast<std::size_t>(position), 1);
}

std::vector<int> RowsOfMarkedPositions(const std::vector<int>& rowPositions, const CProjectData& project)
{
    std::vector<int> rows;
    for (std::size_t row = 0; row < rowPositions.size(); ++row) {
        const int position = rowPositions[row];
        if (position < 0)
            continue;
        const PositionEntry* entry = project.GetPosition(static_cast<std::size_t>(position));
        if (entry != nullptr && entry->Selected)
            rows.push_back(static_cast<int>(row));
    }
    return rows;
}
