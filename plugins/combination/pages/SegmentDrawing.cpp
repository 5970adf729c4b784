/*
 * Maps a segment's status to the shape and fill it is drawn with. Only an ok segment looks at its
 * reason, and it turns yellow when its properties changed.
 */
#include "plugins/combination/pages/SegmentDrawing.h"

#include "plugins/combination/model/Segment.h"
#include "plugins/combination/model/SegmentCodes.h"

namespace combination {

SegmentLook LookOfSegment(const CSegment& segment)
{
    switch (segment.Status) {
    case SegmentStatus::Ok:
        return {false, segment.Reason == SegmentReason::PropertiesChanged ? DrawingColour::Changed : DrawingColour::Ok};
    case SegmentStatus::Covered:
        return {false, DrawingColour::Covered};
    case SegmentStatus::Error:
        return {false, DrawingColour::Error};
    // Any status not listed above, an empty segment among them, is drawn as a black ellipse.
    default:
        return {true, DrawingColour::Black};
    }
}

} // namespace combination
