#include "core/dialogs/DiscountTable.h"

#include "core/strings/MainStrings.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <utility>

namespace {

// Swaps every later entry that sorts below the one now at each position into that position. Not stable:
// the display order depends on it, so it stays the exchange it always was.
template <typename Key>
void ExchangeSort(std::vector<DiscountEntry>& entries, Key key)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (key(entries[j]) < key(entries[i]))
                std::swap(entries[i], entries[j]);
        }
    }
}

std::string FactorText(double factor, int basis)
{
    return platform::FormatFixed(factor, 2) + " x " + BasisName(basis);
}

} // namespace

const std::vector<ListColumn>& DiscountListColumns()
{
    static const std::vector<ListColumn> columns{{4008, "", true}, {4009},      {4010},
                                                 {4011, " 1"},     {4011, " 2"}, {4011, " 3"}};
    return columns;
}

void SortDiscountEntries(std::vector<DiscountEntry>& entries)
{
    // std::string compares its bytes as unsigned, like strcmp.
    ExchangeSort(entries, [](const DiscountEntry& entry) -> const std::string& { return entry.DiscountGroup; });
    ExchangeSort(entries, [](const DiscountEntry& entry) -> const std::string& { return entry.Producer; });
    const auto groupZero = std::find_if(entries.begin(), entries.end(), [](const DiscountEntry& entry) {
        return platform::ParseInt(entry.DiscountGroup) == 0;
    });
    if (groupZero != entries.end())
        std::rotate(groupZero, groupZero + 1, entries.end());
}

DiscountRow DiscountRowTexts(const DiscountEntry& entry)
{
    return {entry.Producer,
            entry.DiscountGroup,
            FactorText(entry.EK, entry.EKBasis),
            FactorText(entry.VK1, entry.VK1Basis),
            FactorText(entry.VK2, entry.VK2Basis),
            FactorText(entry.VK3, entry.VK3Basis)};
}

std::string BasisName(int basis)
{
    switch (basis) {
    case 1:
        return LoadMainString(4012);
    case 2:
        return LoadMainString(4010);
    case 4:
        return LoadMainString(4011);
    default:
        return {};
    }
}
