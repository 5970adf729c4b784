/*
 * Turns a position's raw fields into the texts and numbers that its list, print and export rows
 * carry. It reduces the status to one value, joins the description lines, picks the unit text and
 * splits the outline numbers into levels and the row's own number. Each function works only on its
 * arguments and shares no state with the others.
 */
#include "core/printdata/PositionTexts.h"

#include "core/position/PositionCodes.h"
#include "core/settings/ProgramSettings.h"

#include <algorithm>

int StatusClass(int status)
{
    // The checks run from worst to best. A status of 6 (error and incomplete bits) gives 2, and 5
    // (incomplete and correct) gives 4.
    if (status & PositionStatus::Error)
        return PositionStatus::Error;
    if (status & PositionStatus::Incomplete)
        return PositionStatus::Incomplete;
    if (status & PositionStatus::Correct)
        return PositionStatus::Correct;
    return PositionStatus::None;
}

std::string DescriptionText(const DescriptionLineArray& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DescriptionLine& line = lines[i];
        // The separator goes before every line but the first, so one line has no marker and an
        // empty list gives an empty string.
        if (i > 0)
            text += "#BR#";
        text += line.Text;
        if (line.Detail1.empty() && line.Detail2.empty())
            continue;
        text += " (";
        text += line.Detail1;
        // The bar only stands between two present details, so a lone detail stands in the brackets
        // by itself.
        if (!line.Detail1.empty() && !line.Detail2.empty())
            text += '|';
        text += line.Detail2;
        text += ')';
    }
    return text;
}

std::string UnitTextOf(int flags, int unitType, const std::string& unitText)
{
    if (flags & PositionFlags::UnitAsText)
        return unitText;
    std::string name;
    CProgramSettings::GetUnitName(unitType, name);
    return name;
}

ExportNumbers SplitExportNumbers(const std::vector<std::uint32_t>& levelNumbers, bool isTitle)
{
    ExportNumbers numbers;
    std::size_t levelCount = levelNumbers.size();
    // A title keeps every number as a level. Other rows give up their last number as the position
    // number, so {2, 1, 3} gives levels 2, 1 and number 3.
    if (!isTitle && levelCount > 0) {
        --levelCount;
        numbers.PositionNumber = static_cast<int>(levelNumbers[levelCount]);
    }
    // Any levels past the fourth are dropped.
    for (std::size_t i = 0; i < std::min(levelCount, numbers.LevelNumbers.size()); ++i)
        numbers.LevelNumbers[i] = static_cast<int>(levelNumbers[i]);
    return numbers;
}
