#pragma once

namespace combination {

// How a combination is mounted: the orientation values of the combination model, the catalogue's variant
// flags and the settings.
namespace Orientation {
inline constexpr int Vertical = 0x40000000;
inline constexpr int Horizontal = static_cast<int>(0x80000000u);
} // namespace Orientation

} // namespace combination
