#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines of an export field: the text split at each "\n". A text without a break is one line (an empty
// text one empty line); a break at the very end adds no empty last line; two breaks in a row give an empty
// line between them.
std::vector<std::string> SplitExportLines(std::string_view text);
