#pragma once

#include "core/position/UnitData.h"

namespace combination {

// Merges equal single parts in place: each later part that equals an earlier one in every field (texts
// compared exactly) adds its amount to the earlier one and leaves the list. Parts whose amount is then exactly
// 0.0 leave it too, also those that had 0.0 to begin with; the others keep their order.
void MergeEqualUnits(UnitDataArray& units);

} // namespace combination
