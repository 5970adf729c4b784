// A position's bytes: the blob reader with every combination of its outputs, then the position in a project:
// forced renumbering with the plug-ins, the list rows, the print data and the parts list.

#include "core/position/PositionData.h"
#include "core/stream/DataBlock.h"
#include "core/stream/MemStream.h"
#include "fuzz/support/FuzzApplication.h"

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
