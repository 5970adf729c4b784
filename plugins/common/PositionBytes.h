#pragma once

#include "core/host/PlugInInterface.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"

// Takes apart a blob that the host handed over as address and size. False for no bytes, a negative
// size or a blob that does not read.
bool ReadPositionBytes(const void* data, int size, PositionHeader& header, PositionCommon* common,
                       CMemStream* privateData);
// The same through a stream that the caller keeps, so that reading blob after blob takes its memory once.
bool ReadPositionBytes(CMemStream& scratch, const void* data, int size, PositionHeader& header,
                       PositionCommon* common, CMemStream* privateData);

// A blob handed over as address and size, taken apart into records that are kept from blob to blob, so
// that their memory is taken once: for a plug-in's rebuild (function 4), which asks nothing of the host
// that could rebuild again while the parts are in use, and builds the description lines anew (the stored
// ones are read past).
class CStoredPosition {
public:
    // As ReadPositionBytes with the header, the common fields and the private data.
    bool Read(const void* data, int size);

    PositionHeader Header;
    PositionCommon Common;
    CMemStream PrivateData;

private:
    CMemStream m_blob;
};

// The in/out arguments of function 4: a2 addresses the place that holds the blob's address, a3 the place
// that holds its size. False when either place is missing or the blob is empty.
bool RefreshBytesOf(ExeArg a2, ExeArg a3, const void*& data, int& size);
