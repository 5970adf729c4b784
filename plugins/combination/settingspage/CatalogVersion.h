#pragma once

#include <string>

namespace combination {

struct CatalogHeader;

// The catalogue's version and date as the settings page shows them: "a.b.c, DD.MM.YYYY hh:mm:ss", the time
// worked out from the stored seconds of the day.
std::string CatalogVersionText(const CatalogHeader& header);

} // namespace combination
