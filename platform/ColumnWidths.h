#pragma once

#include "platform/Export.h"

#include <cstddef>
#include <vector>

// The widths of a list's columns, kept in the settings as shares in percent of the list's client width.
namespace platform {

// How a share becomes pixels, truncated either way: the main program multiplies the percentage by a hundredth
// of the width in floating point, so that 100 % of 29 pixels gives 28; the plug-ins divide the whole product
// by 100.
enum class PercentOfWidth { TimesHundredth, ProductByHundred };

// The pixel width of each column from its share in percent of the list's client width; a share below 0 counts
// as 0, one above 100 as 100.
PLATFORM_API std::vector<int> ColumnPixelWidths(const std::vector<int>& percentages, int clientWidth,
                                                PercentOfWidth rule = PercentOfWidth::TimesHundredth);

// Widens every column narrower than the width its content needs (needed, 0 for a column that may be cut) to
// that width, and takes the room from the column that gives way, which shrinks to no less than 0. Columns
// beyond needed keep their width.
PLATFORM_API std::vector<int> FitColumnWidths(std::vector<int> widths, const std::vector<int>& needed,
                                              std::size_t givingWay);

} // namespace platform
