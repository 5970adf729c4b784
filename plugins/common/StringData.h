#pragma once

#include "core/stream/ByteReader.h"

#include <string>

class CMemStream;

// The private data of positions that hold one text (catalogue single parts, text lines):
// int32 version 1, then the text as a string (int32 byte count and the bytes).

// Empties the stream and writes the text. Returns 1.
int EncodeStringData(CMemStream& stream, const std::string& text);
// Reads from the first byte. 1 with the text; 0 without an output, for another version, or when the bytes
// end before the text does.
int DecodeStringData(CByteReader bytes, std::string* text);
