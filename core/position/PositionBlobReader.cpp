#include "core/position/PositionData.h"

#include "core/position/PositionCodes.h"
#include "core/stream/MemStream.h"

#include <cstdint>

// The reader checks every count and size against the bytes that remain before it reserves or skips, and
// refuses a blob whose fields run past its end, so a damaged blob never yields values half made of old
// ones.

namespace {

constexpr std::size_t HeaderSkip = 12;
// The fewest bytes a description line or a part can take: every text at least its count.
constexpr std::size_t MinLineBytes = 3 * 4;
constexpr std::size_t MinUnitBytes = 4 + 8 + 4 + 4 * 4 + 4 + 8 + 4 + 4;

bool ReadField(CMemStream& in, int& value) { return in.ReadInt(value); }
bool ReadField(CMemStream& in, double& value) { return in.ReadDouble(value); }
bool ReadField(CMemStream& in, std::string& text) { return in.ReadString(text); }

template <typename... Fields>
bool ReadFields(CMemStream& in, Fields&... fields)
{
    return (ReadField(in, fields) && ...);
}

// A unit code, or under UnitAsText a unit text; the other one is cleared.
bool ReadUnit(CMemStream& in, int flags, int& unitType, std::string& unitText)
{
    if (flags & PositionFlags::UnitAsText) {
        unitType = 0;
        return in.ReadString(unitText);
    }
    unitText.clear();
    return in.ReadInt(unitType);
}

// A count of records that must fit in the remaining bytes.
bool ReadCount(CMemStream& in, std::size_t minRecordBytes, std::size_t& count)
{
    int stored = 0;
    if (!in.ReadInt(stored))
        return false;
    count = static_cast<std::uint32_t>(stored);
    return count <= in.Remaining() / minRecordBytes;
}

// Lines and parts are read into the elements that the outputs hold already, so that a caller reading one blob
// after another keeps their texts' room.
bool ReadLines(CMemStream& in, DescriptionLineArray& lines)
{
    std::size_t count = 0;
    if (!ReadCount(in, MinLineBytes, count))
        return false;
    lines.resize(count);
    for (DescriptionLine& line : lines)
        if (!ReadFields(in, line.Text, line.Detail1, line.Detail2))
            return false;
    return true;
}

bool ReadUnits(CMemStream& in, UnitDataArray* units)
{
    std::size_t count = 0;
    if (!ReadCount(in, MinUnitBytes, count))
        return false;
    UnitData skipped;
    if (units)
        units->resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        UnitData& unit = units ? (*units)[i] : skipped;
        unit.SourcePosNr.clear(); // never stored
        if (!ReadFields(in, unit.Flags, unit.Amount, unit.AmountDecimals, unit.Producer, unit.ArticleNr, unit.EAN,
                        unit.Description, unit.ExtraValue, unit.ListPrice, unit.DiscountGroup)
            || !ReadUnit(in, unit.Flags, unit.UnitType, unit.UnitText))
            return false;
    }
    return true;
}

} // namespace

int CPositionData::ReadPositionBlob(CMemStream& in, PositionHeader* header, PositionCommon* common,
                                    CMemStream* privateData, UnitDataArray* units)
{
    // The parts list is filled only together with the common part, which sizes it and the lines when it is read.
    if (units && !common)
        units->clear();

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
    if (privateSize < 0 || static_cast<std::size_t>(privateSize) > in.Remaining())
        return 0;
    if (privateData)
        privateData->LoadFromBytes(in.GetBuffer() + in.GetPosition(), static_cast<std::size_t>(privateSize));
    in.Skip(static_cast<std::size_t>(privateSize));
    if (!common)
        return 1;

    const std::size_t commonStart = in.GetPosition();
    if (!in.ReadInt(version) || version != 1)
        return 0;
    common->ManualNrFlag = 0;
    PositionCommon& c = *common;
    if (!ReadFields(in, c.Flags, c.Status, c.RangeStart, c.Price, c.PriceDecimals, c.Amount, c.AmountDecimals)
        || !ReadUnit(in, c.Flags, c.UnitType, c.UnitText) || !ReadLines(in, c.Lines))
        return 0;
    if (c.Flags & PositionFlags::PartsList) {
        if (!ReadUnits(in, units))
            return 0;
    } else if (units) {
        units->clear();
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
