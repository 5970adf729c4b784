#pragma once

#include "core/host/PlugInInterface.h"
#include "core/stream/MemStream.h"

// Bytes that a plug-in function hands back to the host: they stay in the plug-in's memory and are valid
// until the same buffer answers again, and the host copies them at once. The buffer keeps its memory from
// answer to answer.
class CReplyBuffer {
public:
    // Copies the stream's bytes and stores their address into *data and their size into *size.
    // False, and both places untouched, when the bytes cannot be copied or their size is too large.
    bool Answer(CMemStream& stream, ExeArg* data, int* size);

private:
    CMemStream m_bytes;
};
