#pragma once

#include "plugins/combination/pages/SegmentDrawing.h"

namespace platform {
class StringTable;
}

namespace combination {

class CKombination;

// The device dialog's small overview of the combination, in dialog units of the overview: the complete
// device as one box labelled "KG", or the inserts numbered, the one being edited outlined in cyan. Empty
// when the orientation is neither vertical nor horizontal (reported as an internal error).
std::vector<DrawnShape> DrawOverview(const CKombination& kombination, int currentSegment,
                                     const platform::StringTable& strings);

// The insert (1 to n) whose square holds the point; 0 for none.
int HitOverview(const CKombination& kombination, double x, double y);

// The size the overview may take: five squares in a row or a column.
DluRect OverviewArea();

} // namespace combination
