#pragma once

#include "core/stream/ByteReader.h"
#include "core/stream/SharedBytes.h"

#include <vector>

class CMemStream;

// The payload of the position clipboard: int32 version 1, int32 count N, then N times an int32 size and that
// many bytes of a position's PositionBlob as the project stores it.
inline constexpr int ClipboardPositionsVersion = 1;

// Empties the stream and writes the payload of the positions' bytes, read where they lie. 1.
int WriteClipboardPositions(CMemStream& stream, const std::vector<CByteReader>& positions);

// Reads the payload from its first byte. The payload is taken whole or not at all: a version other than 1, or a
// count or size that the bytes do not hold, gives false and an empty list. Each position's bytes are taken as
// they are, readable or not, as the project stored them: a position that was cut comes back as it went. They
// are parts of the payload's bytes, which they share, without a copy. Bytes after the last position are ignored.
bool ReadClipboardPositions(const CSharedBytes& payload, std::vector<CSharedBytes>& positions);
