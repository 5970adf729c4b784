#pragma once

#include "plugins/combination/pricelist/ExternalPriceList.h"

namespace platform {
class StringTable;
}

namespace combination {

// The prices from the external price list at the path (a Windows-1252 text; the file is found ignoring case
// when the exact name is missing) that replace the catalogue's list prices, one per catalogue article. Empty
// when the list cannot be read (message 4053). Articles that the list lacks keep their catalogue price and
// are counted in message 4054.
std::vector<std::uint32_t> ReadExternalPrices(const std::string& path, const platform::StringTable& strings,
                                              const CatalogArticlePrices& articles);

} // namespace combination
