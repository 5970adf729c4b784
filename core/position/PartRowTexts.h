#pragma once

#include "core/position/UnitData.h"

#include <array>
#include <string>
#include <vector>

// The texts of a list of single parts, one row a part: the amount with the part's decimals, article number,
// description, manufacturer and discount group, and the list price (empty when prices are hidden). The
// project's parts list and a combination's list of single parts show the same rows.
using PartsListRow = std::array<std::string, 5>;
std::vector<PartsListRow> MakePartsListRows(const UnitDataArray& parts, bool hidePrices);
