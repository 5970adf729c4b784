/*
 * Saves one text line. The text is written as the private data and as the single description line
 * of a position with no number. The position is then delivered through the save context, and any
 * outcome other than Done reports this file and line and gives false.
 */
#include "plugins/simple/textline/ExeFunctions.h"

#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "plugins/common/DeliverPosition.h"
#include "plugins/common/StringData.h"
#include "plugins/simple/textline/TextzeileErrors.h"

namespace textline {

bool CExeFunctions::SaveTextzeile(const std::string& text, CMemStream* out)
{
    EncodeStringData(m_privateData, text);
    CPositionData position;
    position.SetHeader(PlugInType::TextLine, 1, PositionKind::Single);
    position.SetData(PositionFlags::NoNumber, PositionStatus::None, 0, 0.0, 0, 0.0, 0, UnitCode::None, nullptr,
                     {DescriptionLine{text, {}, {}}}, nullptr, 0, {});
    // Refused leaves the switch and reaches the same report below as a write failure, so each
    // failed save is reported exactly once.
    switch (DeliverPosition(position, &m_privateData, Context, out)) {
    case Delivery::Done:
        return true;
    case Delivery::WriteFailed:
        TextzeileError(__FILE_NAME__, __LINE__);
        return false;
    case Delivery::Refused:
        break;
    }
    TextzeileError(__FILE_NAME__, __LINE__);
    return false;
}

} // namespace textline
