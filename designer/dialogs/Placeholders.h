#pragma once

#include <span>
#include <string>
#include <string_view>

// A line of the placeholder picker: the placeholder it inserts (none for headings and empty lines) and the
// text it shows (UTF-8).
struct PlaceholderEntry {
    std::string_view placeholder;
    std::string_view text;
};

// The picker's 56 lines in their order.
std::span<const PlaceholderEntry> PlaceholderEntries();

// The picker's answer appended at the end of a text; nothing for a line without a placeholder.
void AppendPlaceholder(std::string& text, std::string_view placeholder);
