#include "import/roomplan/ImportPositions.h"

#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "platform/Resources.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/simple/freepos/FreiePositionData.h"
#include "plugins/simple/title/TitelData.h"

namespace {

constexpr int kTitelLevel = 1;
// The frame slot holds 10000000 + gangs until the combination plug-in works out the frame.
constexpr std::int32_t kFrameOfGangs = 10000000;

// KombinationData of a vertical combination whose gang g holds the device of gangTypes[g].
bool WriteKombinationData(const std::vector<int>& gangTypes, const ImportSettings& settings, CMemStream& data)
{
    // Writing asks nothing of the catalogue, so the combination works over an empty one.
    static const platform::StringTable noStrings{};
    static const combination::CKatalog noCatalogue(noStrings);
    static const std::vector<std::uint32_t> noExternalPrices;
    static const combination::CExeFunctions noPositionBuilder(noCatalogue, noExternalPrices, noStrings);
    combination::CKombination kombination(noCatalogue, noStrings, noPositionBuilder);
    kombination.SetType(PositionKind::Kombination);
    const int gangs = static_cast<int>(gangTypes.size());
    if (!kombination.SetGangs(gangs))
        return false;
    kombination.SetInsertProgramme(settings.InsertProgramme);
    kombination.SetFrameProgramme(settings.FrameProgramme);
    kombination.GetSegment(0)->DeviceId = kFrameOfGangs + gangs;
    for (int gang = 1; gang <= gangs; ++gang) {
        const DeviceSetting* device = settings.DeviceOf(gangTypes[static_cast<std::size_t>(gang - 1)]);
        if (!device)
            return false;
        combination::CSegment& segment = *kombination.GetSegment(gang);
        segment.DeviceId = device->DeviceId;
        segment.ExtrasMask = device->VariantKey;
    }
    return kombination.WriteData(data);
}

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

bool WriteKombinationBlob(const RaumplanerItem& item, const ImportSettings& settings, CMemStream& blob)
{
    CMemStream privateData;
    if (!WriteKombinationData(item.IsJoinedKombination() ? item.GangTypes : std::vector<int>{item.Type}, settings,
                              privateData))
        return false;
    // The combination plug-in completes texts, parts and price when it rebuilds the position; until then it
    // is an error.
    const UnitDataArray noParts;
    CPositionData position;
    position.SetHeader(PlugInType::Combination, 1, PositionKind::Kombination);
    position.SetData(PositionFlags::AmountAndPrice | PositionFlags::PartsList, PositionStatus::Error, 1, 0.0, 2,
                     item.Count, 0, UnitCode::Piece, nullptr, OneLine(item.Name), &noParts, 0, {});
    position.WriteBlob(blob, &privateData);
    return true;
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
