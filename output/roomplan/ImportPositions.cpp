#include "output/roomplan/ImportPositions.h"

#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "plugins/simple/freepos/FreiePositionData.h"
#include "plugins/simple/title/TitelData.h"

namespace {

constexpr int kTitelLevel = 1;

DescriptionLineArray OneLine(const std::string& text)
{
    return {DescriptionLine{text, {}, {}}};
}

} // namespace

void WriteTitelBlob(const RaumplanerRoom& room, CMemStream& blob)
{
    CMemStream privateData;
    WriteTitelData(privateData, room.Name, kTitelLevel);
    CPositionData position;
    position.SetHeader(PlugInType::Title, 1, PositionKind::Titel);
    position.SetData(PositionFlags::Title, PositionStatus::None, 0, 0.0, 0, 0.0, 0, kTitelLevel, nullptr,
                     OneLine(room.Name), nullptr, 0, {});
    position.WriteBlob(blob, &privateData);
}

void WriteLampBlob(const RaumplanerItem& item, const ImportSettings& settings, CMemStream& blob)
{
    FreiePositionData lamp;
    lamp.Description = settings.DeviceName(DeviceType::Lamp);
    lamp.Price = settings.LampPrice;
    lamp.Extra = 1;
    CMemStream privateData;
    WriteFreiePositionData(privateData, lamp);
    CPositionData position;
    position.SetHeader(PlugInType::FreePosition, 1, PositionKind::Single);
    position.SetData(PositionFlags::AmountAndPrice, PositionStatus::None, lamp.Extra, lamp.Price, 2, item.Count, 2,
                     UnitCode::None, nullptr, OneLine(lamp.Description), nullptr, 0, {});
    position.WriteBlob(blob, &privateData);
}
