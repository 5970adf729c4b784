/*
 * Turns a room of the room plan, or one of its items, into a position blob. Each writer first puts
 * the private data of the owning plug-in into a local stream. It then passes that stream, with the
 * common position fields, to WritePlaceholderPosition, which writes into the caller's blob. Rooms
 * become titles, switch and socket items become combinations built through a CKombination over an
 * empty catalogue, and lamps become free positions priced from the settings. The combination
 * writer returns false, and writes nothing to the blob, when the gang count is refused or a gang's
 * type has no device setting.
 */
#include "output/roomplan/ImportPositions.h"

#include "core/position/PositionCodes.h"
#include "core/stream/MemStream.h"
#include "import/placeholder/PlaceholderPosition.h"
#include "platform/Resources.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/simple/freepos/FreiePositionData.h"
#include "plugins/simple/title/TitelData.h"

namespace {

// Outline level of a room's title; it goes into the title data and also fills the position's unit
// type field.
constexpr int kTitelLevel = 1;
// The frame slot holds 10000000 + gangs until the combination plug-in works out the frame.
constexpr std::int32_t kFrameOfGangs = 10000000;

// KombinationData of a vertical combination whose gang g holds the device of gangTypes[g].
bool WriteKombinationData(const std::vector<int>& gangTypes, const ImportSettings& settings, CMemStream& data)
{
    // Writing asks nothing of the catalogue, so the combination works over an empty one.
    static const platform::StringTable noStrings{};
    // These are static, so they are built on the first call and stay alive for every later one;
    // each call's CKombination is given the same objects.
    static const combination::CKatalog noCatalogue(noStrings);
    static const std::vector<std::uint32_t> noExternalPrices;
    static const combination::CExeFunctions noPositionBuilder(noCatalogue, noExternalPrices, noStrings);
    combination::CKombination kombination(noCatalogue, noStrings, noPositionBuilder);
    kombination.SetType(PositionKind::Kombination);
    const int gangs = static_cast<int>(gangTypes.size());
    // SetGangs can refuse a count; the whole combination then fails before any segment is touched.
    if (!kombination.SetGangs(gangs))
        return false;
    kombination.SetInsertProgramme(settings.InsertProgramme);
    kombination.SetFrameProgramme(settings.FrameProgramme);
    // Segment 0 is the frame, and gangs start at segment 1; a two-gang combination, for example,
    // gets 10000002 here.
    kombination.GetSegment(0)->DeviceId = kFrameOfGangs + gangs;
    for (int gang = 1; gang <= gangs; ++gang) {
        // DeviceOf yields null for any type outside Switch to LastDevice, such as a lamp or an
        // unknown item, and one such gang fails the whole write.
        const DeviceSetting* device = settings.DeviceOf(gangTypes[static_cast<std::size_t>(gang - 1)]);
        if (!device)
            return false;
        combination::CSegment& segment = *kombination.GetSegment(gang);
        segment.DeviceId = device->DeviceId;
        segment.ExtrasMask = device->VariantKey;
    }
    // The result of WriteData decides the result of the function, so a failed write leaves the
    // private data unused.
    return kombination.WriteData(data);
}

} // namespace

// The room's name is used twice: as the title text in the private data and as the position's line.
void WriteTitelBlob(const RaumplanerRoom& room, CMemStream& blob)
{
    CMemStream privateData;
    WriteTitelData(privateData, room.Name, kTitelLevel);
    WritePlaceholderPosition({.PlugInTyp = PlugInType::Title,
                              .Kind = PositionKind::Titel,
                              .Flags = PositionFlags::Title,
                              .Status = PositionStatus::None,
                              .UnitType = kTitelLevel,
                              .Line = room.Name},
                             &privateData, blob);
}

// A joined combination gets one gang per entry of GangTypes; any other item becomes a one-gang
// combination of its own Type. On false the blob is left as the caller passed it.
bool WriteKombinationBlob(const RaumplanerItem& item, const ImportSettings& settings, CMemStream& blob)
{
    CMemStream privateData;
    if (!WriteKombinationData(item.IsJoinedKombination() ? item.GangTypes : std::vector<int>{item.Type}, settings,
                              privateData))
        return false;
    // The combination plug-in completes texts, parts and price when it rebuilds the position; until then it
    // is an error.
    WritePlaceholderPosition({.PlugInTyp = PlugInType::Combination,
                              .Kind = PositionKind::Kombination,
                              .Flags = PositionFlags::AmountAndPrice | PositionFlags::PartsList,
                              .Status = PositionStatus::Error,
                              .RangeStart = 1,
                              .PriceDecimals = 2,
                              .Amount = static_cast<double>(item.Count),
                              .UnitType = UnitCode::Piece,
                              .Line = item.Name},
                             &privateData, blob);
    return true;
}

// The name comes from the settings' lamp entry and the price from LampPrice. The amount is the
// item count with two decimals, so 2 lamps at 12.5 give amount 2.00 at price 12.50.
void WriteLampBlob(const RaumplanerItem& item, const ImportSettings& settings, CMemStream& blob)
{
    FreiePositionData lamp;
    lamp.Description = settings.DeviceName(DeviceType::Lamp);
    lamp.Price = settings.LampPrice;
    // Extra is reused as the position's range start below, so both hold 1.
    lamp.Extra = 1;
    CMemStream privateData;
    WriteFreiePositionData(privateData, lamp);
    WritePlaceholderPosition({.PlugInTyp = PlugInType::FreePosition,
                              .Kind = PositionKind::Single,
                              .Flags = PositionFlags::AmountAndPrice,
                              .Status = PositionStatus::None,
                              .RangeStart = lamp.Extra,
                              .Price = lamp.Price,
                              .PriceDecimals = 2,
                              .Amount = static_cast<double>(item.Count),
                              .AmountDecimals = 2,
                              .UnitType = UnitCode::None,
                              .Line = lamp.Description},
                             &privateData, blob);
}
