// A position's bytes: the blob reader with every combination of its outputs, again into outputs that hold it
// already, for its fields alone and for the list's summary, each reading the bytes where they lie; then the
// position in a project: forced renumbering with the plug-ins, the list rows, the print data and the parts
// list.

#include "core/position/PositionData.h"
#include "core/stream/SharedBytes.h"
#include "fuzz/support/FuzzApplication.h"
#include "fuzz/support/FuzzInput.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A reader over exactly the input, so that a read past its end is a fault the sanitizer reports.
    const CByteReader in(data, size);
    for (int outputs = 0; outputs < 16; ++outputs) {
        PositionHeader header;
        PositionCommon common;
        CByteReader privateData;
        UnitDataArray units;
        CPositionData::ReadPositionBlob(in, outputs & 1 ? &header : nullptr, outputs & 2 ? &common : nullptr,
                                        outputs & 4 ? &privateData : nullptr, outputs & 8 ? &units : nullptr);
        const std::uint8_t* privateBytes = privateData.GetBuffer();
        Require(privateData.GetLength() == 0 ||
                    (privateBytes >= data && privateBytes + privateData.GetLength() <= data + size),
                "the private data lies within the blob");
    }

    // Outputs that held this blob already read it the same again, and its fields alone read as the whole.
    PositionHeader header;
    PositionCommon whole;
    UnitDataArray units;
    const int read = CPositionData::ReadPositionBlob(in, &header, &whole, nullptr, &units);
    const PositionCommon first = whole;
    const std::size_t partCount = units.size();
    Require(CPositionData::ReadPositionBlob(in, &header, &whole, nullptr, &units) == read, "a blob reads again");
    Require(whole.Lines.size() == first.Lines.size() && units.size() == partCount, "a blob reads the same again");
    // Read into outputs that held a numbered title, the fields are those of the whole blob, also where the blob
    // does not read: renumbering, the list and the print data number such a position alike from what could be
    // read of it.
    const PositionCommon numberedTitle{.Flags = 0x100, .UnitType = 3, .ManualNrFlag = 1, .ManualNr = "m1"};
    PositionHeader fieldsHeader{2, 1, 1};
    PositionCommon fields = numberedTitle;
    Require(CPositionData::ReadPositionFields(in, &fieldsHeader, fields) == read, "the fields read as the whole blob");
    Require(fieldsHeader.PlugInTyp == header.PlugInTyp && fieldsHeader.PlugInNr == header.PlugInNr &&
                fieldsHeader.PlugInPositionID == header.PlugInPositionID && fields.Lines.empty() &&
                fields.Flags == whole.Flags && fields.Status == whole.Status &&
                fields.AmountDecimals == whole.AmountDecimals && fields.UnitType == whole.UnitType &&
                fields.UnitText == whole.UnitText && fields.ManualNrFlag == whole.ManualNrFlag &&
                fields.ManualNr == whole.ManualNr,
            "the fields are those of the whole blob");

    // The list's summary: the same result, the number of lines and what the parts' prices are made of.
    PositionCommon summary = numberedTitle;
    std::size_t lineCount = 0;
    UnitDataArray pricedParts;
    Require(CPositionData::ReadPositionSummary(in, nullptr, summary, lineCount, &pricedParts) == read &&
                CPositionData::ReadPositionSummary(in, nullptr, summary, lineCount, nullptr) == read,
            "the summary reads as the whole blob");
    // Doubles by their bits: a damaged blob may hold NaNs.
    const auto same = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    bool samePrices = pricedParts.size() == units.size();
    for (std::size_t i = 0; samePrices && i < units.size(); ++i)
        samePrices = same(pricedParts[i].Amount, units[i].Amount) && pricedParts[i].Producer == units[i].Producer &&
                     pricedParts[i].DiscountGroup == units[i].DiscountGroup &&
                     same(pricedParts[i].ListPrice, units[i].ListPrice);
    Require(summary.Flags == whole.Flags && summary.Status == whole.Status && summary.UnitType == whole.UnitType &&
                summary.ManualNrFlag == whole.ManualNrFlag && summary.ManualNr == whole.ManualNr &&
                (!read || (lineCount == whole.Lines.size() && samePrices)),
            "the summary is that of the whole blob");

    FuzzApplication& application = FuzzApplication::Instance();
    CPlavoraExeDoc& document = application.NewDocument();
    CSharedBytes bytes;
    bytes.CopyFrom(data, size);
    document.ProjectData().AppendPosition(std::move(bytes));
    document.ProjectData().Renumber(1, application.Registry());
    document.RefreshAllViews();
    application.PrintData(document);
    application.CloseDocuments();
    return 0;
}
