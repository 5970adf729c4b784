#include "core/hostfunctions/HostFunctions.h"

#include "core/host/FunctionRegistry.h"
#include "core/hostfunctions/HostApplication.h"
#include "core/hostfunctions/HostDocument.h"
#include "core/hostfunctions/UnitPriceRequest.h"
#include "core/position/UnitData.h"
#include "core/prices/PriceCalculation.h"
#include "core/printdata/PriceDisplay.h"
#include "core/project/ProjectData.h"
#include "core/stream/MemStream.h"
#include "core/strings/ErrorMessage.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The host functions belong to the application; internal errors name its source file.
constexpr const char* SourceFile = "PlavoraExe";

constexpr int Done = ExeResult::Done;
constexpr int Failed = ExeResult::Error;
constexpr int NotAvailable = 2; // index past the end, no number, no proposal, no price shown

// Bytes from a plug-in are copied at once, so its buffer may change as soon as the call returns. An empty
// run of bytes is no position and is refused like one that cannot be copied.
bool CopyPositionBytes(const void* bytes, int size, CSharedBytes& copy)
{
    return bytes && size > 0 && copy.CopyFrom(bytes, static_cast<std::size_t>(size));
}

// Hands out a reply: its stream's bytes kept in the buffer, their address and size stored for the caller.
bool StoreReply(CMemStream& stream, CDataBlock& reply, ExeArg* dataAddress, int* size)
{
    if (!stream.CopyToBlock(reply))
        return false;
    *dataAddress = ToExeArg(reply.GetData());
    *size = reply.GetSize();
    return true;
}

} // namespace

CHostFunctions::CHostFunctions(HostApplication& application, CFunctionRegistry& registry)
    : m_application(application), m_registry(registry)
{
}

HostDocument* CHostFunctions::TargetDocument()
{
    if (HostDocument* loading = m_application.LoadingDocument())
        return loading;
    return m_application.ActiveDocument();
}

void CHostFunctions::RenumberAndRefresh(HostDocument& document, bool force)
{
    // A renumbering that stops at a damaged position has reported it; the change itself is done.
    document.ProjectData().Renumber(force ? 1 : 0, m_registry);
    document.RefreshAllViews();
}

int CHostFunctions::AddPosition(int mode, std::uint32_t index, const void* bytes, int size)
{
    HostDocument* document = TargetDocument();
    if (!document) {
        ErrorMessage(SourceFile, __LINE__);
        return Failed;
    }
    CSharedBytes copy;
    if ((mode != 0 && mode != 1) || !CopyPositionBytes(bytes, size, copy))
        return Failed;
    CProjectData& project = document->ProjectData();
    const int added =
        mode == 0 ? project.AppendPosition(std::move(copy)) : project.InsertPositionAt(index, std::move(copy));
    if (!added)
        return Failed;
    document->SetModifiedFlag();
    RenumberAndRefresh(*document, false);
    return Done;
}

int CHostFunctions::ReplacePosition(std::uint32_t index, const void* bytes, int size, int noRefresh)
{
    HostDocument* document = TargetDocument();
    if (!document) {
        ErrorMessage(SourceFile, __LINE__);
        return Failed;
    }
    CSharedBytes copy;
    if (!CopyPositionBytes(bytes, size, copy) || !document->ProjectData().ReplacePositionAt(index, std::move(copy)))
        return Failed;
    document->SetModifiedFlag();
    if (noRefresh == 0)
        RenumberAndRefresh(*document, false);
    return Done;
}

int CHostFunctions::GetSelectedPositions(int mode, ExeArg* dataAddress, int* size)
{
    if (mode != 1 || !dataAddress || !size)
        return Failed;
    std::vector<int> positions;
    if (!m_application.CollectActiveSelection(positions)) {
        ErrorMessage(SourceFile, __LINE__);
        return Failed;
    }
    CMemStream reply;
    reply.WriteInt(static_cast<int>(positions.size()));
    for (int position : positions)
        reply.WriteInt(position);
    return StoreReply(reply, SelectionReply, dataAddress, size) ? Done : Failed;
}

int CHostFunctions::GetPosition(std::uint32_t index, ExeArg* dataAddress, int* size)
{
    if (!dataAddress || !size)
        return Failed;
    HostDocument* document = TargetDocument();
    if (!document) {
        ErrorMessage(SourceFile, __LINE__);
        return Failed;
    }
    const PositionEntry* entry = document->ProjectData().GetPosition(index);
    if (!entry)
        return NotAvailable;
    // The plug-in reads the stored bytes in place, never writes them; they stay until the position changes.
    *dataAddress = ToExeArg(entry->Data.GetData());
    *size = static_cast<int>(entry->Data.GetSize());
    return Done;
}

int CHostFunctions::UpdatePositions(int mode)
{
    HostDocument* document = TargetDocument();
    if (!document || mode != 0)
        return Failed;
    RenumberAndRefresh(*document, true);
    return Done;
}

int CHostFunctions::GetLastPositionIndex()
{
    HostDocument* document = TargetDocument();
    if (!document)
        return -2;
    return static_cast<int>(document->ProjectData().GetCount()) - 1;
}

int CHostFunctions::GetPositionNumber(std::uint32_t index, ExeArg* dataAddress, int* size, int mode)
{
    HostDocument* document = TargetDocument();
    if (!document || !dataAddress || !size)
        return Failed;
    const CProjectData& project = document->ProjectData();
    std::string number;
    int result = Done;
    if (mode == 1)
        result = project.ProposeNextNumber(number) ? Done : NotAvailable;
    else
        result = project.GetNumberText(index, number);
    if (result == Failed)
        return Failed;

    // Without a number the reply holds the empty text, so a caller that reads it anyway reads no stale one.
    CMemStream reply;
    reply.WriteString(number);
    return StoreReply(reply, NumberReply, dataAddress, size) ? result : Failed;
}

int CHostFunctions::GetUnitPrice(int mode, const void* request, int size, double* price)
{
    if ((mode != 1 && mode != 2) || !request || size < 0 || !price)
        return Failed;
    HostDocument* document = TargetDocument();
    if (!document)
        return Failed;
    // VAT alone (mode 8) shows no price either.
    if (mode == 2 && !IsPriceShown(document->GetPriceDisplayMode()))
        return NotAvailable;

    CMemStream stream;
    stream.LoadFromBytes(request, static_cast<std::size_t>(size));
    UnitPriceRequest read;
    if (!ReadUnitPriceRequest(stream, read))
        return Failed;
    UnitData unit;
    unit.Producer = read.Producer;
    unit.DiscountGroup = read.DiscountGroup;
    unit.ExtraValue = read.ExtraValue;
    unit.ListPrice = read.ListPrice;
    const int flags = mode == 2 ? document->GetPriceDisplayMode() : read.PriceFlags;
    const int sellingLevel = document->ProjectData().SellingLevel;
    return CalcUnitPrice(m_application.DiscountSettings(), sellingLevel, unit, flags, *price) ? Done : Failed;
}

int CHostFunctions::PriceModeAccess(int mode, int* priceMode)
{
    HostDocument* document = TargetDocument();
    if (!document || !priceMode || (mode != 1 && mode != 2))
        return Failed;
    document->SetModifiedFlag();
    if (mode == 1) {
        *priceMode = document->GetPriceDisplayMode();
        return Done;
    }
    document->SetPriceDisplayMode(*priceMode);
    RenumberAndRefresh(*document, false);
    return Done;
}
