#pragma once

#include "demo/catalog/CatalogDescription.h"

#include <string>

namespace democatalog {

// The bytes of products.dat for a description: header, the tables one after another, then the strings,
// lists, variant records and JPEG pictures they refer to. Throws std::runtime_error for a reference to an
// article, device, property, variant, device set or colour that the description lacks.
std::string WriteProductsDat(const Description& description);

// The EAN of the article at an index when the description gives none: 4099999, the index + 1 in five
// digits and the check digit.
std::string MadeUpEan(std::size_t index);

} // namespace democatalog
