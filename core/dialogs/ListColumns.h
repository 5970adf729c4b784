#pragma once

#include <string>

// One column of a dialog's list: its title (a text of the main program's string table followed by a suffix)
// and its alignment.
struct ListColumn {
    int TitleId = 0;
    const char* TitleSuffix = "";
    bool RightAligned = false;
};

// The column's title, Windows-1252.
std::string ColumnTitle(const ListColumn& column);
