// A position's bytes: the blob reader with every combination of its outputs, also into outputs that held
// another position, then the position in a project: forced renumbering with the plug-ins, the list rows, the
// print data and the parts list.

#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/stream/DataBlock.h"
#include "core/stream/MemStream.h"
#include "fuzz/support/FuzzApplication.h"
#include "fuzz/support/FuzzInput.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace {

// Bit for bit, so that NaN read from the bytes equals itself.
bool Same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool SameLines(const DescriptionLineArray& a, const DescriptionLineArray& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DescriptionLine& x, const DescriptionLine& y) {
        return x.Text == y.Text && x.Detail1 == y.Detail1 && x.Detail2 == y.Detail2;
    });
}

bool SameParts(const UnitDataArray& a, const UnitDataArray& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const UnitData& x, const UnitData& y) {
        return Same(x.Amount, y.Amount) && x.AmountDecimals == y.AmountDecimals && x.Flags == y.Flags &&
               x.Producer == y.Producer && x.ArticleNr == y.ArticleNr && x.Description == y.Description &&
               x.EAN == y.EAN && x.ExtraValue == y.ExtraValue && Same(x.ListPrice, y.ListPrice) &&
               x.DiscountGroup == y.DiscountGroup && x.UnitType == y.UnitType && x.UnitText == y.UnitText &&
               x.SourcePosNr == y.SourcePosNr;
    });
}

bool SameCommon(const PositionCommon& a, const PositionCommon& b)
{
    return a.Flags == b.Flags && a.Status == b.Status && a.RangeStart == b.RangeStart && Same(a.Price, b.Price) &&
           a.PriceDecimals == b.PriceDecimals && Same(a.Amount, b.Amount) && a.AmountDecimals == b.AmountDecimals &&
           a.UnitType == b.UnitType && a.UnitText == b.UnitText && SameLines(a.Lines, b.Lines) &&
           a.ManualNrFlag == b.ManualNrFlag && a.ManualNr == b.ManualNr;
}

// Outputs holding a combination of three lines and three parts, whose parts were given source numbers.
void HoldAnotherPosition(PositionCommon& common, UnitDataArray& parts)
{
    UnitData part;
    part.Producer = "Hersteller mit langem Namen";
    part.Description = "Ein Teil mit einer langen Beschreibung";
    part.UnitText = "Einheit";
    const UnitDataArray three(3, part);
    CPositionData record;
    record.SetHeader(PlugInType::Combination, 1, PositionKind::Kombination);
    record.SetData(PositionFlags::AmountAndPrice | PositionFlags::PartsList, PositionStatus::Correct, 1, 1.0, 2, 1.0,
                   0, UnitCode::Piece, nullptr, DescriptionLineArray(3, {"Zeile", "Programm", "Farbe"}), &three, 1,
                   "m10");
    CMemStream blob;
    record.WriteBlob(blob, nullptr);
    CPositionData::ReadPositionBlob(blob, nullptr, &common, nullptr, &parts);
    for (UnitData& held : parts)
        held.SourcePosNr = "1.1";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (int outputs = 0; outputs < 16; ++outputs) {
        CMemStream in;
        in.LoadFromBytes(data, size);
        PositionHeader header;
        PositionCommon common;
        CMemStream privateData;
        UnitDataArray units;
        CPositionData::ReadPositionBlob(in, outputs & 1 ? &header : nullptr, outputs & 2 ? &common : nullptr,
                                        outputs & 4 ? &privateData : nullptr, outputs & 8 ? &units : nullptr);
    }

    CMemStream in;
    in.LoadFromBytes(data, size);
    PositionCommon fresh;
    UnitDataArray freshParts;
    const int read = CPositionData::ReadPositionBlob(in, nullptr, &fresh, nullptr, &freshParts);
    PositionCommon reused;
    UnitDataArray reusedParts;
    HoldAnotherPosition(reused, reusedParts);
    Require(CPositionData::ReadPositionBlob(in, nullptr, &reused, nullptr, &reusedParts) == read,
            "outputs that held another position read as fresh ones");
    if (read == 1)
        Require(SameCommon(reused, fresh) && SameParts(reusedParts, freshParts),
                "outputs that held another position hold what fresh ones hold");

    FuzzApplication& application = FuzzApplication::Instance();
    CPlavoraExeDoc& document = application.NewDocument();
    CDataBlock block;
    block.SetData(data, size);
    document.ProjectData().AppendPosition(block);
    document.ProjectData().Renumber(1, application.Registry());
    document.RefreshAllViews();
    application.PrintData(document);
    application.CloseDocuments();
    return 0;
}
