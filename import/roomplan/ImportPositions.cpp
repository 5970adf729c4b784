#include "import/roomplan/ImportPositions.h"

#include "core/position/PositionCodes.h"
#include "core/stream/MemStream.h"
#include "import/placeholder/PlaceholderPosition.h"
#include "plugins/combination/data/KombinationData.h"
#include "plugins/simple/freepos/FreiePositionData.h"
#include "plugins/simple/title/TitelData.h"

#include <vector>

namespace {

// Level 1 goes both into the title's private data and into the common part's UnitType.
constexpr int kTitelLevel = 1;
// The frame slot holds 10000000 + gangs until the combination plug-in works out the frame.
constexpr std::int32_t kFrameOfGangs = 10000000;

// KombinationData of a vertical combination whose gang g holds the device of gangTypes[g].
bool WriteKombinationData(const std::vector<int>& gangTypes, const ImportSettings& settings, CMemStream& data)
{
    // KombinationData is filled in order: kind, programmes, frame slot, then one segment per gang.
    const int gangs = static_cast<int>(gangTypes.size());
    combination::KombinationData kombination;
    kombination.Kind = PositionKind::Kombination;
    kombination.InsertProgramme = settings.InsertProgramme;
    kombination.FrameProgramme = settings.FrameProgramme;
    // The frame segment must come first, before the gang segments.
    kombination.Segments.push_back({kFrameOfGangs + gangs, 0, {}});
    for (const int type : gangTypes) {
        const DeviceSetting* device = settings.DeviceOf(type);
        // A type outside 1 to 4 returns false before anything is written. The caller's
        // private-data stream is its own, so the blob stays untouched.
        if (!device)
            return false;
        kombination.Segments.push_back({device->DeviceId, device->VariantKey, {}});
    }
    return combination::WriteKombinationData(data, kombination);
}

DescriptionLineArray OneLine(const std::string& text)
{
    // One description line holds the text, with its other two fields left empty.
    return {DescriptionLine{text, {}, {}}};
}

} // namespace

// Builds the title's private data with the room name and level, then wraps it as a placeholder of
// the title plug-in with that same name as its only line.
void WriteTitelBlob(const RaumplanerRoom& room, CMemStream& blob)
{
    CMemStream privateData;
    WriteTitelData(privateData, room.Name, kTitelLevel);
    WritePlaceholderPosition(PlugInType::Title, PositionKind::Titel,
                             {.Flags = PositionFlags::Title,
                              .Status = PositionStatus::None,
                              .UnitType = kTitelLevel,
                              .Lines = OneLine(room.Name)},
                             &privateData, blob);
}

bool WriteKombinationBlob(const RaumplanerItem& item, const ImportSettings& settings, CMemStream& blob)
{
    CMemStream privateData;
    // A combination joined in the review uses its gang types. A plain device becomes a one-gang
    // combination of its own type.
    if (!WriteKombinationData(item.IsJoinedKombination() ? item.GangTypes : std::vector<int>{item.Type}, settings,
                              privateData))
        return false;
    // The combination plug-in completes texts, parts and price when it rebuilds the position; until then it
    // is an error.
    WritePlaceholderPosition(PlugInType::Combination, PositionKind::Kombination,
                             {.Flags = PositionFlags::AmountAndPrice | PositionFlags::PartsList,
                              .Status = PositionStatus::Error,
                              .RangeStart = 1,
                              .PriceDecimals = 2,
                              .Amount = static_cast<double>(item.Count),
                              .UnitType = UnitCode::Piece,
                              .Lines = OneLine(item.Name)},
                             &privateData, blob);
    // True only after the blob has been written.
    return true;
}

void WriteLampBlob(const RaumplanerItem& item, const ImportSettings& settings, CMemStream& blob)
{
    FreiePositionData lamp;
    // The lamp's name comes from type 5 of the settings, and the private data and the common part
    // share it.
    lamp.Description = settings.DeviceName(DeviceType::Lamp);
    lamp.Price = settings.LampPrice;
    // Extra is 1, and it is also passed as the RangeStart of the common part.
    lamp.Extra = 1;
    CMemStream privateData;
    WriteFreiePositionData(privateData, lamp);
    // The amount is the room's lamp count and the price is the settings' lamp price, both with 2
    // decimals.
    WritePlaceholderPosition(PlugInType::FreePosition, PositionKind::Single,
                             {.Flags = PositionFlags::AmountAndPrice,
                              .Status = PositionStatus::None,
                              .RangeStart = lamp.Extra,
                              .Price = lamp.Price,
                              .PriceDecimals = 2,
                              .Amount = static_cast<double>(item.Count),
                              .AmountDecimals = 2,
                              .UnitType = UnitCode::None,
                              .Lines = OneLine(lamp.Description)},
                             &privateData, blob);
}
