#pragma once

#include "core/dialogs/ListColumns.h"
#include "core/prices/DiscountSettings.h"

#include <array>
#include <string>
#include <vector>

// The columns of the price dialog's discount-group list: "Hersteller", "RG", "Einkaufspreis",
// "Verkaufspreis 1" to "Verkaufspreis 3".
const std::vector<ListColumn>& DiscountListColumns();

// The order of the price dialog's list: sorted by discount group, then by manufacturer (both byte by byte,
// by exchange), and the first entry whose group has no number other than 0 (the free positions' "0", a
// group name) moved to the end.
void SortDiscountEntries(std::vector<DiscountEntry>& entries);

using DiscountRow = std::array<std::string, 6>;

// Manufacturer, group, then each factor as "<factor with 2 decimals> x <name of its basis>".
DiscountRow DiscountRowTexts(const DiscountEntry& entry);

// "Listenpreis" for basis 1, "Einkaufspreis" for 2, "Verkaufspreis" for 4, else empty.
std::string BasisName(int basis);
