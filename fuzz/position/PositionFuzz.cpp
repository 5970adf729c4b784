// A position's bytes: the blob reader with every combination of its outputs, again into outputs that hold it
// already, and for its fields alone; then the position in a project: forced renumbering with the plug-ins,
// the list rows, the print data and the parts list.

#include "core/position/PositionData.h"
#include "core/stream/DataBlock.h"
#include "core/stream/MemStream.h"
#include "fuzz/support/FuzzApplication.h"
#include "fuzz/support/FuzzInput.h"

#include <cstddef>
#include <cstdint>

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

    // Outputs that held this blob already read it the same again, and its fields alone read as the whole.
    CMemStream in;
    in.LoadFromBytes(data, size);
    PositionHeader header;
    PositionCommon whole;
    UnitDataArray units;
    const int read = CPositionData::ReadPositionBlob(in, &header, &whole, nullptr, &units);
    const PositionCommon first = whole;
    const std::size_t partCount = units.size();
    Require(CPositionData::ReadPositionBlob(in, &header, &whole, nullptr, &units) == read, "a blob reads again");
    Require(whole.Lines.size() == first.Lines.size() && units.size() == partCount, "a blob reads the same again");
    PositionCommon fields;
    Require(CPositionData::ReadPositionFields(in, nullptr, fields) == read, "the fields read as the whole blob");
    Require(!read || (fields.Lines.empty() && fields.Flags == whole.Flags && fields.Status == whole.Status &&
                      fields.AmountDecimals == whole.AmountDecimals && fields.UnitType == whole.UnitType &&
                      fields.UnitText == whole.UnitText && fields.ManualNrFlag == whole.ManualNrFlag &&
                      fields.ManualNr == whole.ManualNr),
            "the fields are those of the whole blob");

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
