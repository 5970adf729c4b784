/*
 * Turns one old position into a PositionBlob. WriteLegacyPosition picks the case by kind and fills
 * the owning plug-in's private data with that plug-in's writer; WriteBlob then wraps it in the
 * placeholder common part. Combinations and complete devices go through WriteKombination, which
 * restores and converts each item with the CLegacyConverter. It can instead turn the whole
 * position into a catalogue single part.
 */
#include "import/legacy/LegacyPositions.h"

#include "core/position/PositionCodes.h"
#include "core/stream/MemStream.h"
#include "import/legacy/LegacyConverter.h"
#include "import/legacy/LegacyProjectFile.h"
#include "import/placeholder/PlaceholderPosition.h"
#include "plugins/combination/data/KombinationData.h"
#include "plugins/common/StringData.h"
#include "plugins/simple/freepos/FreiePositionData.h"
#include "plugins/simple/title/TitelData.h"

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kPlaceholderRangeStart = 1;
constexpr int kPriceDecimals = 2;
constexpr int kNoOutlineLevel = 0;
constexpr double kCent = 0.01;
constexpr int kFreePositionExtra = 1;

// The placeholder that the owning plug-in replaces: an error whose one line is "???".
void WriteBlob(int plugInTyp, int kind, int flags, double amount, int unitType, const CMemStream* privateData,
               CMemStream& blob)
{
    WritePlaceholderPosition(plugInTyp, kind,
                             {.Flags = flags,
                              .Status = PositionStatus::Error,
                              .RangeStart = kPlaceholderRangeStart,
                              .PriceDecimals = kPriceDecimals,
                              .Amount = amount,
                              .UnitType = unitType,
                              .Lines = {{"???", "", ""}}},
                             privateData, blob);
}

void WriteCatalogPart(const std::string& articleNr, std::int32_t amount, CMemStream& blob)
{
    CMemStream privateData;
    EncodeStringData(privateData, articleNr);
    WriteBlob(PlugInType::Combination, PositionKind::CatalogPart, 0, amount, UnitCode::None, &privateData, blob);
}

// Item j fills segment j (0 the frame slot); items past the gangs have no segment. The frame's programme is
// the one of item 0.
bool WriteKombination(const LegacyPosition& position, int keyByte, const CLegacyConverter& converter,
                      CMemStream& blob)
{
    combination::KombinationData data;
    data.Kind = position.Kind;
    // Only a stored 1 means vertical; 0 and any other value give a horizontal combination.
    data.Horizontal = position.OrientationOrOrderable != 1;
    data.InsertProgramme = position.ProgrammeOrPrice;
    // A complete device always gets one gang, so two segments: the frame slot and one insert.
    const int gangs = position.Kind == LegacyKind::Kombination ? position.Gangs : 1;
    data.Segments.resize(static_cast<std::size_t>(gangs) + 1);
    for (std::size_t j = 0; j < position.Items.size(); ++j) {
        const LegacyItem& item = position.Items[j];
        LegacyItemNumbers numbers = converter.RestoreItemNumbers(keyByte, item.Stored);
        std::string articleNr;
        // The first item whose restored article id is a known device code replaces the whole
        // position with a catalogue part of that article number. Segments filled before it are
        // dropped, and nothing else from this position goes into the blob.
        if (converter.GetDeviceArticleNumber(numbers.ArticleId, articleNr)) {
            WriteCatalogPart(articleNr, position.Amount, blob);
            return true;
        }
        if (j == 0)
            data.FrameProgramme = numbers.ProgrammeId;
        // A copy, since ConvertArticle may clear the list and the item is const.
        std::vector<std::int32_t> extraIds = item.ExtraIds;
        converter.ConvertArticle(numbers.ArticleId, numbers.OptionBits, extraIds);
        // Items past the last segment are still checked for device codes above, but their numbers
        // are otherwise dropped.
        if (j < data.Segments.size())
            data.Segments[j] = {numbers.ArticleId, numbers.OptionBits, std::move(extraIds)};
    }
    CMemStream privateData;
    // When the combination writer fails, no blob is written and the caller gets false.
    if (!combination::WriteKombinationData(privateData, data))
        return false;
    WriteBlob(PlugInType::Combination, position.Kind, 0, position.Amount, UnitCode::Piece, &privateData, blob);
    return true;
}

} // namespace

bool WriteLegacyPosition(const LegacyPosition& position, int keyByte, const CLegacyConverter& converter,
                         CMemStream& blob)
{
    // Shared by the cases that have private data; the title sum writes none and passes null.
    CMemStream privateData;
    switch (position.Kind) {
    case LegacyKind::Kombination:
    case LegacyKind::CompleteDevice:
        return WriteKombination(position, keyByte, converter, blob);
    case LegacyKind::Titel:
        WriteTitelData(privateData, position.Text, kNoOutlineLevel);
        WriteBlob(PlugInType::Title, PositionKind::Titel, PositionFlags::Title, 0, UnitCode::None, &privateData, blob);
        return true;
    case LegacyKind::TextLine:
        EncodeStringData(privateData, position.Text);
        WriteBlob(PlugInType::TextLine, PositionKind::Single, PositionFlags::NoNumber, 0, UnitCode::None, &privateData,
                  blob);
        return true;
    case LegacyKind::TitelSumme:
        WriteBlob(PlugInType::Title, PositionKind::TitelSumme, PositionFlags::TitleSum | PositionFlags::NoNumber, 0,
                  UnitCode::None, nullptr, blob);
        return true;
    case LegacyKind::CatalogPart:
        WriteCatalogPart(position.Text, position.Amount, blob);
        return true;
    case LegacyKind::FreePosition: {
        FreiePositionData record;
        record.Description = position.Text;
        // The stored price is in cents: 1250 becomes 12.5.
        record.Price = position.ProgrammeOrPrice * kCent;
        record.Extra = kFreePositionExtra;
        // Any non-zero value counts as orderable.
        record.Orderable = position.OrientationOrOrderable != 0;
        WriteFreiePositionData(privateData, record);
        WriteBlob(PlugInType::FreePosition, PositionKind::Single, 0, position.Amount, UnitCode::None, &privateData,
                  blob);
        return true;
    }
    default:
        // Kinds other than 1 to 7 write nothing and give false.
        return false;
    }
}
