#include "platform/ColumnWidths.h"

#include <algorithm>
#include <cstdint>

namespace platform {

std::vector<int> ColumnPixelWidths(const std::vector<int>& percentages, int clientWidth, PercentOfWidth rule)
{
    std::vector<int> widths;
    widths.reserve(percentages.size());
    for (const int stored : percentages) {
        // The shares come from a settings file that may hold anything: no column is narrower than nothing or
        // wider than the list, so the width stays within the int range.
        const int percentage = std::clamp(stored, 0, 100);
        widths.push_back(rule == PercentOfWidth::TimesHundredth
                             ? static_cast<int>(percentage * (clientWidth * 0.01))
                             : static_cast<int>(std::int64_t{percentage} * clientWidth / 100));
    }
    return widths;
}

std::vector<int> FitColumnWidths(std::vector<int> widths, const std::vector<int>& needed, std::size_t givingWay)
{
    int taken = 0;
    for (std::size_t i = 0; i < widths.size() && i < needed.size(); ++i) {
        if (i != givingWay && needed[i] > widths[i]) {
            taken += needed[i] - widths[i];
            widths[i] = needed[i];
        }
    }
    if (givingWay < widths.size())
        widths[givingWay] = std::max(widths[givingWay] - taken, 0);
    return widths;
}

} // namespace platform
