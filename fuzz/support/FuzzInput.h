#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The separator between the parts of an input that feeds several readers at once.
inline constexpr std::string_view kInputSeparator = "\n--8<--\n";

// The input cut at its first count - 1 separators; missing parts are empty.
std::vector<std::string_view> SplitInput(const std::uint8_t* data, std::size_t size, std::size_t count);

// Stops the run when an invariant of the code under search does not hold: the fuzzer keeps the input.
void Require(bool condition, const char* what);
