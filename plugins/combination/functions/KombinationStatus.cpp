/*
 * Maps state bits to a position status by testing the error bit first. For example, 0x5 gives
 * incomplete and 0x6 gives error, and bits outside the three known ones are ignored.
 */
#include "plugins/combination/functions/KombinationStatus.h"

#include "core/position/PositionCodes.h"

namespace combination {

int PositionStatusOf(int stateBits)
{
    if (stateBits & KombinationState::Error)
        return PositionStatus::Error;
    if (stateBits & (KombinationState::Incomplete | KombinationState::Changed))
        return PositionStatus::Incomplete;
    return PositionStatus::Correct;
}

} // namespace combination
