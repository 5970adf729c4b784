/*
 * Copies a stream's bytes into the buffer's own stream and hands their address and size to the
 * host's places.
 */
#include "plugins/common/ReplyBuffer.h"

#include <climits>
#include <new>

bool CReplyBuffer::Answer(CMemStream& stream, ExeArg* data, int* size)
{
    // The size travels as an int, so a stream longer than INT_MAX is refused before anything is
    // copied.
    if (data == nullptr || size == nullptr || stream.GetLength() > static_cast<std::size_t>(INT_MAX))
        return false;
    try {
        // A failed allocation returns false before either place is written.
        m_bytes.LoadFromBytes(stream.GetBuffer(), stream.GetLength());
    } catch (const std::bad_alloc&) {
        return false;
    }
    *data = ToExeArg(m_bytes.GetBuffer());
    *size = static_cast<int>(m_bytes.GetLength());
    return true;
}
