#pragma once

#include "core/position/UnitData.h"

class CDiscountSettings;
class CProjectData;

// The single parts of the whole project for the parts list: every position's parts in list order, each
// part's amount multiplied by its position's, equal parts merged (without comparing their positions) and
// parts of amount 0 dropped, each priced under the price display mode into its ListPrice. False when a
// position's bytes cannot be read; parts then holds what was collected so far.
bool CollectProjectParts(const CProjectData& project, const CDiscountSettings& discounts, int priceDisplayMode,
                         UnitDataArray& parts);
