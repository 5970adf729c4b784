#pragma once

#include "plugins/combination/pricelist/ExternalPriceList.h"

class CUserSettings;

// The prices that replace the catalogue's list prices, one per catalogue article: empty when the settings do
// not ask for the external list, or when it cannot be read (message 4053). Articles that the list lacks keep
// their catalogue price and are counted in message 4054.
std::vector<std::uint32_t> LoadExternalPriceList(const CUserSettings& settings,
                                                 const std::vector<CatalogArticlePrice>& articles);
