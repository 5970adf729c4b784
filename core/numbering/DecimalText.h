#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The value in decimal with at least the given number of digits (leading zeros).
std::string ZeroPaddedDecimal(std::uint64_t value, std::size_t minimumDigits);
