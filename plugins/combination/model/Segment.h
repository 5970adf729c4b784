#pragma once

#include "plugins/combination/data/KombinationData.h"

#include <cstdint>
#include <vector>

namespace combination {

// One slot of a combination: the frame slot, an insert or a complete device. The device (in the frame slot
// the frame id that the evaluation worked out), its ticked extras and its chosen properties are stored; the
// rest is what the last evaluation found.
class CSegment : public SegmentData {
public:
    int Status = 0; // SegmentStatus
    int Reason = 0; // SegmentReason
    // Offsets in the catalogue: description text records (each once), further text records (each once), and
    // one article record per piece.
    std::vector<std::int32_t> DescriptionTexts;
    std::vector<std::int32_t> FurtherTexts;
    std::vector<std::int32_t> Parts;
    int Span = 1; // gangs the device occupies
    std::int32_t FrameCode = 0;
    std::int32_t FrameAddend = 0;
    // Property record offsets: chosen and set, chosen but not settable, set without being chosen.
    std::vector<std::int32_t> SetProperties;
    std::vector<std::int32_t> UnsettableProperties;
    std::vector<std::int32_t> NewProperties;
    // The chosen index in the first and in the second property list; -1 none.
    int Choice1 = -1;
    int Choice2 = -1;

    // Empties the stored fields, then Reset.
    void Clear();
    // Every evaluation result back to its start.
    void Reset();
    void RaiseSpan(int gangs);
    // Takes everything but the reason and the two choices.
    void CopyFrom(const CSegment& other);
};

} // namespace combination
