/*
 * Checks the version text for several headers. The last case passes 90000 seconds: the hour
 * division gives 25 rather than wrapping, and a one-digit year prints unpadded because it uses
 * plain %d.
 */
#include "plugins/combination/catalog/CatalogRecords.h"
#include "plugins/combination/settingspage/CatalogVersion.h"

#include <gtest/gtest.h>

namespace {

using namespace combination;

TEST(CatalogVersionTest, VersionDateAndTimeOfTheStoredSeconds)
{
    struct Case {
        CatalogHeader header;
        const char* text;
    };
    const Case cases[] = {
        {{3, 1, 4, 15, 3, 2024, 30605}, "3.1.4, 15.03.2024 08:30:05"},
        {{1, 0, 0, 1, 1, 2024, 0}, "1.0.0, 01.01.2024 00:00:00"},
        {{10, 20, 30, 31, 12, 1999, 86399}, "10.20.30, 31.12.1999 23:59:59"},
        {{1, 2, 3, 4, 5, 6, 90000}, "1.2.3, 04.05.6 25:00:00"}, // the seconds are not checked
    };
    for (const Case& c : cases)
        EXPECT_EQ(CatalogVersionText(c.header), c.text);
}

} // namespace
