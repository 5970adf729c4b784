#pragma once

#include <filesystem>

class CMemStream;
class CProjectData;

// A project file of the previous program version (first int 0x18CFEB9B): after message 4034 its project
// texts, selling-price level and positions become the project, each position in the current form of the
// plug-in that owns its kind, translated after the conversion tables of the given file (a missing file is
// no tables). Returns 1; 0 after message 4030 for a damaged file, or after a message naming the line of a
// tables file that cannot be read. The opened project is renumbered with every position rebuilt by its
// plug-in, which replaces what the conversion could only guess.
int ReadLegacyProject(CMemStream& stream, CProjectData& project, const std::filesystem::path& tablesFile);
