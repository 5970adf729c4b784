#include "plugins/combination/settingspage/CatalogVersion.h"

#include "plugins/combination/catalog/CatalogRecords.h"

#include <cstdio>

namespace combination {

std::string CatalogVersionText(const CatalogHeader& header)
{
    // Integers only: the C library's formatting does not depend on the locale here.
    char text[128];
    std::snprintf(text, sizeof text, "%d.%d.%d, %.2d.%.2d.%d %.2d:%.2d:%.2d", header.VersionFirst,
                  header.VersionSecond, header.VersionThird, header.Day, header.Month, header.Year,
                  header.Seconds / 3600, header.Seconds % 3600 / 60, header.Seconds % 60);
    return text;
}

} // namespace combination
