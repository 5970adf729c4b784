#pragma once

#include <array>
#include <string>
#include <vector>

namespace platform {
class StringTable;
}

namespace combination {

class CFileHersteller;
class CKombination;

// The rows of the dialog "Preis für einige Schalterprogramme und Farben": the combination priced in every
// programme pair of the catalogue, in table order, with the columns "Programm", "Einsatz-Farbe",
// "Rahmen-Farbe" and "Preis". The price is "Nicht möglich" where the combination has errors in the pair, and
// empty while the document shows no prices. A programme name, and then a colour, equal to the row above
// (within the same programme) is left out so that the list reads in groups.
using PriceRow = std::array<std::string, 4>;
std::vector<PriceRow> BuildPriceRows(CKombination& kombination, const CFileHersteller& catalog,
                                     const platform::StringTable& strings, int priceMode);

} // namespace combination
