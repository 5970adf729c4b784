#pragma once

#include "core/position/UnitData.h"

// Merges equal parts in place: a later part equal to an earlier one adds its amount to it, and every part
// whose amount is then exactly 0 is removed (also one that had amount 0 from the start). Parts are equal
// when manufacturer, article number, description, discount group (byte for byte) and list price (exactly)
// are, and with compareSources also their source position numbers.
void AddSameUnits(UnitDataArray& parts, bool compareSources);
