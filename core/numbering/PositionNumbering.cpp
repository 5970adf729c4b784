/*
 * Applies one position's flags to the outline counter in the order the numbering walk needs. Also
 * compares two positions on just the data that decides their numbers.
 */
#include "core/numbering/PositionNumbering.h"

#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"

bool NumberPosition(COutlineCounter& counter, const PositionCommon& common, std::string& text,
                    std::vector<std::uint32_t>* numbers)
{
    const bool isTitle = (common.Flags & PositionFlags::Title) != 0;
    const bool isTitleSum = !isTitle && (common.Flags & PositionFlags::TitleSum) != 0;
    const bool numbered = (common.Flags & PositionFlags::NoNumber) == 0;

    // The depth is set before numbering, so that the title takes its number on the level it names.
    if (isTitle && common.UnitType != 0)
        counter.SetDepth(common.UnitType);
    text.clear();
    if (numbered)
        counter.NextNumber(text, nullptr, numbers, common.ManualNrFlag != 0, common.ManualNr);
    // The level opens only after the title is numbered, so the title keeps its own level and the
    // positions that follow count one level deeper.
    if (isTitle)
        counter.OpenLevel();
    else if (isTitleSum)
        counter.CloseLevel();
    return numbered;
}

bool NumbersAlike(const PositionCommon& a, const PositionCommon& b)
{
    constexpr int numberingFlags = PositionFlags::Title | PositionFlags::TitleSum | PositionFlags::NoNumber;
    const bool isTitle = (a.Flags & PositionFlags::Title) != 0;
    // The unit type counts only for titles, and the typed number only when the manual flag is set
    // on both.
    return (a.Flags & numberingFlags) == (b.Flags & numberingFlags) && (!isTitle || a.UnitType == b.UnitType) &&
           (a.ManualNrFlag != 0) == (b.ManualNrFlag != 0) && (a.ManualNrFlag == 0 || a.ManualNr == b.ManualNr);
}
