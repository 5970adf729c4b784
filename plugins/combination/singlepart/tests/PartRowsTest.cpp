#include "plugins/combination/singlepart/PartRows.h"

#include <gtest/gtest.h>

namespace {

using namespace combination;

UnitData Part(double amount, const char* number, const char* description, const char* group, double price)
{
    UnitData part;
    part.Amount = amount;
    part.Producer = "Orvex";
    part.ArticleNr = number;
    part.Description = description;
    part.DiscountGroup = group;
    part.ListPrice = price;
    return part;
}

TEST(PartRowsTest, OneRowPerPartForOnePieceWithTheListPriceWhenPricesAreShown)
{
    const UnitDataArray parts{Part(1, "E-101", "Wechsel-Einsatz", "10", 7.9), Part(3, "BF-1", "Feld", "12", 1.855),
                              Part(2.5, "R-1", "Rahmen", "", 0)};
    EXPECT_EQ(BuildPartRows(parts, 4), (std::vector<PartRow>{{"1", "E-101", "Wechsel-Einsatz", "Orvex 10", "7.90"},
                                                             {"3", "BF-1", "Feld", "Orvex 12", "1.85"},
                                                             {"3", "R-1", "Rahmen", "Orvex ", "0.00"}}));
    EXPECT_EQ(BuildPartRows(parts, 0)[0][4], "");
    EXPECT_EQ(PartPictureKeys(parts), (std::vector<std::string>{"E-101", "BF-1", "R-1"}));
}

} // namespace
