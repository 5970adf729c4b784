#pragma once

#include <cstdint>
#include <optional>

// The RK value that holds the number exactly, or none; such numbers are written in RK or MULRK records,
// the others in NUMBER records.
//
// Only numbers of at most two decimals qualify: those with decimals are stored as their hundredfold with the
// divide-by-100 bit, whole numbers as themselves; the double stored must have its 34 low bits zero, since the
// RK value keeps only its upper 30 bits.
std::optional<std::uint32_t> RkValueOf(double value);
