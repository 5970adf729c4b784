#include "plugins/common/ReplyBuffer.h"

#include "core/stream/MemStream.h"

bool CReplyBuffer::Answer(CMemStream& stream, ExeArg* data, int* size)
{
    if (data == nullptr || size == nullptr || !stream.CopyToBlock(m_block))
        return false;
    *data = ToExeArg(m_block.GetData());
    *size = m_block.GetSize();
    return true;
}
