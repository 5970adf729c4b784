#pragma once

#include <span>
#include <string_view>

// A template row key and the name under which the designer offers it.
struct RowTypeEntry {
    std::string_view name; // ASCII
    int PlugInTyp;
    int PlugInPositionID;
};

// The fourteen row keys in the designer's order: column header, general row, the position kinds and the
// closing rows.
std::span<const RowTypeEntry> RowTypeEntries();
