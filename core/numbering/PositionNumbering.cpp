#include "core/numbering/PositionNumbering.h"

#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"

bool NumberPosition(COutlineCounter& counter, const PositionCommon& common, std::string& text,
                    std::vector<std::uint32_t>* numbers)
{
    const bool isTitle = (common.Flags & PositionFlags::Title) != 0;
    const bool isTitleSum = !isTitle && (common.Flags & PositionFlags::TitleSum) != 0;
    const bool numbered = (common.Flags & PositionFlags::NoNumber) == 0;

    if (isTitle && common.UnitType != 0)
        counter.SetDepth(common.UnitType);
    text.clear();
    if (numbered)
        counter.NextNumber(text, nullptr, numbers, common.ManualNrFlag != 0, common.ManualNr);
    if (isTitle)
        counter.OpenLevel();
    else if (isTitleSum)
        counter.CloseLevel();
    return numbered;
}
