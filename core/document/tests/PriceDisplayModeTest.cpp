/*
 * Tests of the price display mode helpers: the next mode of the simple switch, and the mode built
 * from the dialog's price choice and VAT flag.
 */
#include "core/document/PriceDisplayMode.h"

#include <gtest/gtest.h>

TEST(PriceDisplayModeTest, SimpleSwitchStepsThroughThePricesKeepingVat)
{
    const std::pair<int, int> steps[] = {
        {10, 12}, {12, 9}, {9, 0}, {0, 2}, // purchase, selling, list, none, purchase; VAT lost at "none"
        {2, 4},   {4, 1},  {1, 0}, {8, 10}, {3, 4}, {6, 4}, {5, 1}, // 2 decides before 4, 4 before 1
    };
    // Each pair is a mode and the mode that one press of the simple switch leads to.
    for (auto [mode, next] : steps)
        EXPECT_EQ(PriceDisplayMode::NextSimpleMode(mode), next) << mode;
}

TEST(PriceDisplayModeTest, DialogAnswerAddsVatUnlessNoPrice)
{
    EXPECT_EQ(PriceDisplayMode::FromDialog(1, true), 9);
    EXPECT_EQ(PriceDisplayMode::FromDialog(2, false), 2);
    EXPECT_EQ(PriceDisplayMode::FromDialog(4, true), 12);
    EXPECT_EQ(PriceDisplayMode::FromDialog(0, true), 0);
}
