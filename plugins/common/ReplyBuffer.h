#pragma once

#include "core/host/PlugInInterface.h"
#include "core/stream/DataBlock.h"

class CMemStream;

// Bytes that a plug-in function hands back to the host: they stay in the plug-in's memory and are valid
// until the same buffer answers again, and the host copies them at once.
class CReplyBuffer {
public:
    // Copies the stream's bytes and stores their address into *data and their size into *size.
    // False, and both places untouched, when the bytes cannot be copied.
    bool Answer(CMemStream& stream, ExeArg* data, int* size);

private:
    CDataBlock m_block;
};
