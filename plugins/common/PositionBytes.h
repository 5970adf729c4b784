#pragma once

#include "core/host/PlugInInterface.h"
#include "core/position/PositionData.h"
#include "core/stream/ByteReader.h"

// Takes apart a blob that the host handed over as address and size, reading the host's bytes where they lie
// (it only ever reads them). The common fields come without the description lines, which are read past: a
// plug-in builds them anew from its private data. The private data out is a reader over the private bytes
// among the host's, valid for as long as those are. False for no bytes, a negative size or a blob that does
// not read.
bool ReadPositionBytes(const void* data, int size, PositionHeader& header, PositionCommon* common,
                       CByteReader* privateData);

// A blob handed over as address and size, taken apart into records that are kept from blob to blob, so
// that their memory is taken once: for a plug-in's rebuild (function 4), which asks nothing of the host
// that could rebuild again while the parts are in use.
class CStoredPosition {
public:
    // As ReadPositionBytes with the header, the common fields and the private data.
    bool Read(const void* data, int size);

    PositionHeader Header;
    PositionCommon Common;
    CByteReader PrivateData;
};

// The in/out arguments of function 4: a2 addresses the place that holds the blob's address, a3 the place
// that holds its size. False when either place is missing or the blob is empty.
bool RefreshBytesOf(ExeArg a2, ExeArg a3, const void*& data, int& size);
