// A well-formed plug-in: its new-position function asks the host for the last position index and hands
// the host a new blob through host function 1; its refresh function answers with a blob of its own.

#include "core/host/tests/plugins/TestPlugIns.h"
#include "core/position/PositionData.h"
#include "core/stream/DataBlock.h"
#include "core/stream/MemStream.h"

namespace {

// The record that PlugInInfo hands out whatever index it is asked for. Its first field 1 is the
// record version, and the other fields come from the shared GoodPlugIn keys, so tests can compare
// them with what the host reads.
const PlugInInfoRecord Record{1, GoodPlugIn::Typ, GoodPlugIn::Nr, GoodPlugIn::Name, GoodPlugIn::Flags,
                              GoodPlugIn::Reserved};
// Set by LoadPlugIn. NewPosition dereferences it, so the host must load the plug-in before it
// calls any of its functions.
const ExeInterface* Exe = nullptr;
// Lives beyond each RefreshPosition call, so the address handed to the host stays valid until the
// next refresh overwrites the block.
CDataBlock Reply;

// Serialises one position under this plug-in's type and number, with index passed as the third
// SetData field and GoodPlugIn::LineText as its only description line.
void WriteBlob(CMemStream& out, int index)
{
    CPositionData data;
    data.SetHeader(GoodPlugIn::Typ, GoodPlugIn::Nr, 1);
    data.SetData(0, 0, index, 0.0, 2, 0.0, 0, 0, nullptr, {{GoodPlugIn::LineText, "", ""}}, nullptr, 0, "");
    data.WriteBlob(out, nullptr);
}

int NewPosition(ExeArg, ExeArg, ExeArg, ExeArg)
{
    try {
        // Host function 7 answers count - 1, so an empty document gives -1 and a missing document
        // gives -2. Either value goes into the new blob unchanged.
        const int last = Exe->CallExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr,
                                              HostFunction::GetLastPositionIndex, 0, 0, 0, 0);
        CMemStream blob;
        WriteBlob(blob, last);
        // Mode 0 of host function 1 appends. The host copies the bytes at once, so the local
        // stream may end on return. The host's answer becomes this function's result.
        return Exe->CallExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr, HostFunction::AddPosition, 0, 0,
                                    ToExeArg(blob.GetBuffer()), static_cast<ExeArg>(blob.GetLength()));
    } catch (...) {
        // An exception must not cross into the host; it becomes the error result.
        return ExeResult::Error;
    }
}

int RefreshPosition(ExeArg index, ExeArg address, ExeArg size, ExeArg)
{
    try {
        // The host passes the addresses of its own output variables. If either is missing, the
        // call is refused before anything is written.
        auto* addressOut = ExeArgPointer<ExeArg>(address);
        auto* sizeOut = ExeArgPointer<int>(size);
        if (addressOut == nullptr || sizeOut == nullptr)
            return ExeResult::Error;
        CMemStream blob;
        WriteBlob(blob, ExeArgInt(index));
        // A failed copy returns before either output is touched.
        if (!blob.CopyToBlock(Reply))
            return ExeResult::Error;
        *addressOut = ToExeArg(Reply.GetData());
        *sizeOut = Reply.GetSize();
        return ExeResult::Done;
    } catch (...) {
        return ExeResult::Error;
    }
}

} // namespace

PLUGIN_EXPORT const PlugInInfoRecord* PlugInInfo(int)
{
    return &Record;
}

PLUGIN_EXPORT int LoadPlugIn(const ExeInterface* exe)
{
    Exe = exe;
    // Both functions go under the plug-in's own type and number, where the host looks them up by
    // function number.
    exe->RegisterExeFunction(GoodPlugIn::Typ, GoodPlugIn::Nr, PlugInFunction::NewPosition, &NewPosition);
    exe->RegisterExeFunction(GoodPlugIn::Typ, GoodPlugIn::Nr, PlugInFunction::RefreshPosition, &RefreshPosition);
    return 0;
}

PLUGIN_EXPORT int UnLoadPlugIn()
{
    return 0;
}
