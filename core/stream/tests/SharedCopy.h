#pragma once

#include "core/stream/ByteReader.h"
#include "core/stream/SharedBytes.h"

// Shared bytes with a copy of the given ones, for fixtures: the heap is not expected to refuse.
inline CSharedBytes SharedCopy(const CByteReader& bytes)
{
    CSharedBytes copy;
    copy.CopyFrom(bytes.GetBuffer(), bytes.GetLength());
    return copy;
}
