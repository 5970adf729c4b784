#pragma once

#include "core/stream/ByteReader.h"

#include <cstdint>
#include <vector>

class CMemStream;

namespace combination {

// The stored part of one slot of a combination: the frame slot, an insert or a complete device.
struct SegmentData {
    std::int32_t DeviceId = 0;             // 0 empty; in the frame slot 0 means without frame
    std::int32_t ExtrasMask = 0;           // the ticked extras; selects the device's variant
    std::vector<std::int32_t> Properties; // the property ids the user chose
};

// KombinationData, the private data of combinations (kind 1) and complete devices (kind 2):
//   int32 version 1, int8 kind, int8 orientation (1 not vertical), int32 insert programme,
//   int32 frame programme, int8 gangs n, then for the frame slot and segments 1 to n:
//   int32 device id, int32 extras mask, int8 count k, k x int32 property ids.
// The combination model, the legacy project conversion and the room-plan import write it; this is the one
// place of its byte form.
struct KombinationData {
    int Kind = 0;
    bool Horizontal = false;
    std::int32_t InsertProgramme = 0;
    std::int32_t FrameProgramme = 0;
    std::vector<SegmentData> Segments; // the frame slot, then gangs 1 to n: n + 1 entries
};

inline constexpr int MaxKombinationGangs = 5;

// Whether the segments of a kind hold a gang count: 1 to 5 for a combination, 1 for a complete device.
bool KombinationGangsFit(int kind, int gangs);

// Empties the stream and writes the data; false when the kind is unknown, the segments are not one per gang
// plus the frame slot for a count the kind holds, or a segment holds more properties than one byte counts.
bool WriteKombinationData(CMemStream& stream, const KombinationData& data);
// Reads from the first byte. False for another version or kind, a gang count that the kind's segments cannot
// hold, or bytes that end early; the data is then left as it was.
bool ReadKombinationData(CByteReader bytes, KombinationData& data);

} // namespace combination
