#pragma once

#include <string>
#include <vector>

// One column of a dialog's list: its title (a text of the main program's string table followed by a suffix)
// and its alignment.
struct ListColumn {
    int TitleId = 0;
    const char* TitleSuffix = "";
    bool RightAligned = false;
};

// The column's title, Windows-1252.
std::string ColumnTitle(const ListColumn& column);

// The pixel width of each column from its share in percent of the list's client width, truncated.
std::vector<int> ColumnPixelWidths(const std::vector<int>& percentages, int clientWidth);

// Widens every column narrower than the width its content needs (needed, 0 for a column that may be cut) to
// that width, and takes the room from the column that gives way, which shrinks to no less than 0. Columns
// beyond needed keep their width.
std::vector<int> FitColumnWidths(std::vector<int> widths, const std::vector<int>& needed, std::size_t givingWay);
