/*
 * Checks that PartPictureKeys gives each part's article number in the parts' own order.
 */
#include "plugins/combination/singlepart/PartRows.h"

#include <gtest/gtest.h>

namespace {

using namespace combination;

// Builds a part whose article number is the only field set.
UnitData Part(const char* number)
{
    UnitData part;
    part.ArticleNr = number;
    return part;
}

TEST(PartRowsTest, ThePicturesOfThePartsAreKeyedByTheirArticleNumbers)
{
    const UnitDataArray parts{Part("E-101"), Part("BF-1"), Part("R-1")};
    EXPECT_EQ(PartPictureKeys(parts), (std::vector<std::string>{"E-101", "BF-1", "R-1"}));
}

} // namespace
