#pragma once

#include "core/stream/ByteReader.h"

#include <string>

class CMemStream;

// The private data of a title: int32 version 2, the text as a string, the outline level as int32.
// Versions 0 and 1 held the text alone.

// Empties the stream and writes version 2.
void WriteTitelData(CMemStream& stream, const std::string& text, int level);
// Reads from the first byte; the level of a version 0 or 1 title is 0. False for another version
// (read as unsigned: 3 and more) or bytes that end early; the outputs are then left as they were.
bool ReadTitelData(CByteReader bytes, std::string& text, int& level);
