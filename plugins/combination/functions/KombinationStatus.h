#pragma once

namespace combination {

// The state bits of an evaluated combination.
namespace KombinationState {
inline constexpr int Incomplete = 0x1; // an empty gang or device slot, or no frame
inline constexpr int Error = 0x2;
inline constexpr int Changed = 0x4; // a property was newly set or could not be set
} // namespace KombinationState

// The position status of a combination or complete device: an error wins over anything incomplete or
// changed.
int PositionStatusOf(int stateBits);

} // namespace combination
