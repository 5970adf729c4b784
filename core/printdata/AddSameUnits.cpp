/*
 * Merges duplicate parts in one pairwise pass: each part adds the amounts of all later equal parts
 * and zeroes them, then every zero-amount part is erased. Merged parts keep the position of their
 * earliest occurrence.
 */
#include "core/printdata/AddSameUnits.h"

#include <algorithm>

namespace {
bool AreSameUnits(const UnitData& a, const UnitData& b, bool compareSources)
{
    return a.ArticleNr == b.ArticleNr && a.DiscountGroup == b.DiscountGroup && a.Description == b.Description &&
           a.Producer == b.Producer && a.ListPrice == b.ListPrice &&
           (!compareSources || a.SourcePosNr == b.SourcePosNr);
}
} // namespace

void AddSameUnits(UnitDataArray& parts, bool compareSources)
{
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            if (AreSameUnits(parts[i], parts[j], compareSources)) {
                parts[i].Amount += parts[j].Amount;
                // Any later part equal to this one was also equal to part i, so it is already zero
                // and this part stays 0.
                parts[j].Amount = 0.0;
            }
        }
    }
    // Amounts that cancel are removed too: parts with 2 and -2 leave 0 on the earlier one, and
    // both are erased.
    std::erase_if(parts, [](const UnitData& part) { return part.Amount == 0.0; });
}
