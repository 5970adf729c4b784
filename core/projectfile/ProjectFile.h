#pragma once

#include <functional>

class CMemStream;
class CProjectData;

// The project file *.spr: the magic, version 1, the checksum of every byte from offset 24, the eight
// project texts, the selling-price level, every position's blob, the numbering rules and the step after a
// typed-in number. Position numbers are not stored; opening a project renumbers it. The whole file is built
// in one stream before it is written, and read whole into one stream before it is parsed.

// Empties the stream and writes the whole file into it; 1.
int WriteProjectFile(const CProjectData& project, CMemStream& stream);

// Converts a file of the previous program version into the project, the stream standing after the file's first
// int; returns as ReadProjectFile does. The conversion lives above the project file and is handed in.
using LegacyProjectReader = std::function<int(CMemStream& stream, CProjectData& project)>;

// Empties the project's positions and numbering rules, then reads the file by its kind; a file of the previous
// program version goes to readLegacy (without one it is refused as no project file). 1 read; 0 refused after
// its message, or declined by the user. A refused project may be partly filled and is discarded. The stream is
// handed over: the positions of a file of the current format stay in its bytes, which they share.
int ReadProjectFile(CMemStream&& stream, CProjectData& project, const LegacyProjectReader& readLegacy);

// The reader of the current format, from the version on. Every count and size is checked against the bytes
// that remain before anything is allocated from it; a file that does not hold what it declares is refused
// with "Fehler: Datei ist fehlerhaft!", also after the user chose to open it despite a checksum error. Once
// the whole file has been read, its positions take the stream's bytes over.
int ReadProjectVersion1(CMemStream&& stream, CProjectData& project);
