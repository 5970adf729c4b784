/*
 * Sums the amounts of equal single parts into the first of them, then drops every part left at
 * amount 0.0. The double loop compares each pair once. A merged part is set to 0.0 so that the
 * final erase removes it, which is also why parts whose amounts cancel out vanish. When a zeroed
 * part is later compared as the earlier one, it only adds 0.0.
 */
#include "plugins/combination/functions/MergeEqualUnits.h"

#include <algorithm>

namespace combination {

namespace {

bool AreEqualParts(const UnitData& a, const UnitData& b)
{
    // Amount, AmountDecimals and ExtraValue are not compared, so parts differing only there merge.
    return a.ArticleNr == b.ArticleNr && a.DiscountGroup == b.DiscountGroup && a.UnitType == b.UnitType &&
           a.Flags == b.Flags && a.ListPrice == b.ListPrice && a.Description == b.Description && a.EAN == b.EAN &&
           a.UnitText == b.UnitText && a.Producer == b.Producer;
}

} // namespace

void MergeEqualUnits(UnitDataArray& units)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        for (std::size_t j = i + 1; j < units.size(); ++j) {
            if (AreEqualParts(units[i], units[j])) {
                units[i].Amount += units[j].Amount;
                units[j].Amount = 0.0;
            }
        }
    }
    std::erase_if(units, [](const UnitData& unit) { return unit.Amount == 0.0; });
}

} // namespace combination
