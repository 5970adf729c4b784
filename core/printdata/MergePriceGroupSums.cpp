/*
 * Merges price group rows with the same producer and group, ignoring case. It then picks the gross
 * or net sum for display and sorts the rows by group. The merged, sorted rows replace the caller's
 * vector.
 */
#include "core/printdata/MergePriceGroupSums.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <utility>

namespace {
// The first row of a pair keeps its spellings and other fields; later rows add only their net and
// gross sums.
std::vector<PriceGroupSum> MergeEqualPairs(const std::vector<PriceGroupSum>& sums)
{
    std::vector<PriceGroupSum> merged;
    for (const PriceGroupSum& sum : sums) {
        auto same = std::find_if(merged.begin(), merged.end(), [&sum](const PriceGroupSum& row) {
            return platform::EqualsNoCase(row.Producer, sum.Producer) &&
                   platform::EqualsNoCase(row.PriceGroup, sum.PriceGroup);
        });
        if (same == merged.end()) {
            merged.push_back(sum);
        } else {
            same->NetSum += sum.NetSum;
            same->GrossSum += sum.GrossSum;
        }
    }
    return merged;
}

// Not a stable sort: rows of equal groups keep the order that their exchanges with other rows leave.
void ExchangeSortByPriceGroup(std::vector<PriceGroupSum>& sums)
{
    for (std::size_t i = 0; i < sums.size(); ++i) {
        for (std::size_t j = i + 1; j < sums.size(); ++j) {
            // Rows compare only by group, so rows of equal groups with different producers never
            // swap with each other. They can still end up reordered: B1, B2, A becomes A, B2, B1.
            if (platform::CompareNoCase(sums[i].PriceGroup, sums[j].PriceGroup) > 0)
                std::swap(sums[i], sums[j]);
        }
    }
}
} // namespace

void MergePriceGroupSums(std::vector<PriceGroupSum>& sums, bool vat)
{
    std::vector<PriceGroupSum> merged = MergeEqualPairs(sums);
    for (PriceGroupSum& sum : merged)
        sum.ShownSum = vat ? sum.GrossSum : sum.NetSum;
    ExchangeSortByPriceGroup(merged);
    // The result may have fewer rows than the input.
    sums = std::move(merged);
}
