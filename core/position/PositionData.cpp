/*
 * Turns a position record into bytes. SetHeader and SetData fill the public fields, and WriteBlob
 * or WriteCommon write either the whole blob or its common part alone. AppendCommon holds the
 * common layout for both writers, so WriteCommon's bytes equal the tail of the blob. WriteBlob
 * writes a zero common size first, then appends the private data and the common part, then goes
 * back and patches in the measured size.
 */
#include "core/position/PositionData.h"

#include "core/position/PositionCodes.h"
#include "core/stream/MemStream.h"

namespace {

constexpr int BlobVersion = 1;
constexpr int CommonVersion = 1;
// The common size is the sixth 4-byte int of the header, after the version, the three header
// values and the private size: 5 × 4 = 20.
constexpr std::size_t CommonSizeOffset = 20;

// The order of these writes is the byte layout of one part, and a reader must follow it. The
// part's own UnitAsText flag chooses whether the unit text or the unit code ends it.
void WriteUnit(CMemStream& out, const UnitData& unit)
{
    out.WriteInt(unit.Flags);
    out.WriteDouble(unit.Amount);
    out.WriteInt(unit.AmountDecimals);
    out.WriteString(unit.Producer);
    out.WriteString(unit.ArticleNr);
    out.WriteString(unit.EAN);
    out.WriteString(unit.Description);
    out.WriteInt(unit.ExtraValue);
    out.WriteDouble(unit.ListPrice);
    out.WriteString(unit.DiscountGroup);
    if (unit.Flags & PositionFlags::UnitAsText)
        out.WriteString(unit.UnitText);
    else
        out.WriteInt(unit.UnitType);
}

} // namespace

int CPositionData::SetHeader(int plugInTyp, int plugInNr, int plugInPositionID)
{
    PlugInTyp = plugInTyp;
    PlugInNr = plugInNr;
    PlugInPositionID = plugInPositionID;
    return 1;
}

int CPositionData::SetData(int flags, int status, int rangeStart, double price, int priceDecimals, double amount,
                           int amountDecimals, int unitType, const std::string* unitText,
                           const DescriptionLineArray& lines, const UnitDataArray* units, int manualNrFlag,
                           const std::string& manualNr)
{
    Flags = flags;
    Status = status;
    RangeStart = rangeStart;
    Price = price;
    PriceDecimals = priceDecimals;
    Amount = amount;
    AmountDecimals = amountDecimals;
    UnitType = unitType;
    // Assigned in place: a record saved again and again keeps its memory, and may be given its own texts.
    if (unitText)
        UnitText = *unitText;
    else
        UnitText.clear();
    Lines = lines;
    if (units)
        Units = *units;
    else
        Units.clear();
    ManualNrFlag = manualNrFlag;
    ManualNr = manualNr;
    return 1;
}

void CPositionData::AppendCommon(CMemStream& out) const
{
    out.WriteInt(CommonVersion);
    out.WriteInt(Flags);
    out.WriteInt(Status);
    out.WriteInt(RangeStart);
    out.WriteDouble(Price);
    out.WriteInt(PriceDecimals);
    out.WriteDouble(Amount);
    out.WriteInt(AmountDecimals);
    // Only one of the two is written, so a reader needs Flags to know whether a text or an int
    // follows.
    if (Flags & PositionFlags::UnitAsText)
        out.WriteString(UnitText);
    else
        out.WriteInt(UnitType);
    out.WriteInt(static_cast<int>(Lines.size()));
    for (const DescriptionLine& line : Lines) {
        out.WriteString(line.Text);
        out.WriteString(line.Detail1);
        out.WriteString(line.Detail2);
    }
    // The parts count and the parts are written only under PartsList; Units set without that flag
    // leave no bytes.
    if (Flags & PositionFlags::PartsList) {
        out.WriteInt(static_cast<int>(Units.size()));
        for (const UnitData& unit : Units)
            WriteUnit(out, unit);
    }
    // Any non-zero flag is stored as the byte 1, so 5 is written as 1.
    out.WriteByte(ManualNrFlag != 0 ? 1 : 0);
    out.WriteString(ManualNr);
}

int CPositionData::WriteCommon(CMemStream& out) const
{
    // Truncating first means a reused stream holds this common part and nothing after it.
    out.SetLength(0);
    AppendCommon(out);
    return 1;
}

int CPositionData::WriteBlob(CMemStream& out, const CMemStream* privateData) const
{
    const std::size_t privateSize = privateData ? privateData->GetLength() : 0;
    out.SetLength(0);
    out.WriteInt(BlobVersion);
    out.WriteInt(PlugInTyp);
    out.WriteInt(PlugInNr);
    out.WriteInt(PlugInPositionID);
    out.WriteInt(static_cast<int>(privateSize));
    out.WriteInt(0); // the common size, known once the common part is written
    if (privateSize > 0)
        out.Write(privateData->GetBuffer(), privateSize);
    // This is 24 + P, which is 24 when there is no private data.
    const std::size_t commonStart = out.GetPosition();
    AppendCommon(out);
    const std::size_t commonSize = out.GetPosition() - commonStart;
    out.Seek(CommonSizeOffset);
    out.WriteInt(static_cast<int>(commonSize));
    // Leaves the position equal to the length, so anything appended afterwards lands after the
    // blob.
    out.SeekToEnd();
    return 1;
}
