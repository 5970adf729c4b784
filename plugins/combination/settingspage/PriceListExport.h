#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace combination {

class CFileHersteller;

// The catalogue's internal price list in the form of an external price list, so that it can be edited and
// used as one: the line "#UnitNr;ListPrice100", then "number;price in cents" per article in table order,
// every line ending in CR LF.
std::string InternalPriceListText(const std::vector<std::pair<std::string, std::uint32_t>>& articles);

// Writes the catalogue's own list prices (never the external ones) into a file, whole or not at all.
bool ExportInternalPriceList(const CFileHersteller& catalog, const std::filesystem::path& file);

} // namespace combination
