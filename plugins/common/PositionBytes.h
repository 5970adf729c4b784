#pragma once

#include "core/host/PlugInInterface.h"
#include "core/position/PositionData.h"

class CMemStream;

// Takes apart a blob that the host handed over as address and size. False for no bytes, a negative
// size or a blob that does not read.
bool ReadPositionBytes(const void* data, int size, PositionHeader& header, PositionCommon* common,
                       CMemStream* privateData);

// The in/out arguments of function 4: a2 addresses the place that holds the blob's address, a3 the place
// that holds its size. False when either place is missing or the blob is empty.
bool RefreshBytesOf(ExeArg a2, ExeArg a3, const void*& data, int& size);
