/*
 * Copies the stream's contents into one contiguous block and hands the block's address and length
 * to the host's add or replace function, chosen by the save mode. The block lives only for this
 * call. That is enough because the host copies the bytes before it returns.
 */
#include "plugins/common/SendToHost.h"

#include "core/stream/DataBlock.h"
#include "core/stream/MemStream.h"
#include "plugins/common/SaveContext.h"

namespace {

// The two modes of host function 1.
constexpr int kHostAppend = 0;
constexpr int kHostInsert = 1;

} // namespace

int SendToHost(int saveMode, int index, int noRefresh, const ExeInterface* host, CMemStream* blob)
{
    // A missing host, dispatch function or stream fails before any bytes are copied.
    if (host == nullptr || host->CallExeFunction == nullptr || blob == nullptr)
        return 0;
    CDataBlock bytes;
    if (!blob->CopyToBlock(bytes))
        return 0;
    const ExeArg data = ToExeArg(bytes.GetData());
    const ExeArg size = bytes.GetSize();
    int result = ExeResult::Error;
    switch (saveMode) {
    case SaveMode::Append:
        result = host->CallExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr, HostFunction::AddPosition,
                                       kHostAppend, 0, data, size);
        break;
    case SaveMode::Insert:
        result = host->CallExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr, HostFunction::AddPosition,
                                       kHostInsert, index, data, size);
        break;
    case SaveMode::Replace:
        // Replace takes no mode argument, so the index moves to a1 and the no-refresh flag takes
        // the last slot, with any nonzero value sent as 1 (5 becomes 1).
        result = host->CallExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr,
                                       HostFunction::ReplacePosition, index, data, size, noRefresh != 0 ? 1 : 0);
        break;
    default:
        return 0;
    }
    return result == ExeResult::Done ? 1 : 0;
}
