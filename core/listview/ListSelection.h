#pragma once

#include <vector>

class CProjectData;

// The list's selection always means whole positions: several rows of one position count once, and selecting
// one row of a position selects all of its rows. Rows are known by the position each shows (rowPositions,
// -1 for an empty row).

// The positions of the selected rows (ascending row indexes), each once, in row order; empty rows count for none.
std::vector<int> PositionsOfRows(const std::vector<int>& rowPositions, const std::vector<int>& selectedRows);

// The positions from the last to the first, so that removing them one by one keeps the others' indexes.
std::vector<int> PositionsFromLastToFirst(std::vector<int> positions);

// Clears every position's selection flag and sets it for each of the positions.
void MarkSelectedPositions(CProjectData& project, const std::vector<int>& positions);

// The rows of every position whose selection flag is set, ascending.
std::vector<int> RowsOfMarkedPositions(const std::vector<int>& rowPositions, const CProjectData& project);
