#pragma once

#include "core/position/UnitData.h"

#include <array>
#include <string>
#include <vector>

namespace combination {

// The rows of the dialog "Einzelteile" that lists a combination's single parts for one piece: "Anzahl",
// "Art-Nr", "Beschreibung", "RG" (maker and discount group), "E-Preis" (the list price, unless the document
// shows no prices).
using PartRow = std::array<std::string, 5>;
std::vector<PartRow> BuildPartRows(const UnitDataArray& parts, int priceMode);

// The article numbers of the parts, the keys of their pictures.
std::vector<std::string> PartPictureKeys(const UnitDataArray& parts);

} // namespace combination
