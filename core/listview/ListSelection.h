#pragma once

#include <vector>

class CProjectData;

// The list's selection always means whole positions: several rows of one position count once, and selecting
// one row of a position selects all of its rows. Rows are known by the position each shows (rowPositions,
// -1 for an empty row); an empty row never counts as a position.

// Rows from the first to the last.
struct RowSpan {
    int First = 0;
    int Last = 0;
    bool operator==(const RowSpan&) const = default;
};

// The positions of the selected rows (ascending row indexes), each once, in row order; empty rows count for none,
// as do rows that claim a position number not below the row count (no list of these rows shows it).
std::vector<int> PositionsOfRows(const std::vector<int>& rowPositions, const std::vector<int>& selectedRows);

// The rows of positions in the spans, ascending and each once; empty rows and rows that do not exist left out.
std::vector<int> PositionRowsIn(const std::vector<int>& rowPositions, const std::vector<RowSpan>& spans);

// The span widened to whole positions: the rows of the positions at its ends that lie outside it are added.
RowSpan WholePositions(const std::vector<int>& rowPositions, RowSpan span);

// The positions from the last to the first, so that removing them one by one keeps the others' indexes.
std::vector<int> PositionsFromLastToFirst(std::vector<int> positions);

// Clears every position's selection flag and sets it for each of the positions.
void MarkSelectedPositions(CProjectData& project, const std::vector<int>& positions);

// Sets the selection flag of the positions of the rows in the span to the value; empty rows have none.
void MarkPositionsOfRows(CProjectData& project, const std::vector<int>& rowPositions, RowSpan rows, int selected);

// The rows of every position whose selection flag is set, ascending, as spans of consecutive rows. Empty rows
// between two marked positions join their spans (they carry no selection of their own), so that however many
// rooms a project has, a run of marked positions is one span.
std::vector<RowSpan> RowSpansOfMarkedPositions(const std::vector<int>& rowPositions, const CProjectData& project);
