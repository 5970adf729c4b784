#pragma once

#include "core/host/PlugInInterface.h"
#include "core/stream/MemStream.h"
#include "plugins/common/PositionBytes.h"
#include "plugins/common/ReplyBuffer.h"
#include "plugins/common/SaveContext.h"

// Plug-in function 4 around a plug-in's own rebuild: takes the stored blob from the host's in/out places,
// saves in refresh mode (nothing is sent to the host) and answers with the new bytes through the reply buffer.
// rebuild(const void* bytes, int size, CMemStream& out) returns whether it wrote the new blob.
template <typename Rebuild>
int RebuildPositionForHost(CSaveContext& context, CReplyBuffer& reply, ExeArg index, ExeArg bytesPlace,
                           ExeArg sizePlace, Rebuild rebuild)
{
    const void* bytes = nullptr;
    int size = 0;
    if (!RefreshBytesOf(bytesPlace, sizePlace, bytes, size))
        return ExeResult::Error;
    context.SetTarget(SaveMode::Refresh, ExeArgInt(index));
    CMemStream out;
    if (!rebuild(bytes, size, out) ||
        !reply.Answer(out, ExeArgPointer<ExeArg>(bytesPlace), ExeArgPointer<int>(sizePlace)))
        return ExeResult::Error;
    return ExeResult::Done;
}
