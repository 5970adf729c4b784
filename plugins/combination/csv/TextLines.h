#pragma once

#include <string_view>
#include <vector>

namespace combination {

// The lines of a text file read as text: cut at each line feed, a carriage return before it removed. A last
// line without a line feed counts; an empty text has no lines.
std::vector<std::string_view> TextLines(std::string_view text);

} // namespace combination
