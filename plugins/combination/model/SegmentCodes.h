#pragma once

#include <cstdint>

namespace combination {

// The status of a segment after an evaluation.
namespace SegmentStatus {
inline constexpr int Empty = 0;
inline constexpr int Ok = 1;
inline constexpr int Covered = 2; // taken by a device of several gangs to its left ("belegt")
inline constexpr int Error = 3;
} // namespace SegmentStatus

// Why a segment is as it is.
namespace SegmentReason {
inline constexpr int None = 0;
inline constexpr int PropertiesChanged = 1; // a chosen property could not be set, or one was set unasked
inline constexpr int NotEnoughGangs = 2;    // the device spans more gangs than are free
inline constexpr int NotInProgramme = 3;
inline constexpr int NoVariant = 4; // none for the orientation and the ticked extras
} // namespace SegmentReason

// Slots of a combination's segments: the frame, then one per gang; a complete device sits in the first gang.
namespace SegmentSlot {
inline constexpr int Frame = 0;
inline constexpr int Device = 1;
} // namespace SegmentSlot

// Device ids by kind, and the frame codes with a meaning of their own.
namespace DeviceIds {
inline constexpr std::int32_t FirstCompleteDevice = 50000; // inserts lie below
inline constexpr std::int32_t LastCompleteDevice = 99999;
inline constexpr std::int32_t FrameBase = 10000000; // + gangs + addends: the frame that fits
// In the frame slot: the device brings its own frame.
inline constexpr std::int32_t IntegratedFrame = 20009999;
// A frame that, unless it spans several gangs itself, fits a single gang only.
inline constexpr std::int32_t SingleGangFrame = 20000003;
} // namespace DeviceIds

} // namespace combination
