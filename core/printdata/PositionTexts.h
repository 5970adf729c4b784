#pragma once

#include "core/position/UnitData.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The position's status reduced to the worst of its bits: 2 error, else 4 incomplete, else 1 ok, else 0.
int StatusClass(int status);

// The description lines joined by "#BR#", each as "Text (Detail1|Detail2)", "Text (Detail1)", "Text (Detail2)"
// or "Text" alone, as its details are present.
std::string DescriptionText(const DescriptionLineArray& lines);

// A position's or part's unit: its text under PositionFlags::UnitAsText, else the name of its unit code.
std::string UnitTextOf(int flags, int unitType, const std::string& unitText);

// The outline numbers of an export row, taken from the numbers of a row's open levels.
struct ExportNumbers {
    std::array<int, 4> LevelNumbers{};
    int PositionNumber = 0;
};
// Every number is a level for a title; for other rows the last one is the row's number within its level.
ExportNumbers SplitExportNumbers(const std::vector<std::uint32_t>& levelNumbers, bool isTitle);
