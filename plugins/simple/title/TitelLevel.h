#pragma once

#include <string>
#include <string_view>

namespace title {

inline constexpr int kMinTitelLevel = 0;
inline constexpr int kMaxTitelLevel = 50;

// Reads the outline level typed into the title dialog as its data exchange does: an integer (blanks
// around it allowed) from 0 to 50. False with the framework's message to show otherwise.
bool ReadTitelLevel(std::string_view text, int& level, std::string& message);

} // namespace title
