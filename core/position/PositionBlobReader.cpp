#include "core/position/PositionData.h"

#include "core/position/PositionCodes.h"
#include "core/stream/ByteReader.h"

#include <cstdint>
#include <type_traits>

// The reader checks every count and size against the bytes that remain before it reserves or skips, and
// refuses a blob whose fields run past its end, so a damaged blob never yields values half made of old
// ones.
//
// The reader reads the blob's bytes where they are. Description lines and parts are read into the records the
// outputs already hold, so that a caller reading blob after blob into the same outputs reuses their texts'
// memory; lines and parts that nobody asked for are skipped without being taken apart.

namespace {

constexpr std::size_t HeaderSkip = 12;
// The fewest bytes a description line or a part can take: every text at least its count.
constexpr std::size_t MinLineBytes = 3 * 4;
constexpr std::size_t MinUnitBytes = 4 + 8 + 4 + 4 * 4 + 4 + 8 + 4 + 4;

bool ReadField(CByteReader& in, int& value) { return in.ReadInt(value); }
bool ReadField(CByteReader& in, double& value) { return in.ReadDouble(value); }
bool ReadField(CByteReader& in, std::string& text) { return in.ReadString(text); }

// A text that is read past: it must be as whole as one that is read.
struct SkippedText {};
bool ReadField(CByteReader& in, SkippedText)
{
    int count = 0;
    return in.ReadInt(count) && count >= 0 && in.Skip(static_cast<std::size_t>(count));
}

template <typename... Fields>
bool ReadFields(CByteReader& in, Fields&&... fields)
{
    return (ReadField(in, fields) && ...);
}

// A unit code, or under UnitAsText a unit text (or the text read past); the other one is cleared.
template <typename Text>
bool ReadUnit(CByteReader& in, int flags, int& unitType, Text&& unitText)
{
    if (flags & PositionFlags::UnitAsText) {
        unitType = 0;
        return ReadField(in, unitText);
    }
    if constexpr (!std::is_same_v<std::remove_cvref_t<Text>, SkippedText>)
        unitText.clear();
    return in.ReadInt(unitType);
}

// A count of records that must fit in the remaining bytes.
bool ReadCount(CByteReader& in, std::size_t minRecordBytes, std::size_t& count)
{
    int stored = 0;
    if (!in.ReadInt(stored))
        return false;
    count = static_cast<std::uint32_t>(stored);
    return count <= in.Remaining() / minRecordBytes;
}

// How much of its parts a read takes: every text, or only those a part's price is made of. Each is compiled on
// its own, so that a whole read tests nothing for texts it reads anyway.
enum class PartTexts { All, Priced };

// The description lines into lines, or past them without lines.
bool ReadLines(CByteReader& in, DescriptionLineArray* lines, std::size_t& count)
{
    if (!ReadCount(in, MinLineBytes, count))
        return false;
    if (!lines) {
        const SkippedText text;
        for (std::size_t i = 0; i < count; ++i)
            if (!ReadFields(in, text, text, text))
                return false;
        return true;
    }
    lines->resize(count);
    for (DescriptionLine& line : *lines)
        if (!ReadFields(in, line.Text, line.Detail1, line.Detail2))
            return false;
    return true;
}

// A part; with the priced texts only, those that pricing does not read (article number, EAN, description,
// unit text) are read past and left empty.
template <PartTexts Texts>
bool ReadPart(CByteReader& in, UnitData& unit)
{
    unit.SourcePosNr.clear();
    const auto text = [](std::string& field) -> decltype(auto) {
        if constexpr (Texts == PartTexts::All) {
            return (field);
        } else {
            field.clear();
            return SkippedText{};
        }
    };
    return ReadFields(in, unit.Flags, unit.Amount, unit.AmountDecimals, unit.Producer, text(unit.ArticleNr),
                      text(unit.EAN), text(unit.Description), unit.ExtraValue, unit.ListPrice, unit.DiscountGroup) &&
           ReadUnit(in, unit.Flags, unit.UnitType, text(unit.UnitText));
}

bool SkipPart(CByteReader& in)
{
    int flags = 0;
    int number = 0;
    double value = 0;
    const SkippedText text;
    return ReadFields(in, flags, value, number, text, text, text, text, number, value, text) &&
           ((flags & PositionFlags::UnitAsText) ? ReadField(in, text) : in.ReadInt(number));
}

// The parts into units, or past them without units.
template <PartTexts Texts>
bool ReadUnits(CByteReader& in, UnitDataArray* units)
{
    std::size_t count = 0;
    if (!ReadCount(in, MinUnitBytes, count))
        return false;
    if (units)
        units->resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!(units ? ReadPart<Texts>(in, (*units)[i]) : SkipPart(in)))
            return false;
    }
    return true;
}

// The description lines go into the common out's with withLines, else they are read past and only counted.
template <PartTexts Texts>
int ReadBlob(CByteReader& in, PositionHeader* header, PositionCommon* common, bool withLines, std::size_t& lineCount,
             CByteReader* privateData, UnitDataArray* units, bool& unitsRead)
{
    in.SeekToBegin();
    int version = 0;
    if (!in.ReadInt(version) || version != 1)
        return 0;
    if (header ? !ReadFields(in, header->PlugInTyp, header->PlugInNr, header->PlugInPositionID)
               : !in.Skip(HeaderSkip))
        return 0;
    int privateSize = 0;
    int commonSize = 0;
    if (!ReadFields(in, privateSize, commonSize))
        return 0;
    CByteReader privateBytes;
    if (privateSize < 0 || !in.ReadPart(static_cast<std::size_t>(privateSize), privateBytes))
        return 0;
    if (privateData)
        *privateData = privateBytes;
    if (!common)
        return 1;

    const std::size_t commonStart = in.GetPosition();
    if (!in.ReadInt(version) || version != 1)
        return 0;
    common->ManualNrFlag = 0;
    PositionCommon& c = *common;
    if (!ReadFields(in, c.Flags, c.Status, c.RangeStart, c.Price, c.PriceDecimals, c.Amount, c.AmountDecimals)
        || !ReadUnit(in, c.Flags, c.UnitType, c.UnitText) || !ReadLines(in, withLines ? &c.Lines : nullptr, lineCount))
        return 0;
    if (c.Flags & PositionFlags::PartsList) {
        if (!ReadUnits<Texts>(in, units))
            return 0;
        unitsRead = true;
    }
    // Older blobs end before the typed-in number; it is there only when the declared common part leaves
    // room for its flag byte and count.
    const auto consumed = static_cast<std::int64_t>(in.GetPosition() - commonStart);
    if (commonSize < consumed + 5) {
        c.ManualNr.clear();
        return 1;
    }
    std::uint8_t flag = 0;
    if (!in.ReadByte(flag) || !in.ReadString(c.ManualNr))
        return 0;
    c.ManualNrFlag = flag == 1 ? 1 : 0;
    return 1;
}

// A blob that does not read leaves its outputs as fresh ones would be after the same read, whatever they held
// before: so renumbering, the list and the print data, each reading into outputs of its own, take the same
// values from what could be read of it, and number such a position alike.
template <typename Read>
int ReadAsIntoFresh(const Read& read, PositionHeader* header, PositionCommon* common, CByteReader* privateData,
                    UnitDataArray* units)
{
    if (read())
        return 1;
    if (header)
        *header = {};
    if (common)
        *common = {};
    if (privateData)
        *privateData = {};
    if (units)
        units->clear();
    read();
    return 0;
}

} // namespace

int CPositionData::ReadPositionBlob(CByteReader in, PositionHeader* header, PositionCommon* common,
                                    CByteReader* privateData, UnitDataArray* units)
{
    bool unitsRead = false;
    std::size_t lineCount = 0;
    const int result = ReadAsIntoFresh(
        [&] {
            unitsRead = false;
            return ReadBlob<PartTexts::All>(in, header, common, true, lineCount, privateData, units, unitsRead);
        },
        header, common, privateData, units);
    // The parts list is filled only together with the common part of a blob that has one; a failed read
    // leaves the lists empty.
    if (units && (!unitsRead || result == 0))
        units->clear();
    if (common && result == 0)
        common->Lines.clear();
    return result;
}

int CPositionData::ReadPositionFields(CByteReader in, PositionHeader* header, PositionCommon& common,
                                      CByteReader* privateData)
{
    bool unitsRead = false;
    std::size_t lineCount = 0;
    common.Lines.clear();
    return ReadAsIntoFresh(
        [&] {
            return ReadBlob<PartTexts::All>(in, header, &common, false, lineCount, privateData, nullptr, unitsRead);
        },
        header, &common, privateData, nullptr);
}

int CPositionData::ReadPositionSummary(CByteReader in, PositionHeader* header, PositionCommon& common,
                                       std::size_t& lineCount, UnitDataArray* pricedParts)
{
    bool unitsRead = false;
    common.Lines.clear();
    const int result = ReadAsIntoFresh(
        [&] {
            unitsRead = false;
            lineCount = 0;
            return ReadBlob<PartTexts::Priced>(in, header, &common, false, lineCount, nullptr, pricedParts, unitsRead);
        },
        header, &common, nullptr, pricedParts);
    if (pricedParts && (!unitsRead || result == 0))
        pricedParts->clear();
    return result;
}
