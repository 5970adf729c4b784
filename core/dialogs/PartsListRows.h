#pragma once

#include "core/dialogs/ListColumns.h"
#include "core/position/UnitData.h"

#include <array>
#include <string>
#include <vector>

// The columns of the project's parts list: "Anzahl", "Art-Nr.", "Beschreibung", "RG", "Einzelpreis".
const std::vector<ListColumn>& PartsListColumns();

namespace PartsListColumn {
inline constexpr int Amount = 0;
inline constexpr int Description = 2;
inline constexpr int Group = 3; // manufacturer and discount group
inline constexpr int Price = 4;
} // namespace PartsListColumn

using PartsListRow = std::array<std::string, 5>;

// One row per part: the amount with the part's decimals, article number, description, manufacturer and
// discount group, and the price held in ListPrice (empty when prices are hidden).
std::vector<PartsListRow> MakePartsListRows(const UnitDataArray& parts, bool hidePrices);
