/*
 * Tests MergeEqualUnits with parts built by Part, which fills every compared field. AmountsOf
 * reduces a result to its article numbers and amounts, in order.
 */
#include "plugins/combination/functions/MergeEqualUnits.h"

#include <gtest/gtest.h>

namespace {

using namespace combination;

UnitData Part(const std::string& articleNr, double amount)
{
    UnitData part;
    part.Amount = amount;
    part.Producer = "Orvex";
    part.ArticleNr = articleNr;
    part.Description = "Rahmen " + articleNr;
    part.EAN = "400" + articleNr;
    part.ExtraValue = 1;
    part.ListPrice = 4.5;
    part.DiscountGroup = "RG1";
    part.UnitType = 1;
    return part;
}

std::vector<std::pair<std::string, double>> AmountsOf(const UnitDataArray& units)
{
    std::vector<std::pair<std::string, double>> amounts;
    for (const UnitData& unit : units)
        amounts.emplace_back(unit.ArticleNr, unit.Amount);
    return amounts;
}

TEST(MergeEqualUnits, EqualPartsAddUpInTheFirstOnesPlace)
{
    // R1 collects 1.0 + 1.0 + 0.5 = 2.5 in the first place, and E1 keeps its place after it. E2,
    // at 0.0 from the start, leaves.
    UnitDataArray units{Part("R1", 1.0), Part("E1", 1.0), Part("R1", 1.0), Part("E2", 0.0), Part("R1", 0.5)};
    MergeEqualUnits(units);
    EXPECT_EQ(AmountsOf(units), (std::vector<std::pair<std::string, double>>{{"R1", 2.5}, {"E1", 1.0}}));
}

TEST(MergeEqualUnits, EveryComparedFieldKeepsPartsApart)
{
    using Change = void (*)(UnitData&);
    // Each change alters one compared field of the second part, some only by letter case or a
    // trailing space, so texts must match exactly.
    const Change changes[] = {
        [](UnitData& u) { u.ArticleNr = "r1"; },   [](UnitData& u) { u.DiscountGroup = "RG2"; },
        [](UnitData& u) { u.UnitType = 2; },       [](UnitData& u) { u.Flags = 0x10; },
        [](UnitData& u) { u.ListPrice = 4.51; },   [](UnitData& u) { u.Description += " "; },
        [](UnitData& u) { u.EAN = ""; },           [](UnitData& u) { u.UnitText = "Stk."; },
        [](UnitData& u) { u.Producer = "orvex"; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        UnitDataArray units{Part("R1", 1.0), Part("R1", 1.0)};
        changes[i](units[1]);
        MergeEqualUnits(units);
        EXPECT_EQ(units.size(), 2u) << i;
    }
    // Fields outside the comparison do not keep parts apart.
    UnitDataArray units{Part("R1", 1.0), Part("R1", 2.0)};
    // AmountDecimals and ExtraValue are not compared, so the two parts still merge to 1.0 + 2.0 =
    // 3.0.
    units[1].AmountDecimals = 2;
    units[1].ExtraValue = 9;
    MergeEqualUnits(units);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].Amount, 3.0);
}

TEST(MergeEqualUnits, PartsThatCancelOutLeave)
{
    // The amounts 1.0 and −1.0 sum to exactly 0.0, so R1 leaves the list altogether.
    UnitDataArray units{Part("R1", 1.0), Part("R1", -1.0), Part("E1", 1.0)};
    MergeEqualUnits(units);
    EXPECT_EQ(AmountsOf(units), (std::vector<std::pair<std::string, double>>{{"E1", 1.0}}));
}

} // namespace
