/*
 * Writes a position record and its private data as a blob. In refresh mode with an out stream, the
 * blob goes straight into that stream. In every other case it is written into a local stream and
 * handed to SendToHost with the context's mode, index and host.
 */
#include "plugins/common/DeliverPosition.h"

#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "plugins/common/SaveContext.h"
#include "plugins/common/SendToHost.h"

Delivery DeliverPosition(const CPositionData& record, const CMemStream* privateData, const CSaveContext& context,
                         CMemStream* out, int noRefresh)
{
    // Refresh mode without an out stream falls through to the sending path.
    if (context.SaveMode == SaveMode::Refresh && out != nullptr)
        return record.WriteBlob(*out, privateData) ? Delivery::Done : Delivery::WriteFailed;
    CMemStream blob;
    if (!record.WriteBlob(blob, privateData))
        return Delivery::WriteFailed;
    return SendToHost(context.SaveMode, context.SaveIndex, noRefresh, context.Host, &blob) ? Delivery::Done
                                                                                            : Delivery::Refused;
}
