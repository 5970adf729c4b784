/*
 * Only positions of the title plug-in get a kind: a title is bold with an empty row before it, a
 * title sum is bold with one after it, and everything else is plain.
 */
#include "core/listview/RowKind.h"

#include "core/position/PositionCodes.h"

RowKind GetRowKindFlags(int plugInTyp, int plugInPositionID)
{
    if (plugInTyp != PlugInType::Title)
        return {};
    if (plugInPositionID == PositionKind::Titel)
        return {.Bold = true, .EmptyRowBefore = true};
    if (plugInPositionID == PositionKind::TitelSumme)
        return {.Bold = true, .EmptyRowAfter = true};
    return {};
}
