#pragma once

#include "core/dialogs/ListColumns.h"
#include "core/position/PartRowTexts.h"

#include <vector>

// The columns of the project's parts list: "Anzahl", "Art-Nr.", "Beschreibung", "RG", "Einzelpreis".
const std::vector<ListColumn>& PartsListColumns();

namespace PartsListColumn {
inline constexpr int Amount = 0;
inline constexpr int Description = 2;
inline constexpr int Group = 3; // manufacturer and discount group
inline constexpr int Price = 4;
} // namespace PartsListColumn

