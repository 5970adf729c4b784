#include "core/dialogs/ListColumns.h"

#include "core/strings/MainStrings.h"

std::string ColumnTitle(const ListColumn& column)
{
    return LoadMainString(column.TitleId) + column.TitleSuffix;
}

std::vector<int> ColumnPixelWidths(const std::vector<int>& percentages, int clientWidth)
{
    std::vector<int> widths;
    widths.reserve(percentages.size());
    for (const int percentage : percentages)
        widths.push_back(static_cast<int>(percentage * (clientWidth * 0.01)));
    return widths;
}
