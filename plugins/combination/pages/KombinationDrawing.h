#pragma once

#include "plugins/combination/pages/SegmentDrawing.h"

namespace platform {
class StringTable;
}

namespace combination {

class CKombination;

// The combination page's drawing of its combination, in the page's dialog units: the frame (when there is
// one) behind the inserts, or the complete device; each segment in the colour of its status with its number.
struct KombinationDrawing {
    std::vector<DrawnShape> Shapes;
    // Where the hint goes: its left edge on the first segment's right edge, its middle on that segment's.
    int HintLeft = 0;
    int HintCentreY = 0;
};

// False, after an internal-error report, for an orientation that is neither vertical nor horizontal.
bool DrawKombination(const CKombination& kombination, const platform::StringTable& strings,
                     KombinationDrawing& drawing);

// What a click at a point of the page hits: the device's or an insert's segment index (0: nothing; the
// frame is not clickable), and whether that insert is covered by a device to its left.
struct SegmentHit {
    int Segment = 0;
    bool Covered = false;
};
SegmentHit HitKombination(const CKombination& kombination, double x, double y);

// The part of the page the drawing may cover, to be repainted after a change.
DluRect KombinationDrawingArea();

} // namespace combination
