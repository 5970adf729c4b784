/*
 * Returns a segment to its start and copies one segment into another. The stored choice (device,
 * extras, properties) is kept apart from the evaluation results: Clear empties both, Reset only
 * the results.
 */
#include "plugins/combination/model/Segment.h"

#include "plugins/combination/model/SegmentCodes.h"

#include <algorithm>

namespace combination {

void CSegment::Clear()
{
    DeviceId = 0;
    ExtrasMask = 0;
    Properties.clear();
    Reset();
}

void CSegment::Reset()
{
    Status = SegmentStatus::Empty;
    Reason = SegmentReason::None;
    DescriptionTexts.clear();
    FurtherTexts.clear();
    Parts.clear();
    Span = 1;
    FrameCode = 0;
    FrameAddend = 0;
    SetProperties.clear();
    UnsettableProperties.clear();
    NewProperties.clear();
    Choice1 = -1;
    Choice2 = -1;
}

void CSegment::RaiseSpan(int gangs)
{
    // The span only grows, so across nested variants the widest wins.
    Span = std::max(Span, gangs);
}

void CSegment::CopyFrom(const CSegment& other)
{
    // The reason and both choices are saved and restored around the assignment, so they survive
    // the copy.
    const int reason = Reason, choice1 = Choice1, choice2 = Choice2;
    *this = other;
    Reason = reason;
    Choice1 = choice1;
    Choice2 = choice2;
}

} // namespace combination
