#include "core/dialogs/PartsListRows.h"

#include <gtest/gtest.h>

namespace {

UnitData Part(double amount, int decimals, double price)
{
    UnitData part;
    part.Amount = amount;
    part.AmountDecimals = decimals;
    part.Producer = "Hager";
    part.DiscountGroup = "12";
    part.ArticleNr = "WDE001";
    part.Description = "Steckdose";
    part.ListPrice = price;
    return part;
}

TEST(PartsListRows, OneRowPerPart)
{
    const auto rows = MakePartsListRows({Part(5, 0, 3.456), Part(2.5, 2, 10)}, false);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ((PartsListRow{"5", "WDE001", "Steckdose", "Hager 12", "3.46"}), rows[0]);
    EXPECT_EQ((PartsListRow{"2.50", "WDE001", "Steckdose", "Hager 12", "10.00"}), rows[1]);
}

TEST(PartsListRows, HiddenPricesLeaveThePriceColumnEmpty)
{
    const auto rows = MakePartsListRows({Part(1, 0, 3.5)}, true);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ("", rows[0][4]);
    EXPECT_EQ("1", rows[0][0]);
}

TEST(PartsListRows, Columns)
{
    const auto& columns = PartsListColumns();
    ASSERT_EQ(5u, columns.size());
    const char* titles[] = {"Anzahl", "Art-Nr.", "Beschreibung", "RG", "Einzelpreis"};
    const bool right[] = {true, false, false, false, true};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(titles[i], ColumnTitle(columns[i]));
        EXPECT_EQ(right[i], columns[i].RightAligned);
    }
}

} // namespace
