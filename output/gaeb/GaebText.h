#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A text split into its lines: every "#BR#" counts as a line break. An empty text gives one empty line, a
// text ending with a break no empty last line, two breaks in a row an empty line between them.
std::vector<std::string> SplitAtBreaks(std::string_view text);

// Cuts every line longer than width characters after its first width characters; the rest becomes the next
// line and is cut again in its turn. Lines are cut at the character count, not at words.
void WrapLines(std::vector<std::string>& lines, std::size_t width);
