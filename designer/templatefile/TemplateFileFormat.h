#pragma once

#include <cstdint>
#include <string>

// Names and limits of the *.tp1 file shared by its reader and writer.
namespace templatefile {

inline constexpr const char* FileId = "Template280404";
inline constexpr int FileVersion = 1;
// Texts are read with a buffer of this size, so a longer value comes back cut to one character less.
inline constexpr std::size_t ValueBufferSize = 5000;

inline constexpr const char* General = "GENERAL";
inline constexpr const char* WorkAreaSite1 = "WORKAREASITE1";
inline constexpr const char* WorkAreaSite2 = "WORKAREASITE2";

inline std::string FontSection(int index) { return "FONT" + std::to_string(index); }
inline std::string SiteObjectSection(int site, int index)
{
    return "SITE" + std::to_string(site) + "OBJECT" + std::to_string(index);
}
inline std::string ColumnSection(int index) { return "COLUMN" + std::to_string(index); }
inline std::string RowSection(int row) { return "ROW" + std::to_string(row); }
inline std::string RowTextSection(int row, int element)
{
    return RowSection(row) + "COLUMN" + std::to_string(element);
}
inline std::string RowLineSection(int row, int element) { return RowSection(row) + "LINE" + std::to_string(element); }

// Edges from a position and a size and back, wrapping like the original's 32-bit arithmetic so that any
// value read is written back unchanged.
inline std::int32_t FarEdge(std::int32_t position, std::int32_t size)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(position) + static_cast<std::uint32_t>(size));
}
inline std::int32_t Extent(std::int32_t nearEdge, std::int32_t farEdge)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(farEdge) - static_cast<std::uint32_t>(nearEdge));
}

} // namespace templatefile
