#pragma once

namespace freepos {

// Strings of the free-position plug-in's table.
namespace FreiePositionString {
inline constexpr int Producer = 4001;          // "FreiePosition": producer of the part and of the discount group
inline constexpr int ListPriceHint = 4002;     // beside the price when orderable
inline constexpr int CalculatedHint = 4003;    // under the price when orderable
inline constexpr int FixedPriceHint = 4004;    // beside the price otherwise
inline constexpr int NoCalculationHint = 4005; // under the price otherwise
} // namespace FreiePositionString

} // namespace freepos
