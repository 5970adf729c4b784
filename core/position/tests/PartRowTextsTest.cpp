/*
 * Checks MakePartsListRows. Each part gives one row of five columns: the amount with its
 * AmountDecimals, the article number, the description, producer and discount group joined by a
 * space, and the list price with two decimals. When prices are hidden the price column is left
 * empty.
 */
#include "core/position/PartRowTexts.h"

#include <gtest/gtest.h>

namespace {

UnitData Part(double amount, int decimals, double price)
{
    UnitData part;
    part.Amount = amount;
    part.AmountDecimals = decimals;
    part.Producer = "Havek";
    part.DiscountGroup = "12";
    part.ArticleNr = "HVK001";
    part.Description = "Steckdose";
    part.ListPrice = price;
    return part;
}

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

TEST(PartsListRows, OneRowPerPart)
{
    // 3.456 shows as "3.46". Amount 5 with 0 decimals shows as "5", and 2.5 with 2 decimals as
    // "2.50".
    const auto rows = MakePartsListRows({Part(5, 0, 3.456), Part(2.5, 2, 10)}, false);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ((PartsListRow{"5", "HVK001", "Steckdose", "Havek 12", "3.46"}), rows[0]);
    EXPECT_EQ((PartsListRow{"2.50", "HVK001", "Steckdose", "Havek 12", "10.00"}), rows[1]);
}

TEST(PartsListRows, HiddenPricesLeaveThePriceColumnEmpty)
{
    const auto rows = MakePartsListRows({Part(1, 0, 3.5)}, true);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ("", rows[0][4]);
    EXPECT_EQ("1", rows[0][0]);
}

// A combination's parts carry no amount decimals: the amount is rounded to a whole number.
TEST(PartsListRows, OneRowPerPartOfACombinationPieceWithTheListPriceWhenPricesAreShown)
{
    // This overload leaves AmountDecimals at 0, so the amount 2.5 shows as "3".
    const UnitDataArray parts{Part(1, "E-101", "Wechsel-Einsatz", "10", 7.9), Part(3, "BF-1", "Feld", "12", 1.855),
                              Part(2.5, "R-1", "Rahmen", "", 0)};
    // An empty group still gets the separating space, giving "Orvex ".
    EXPECT_EQ(MakePartsListRows(parts, false), (std::vector<PartsListRow>{{"1", "E-101", "Wechsel-Einsatz", "Orvex 10", "7.90"},
                                                              {"3", "BF-1", "Feld", "Orvex 12", "1.85"},
                                                              {"3", "R-1", "Rahmen", "Orvex ", "0.00"}}));
    // With the second argument true, the price column of the same parts is empty.
    EXPECT_EQ(MakePartsListRows(parts, true)[0][4], "");
}

} // namespace
