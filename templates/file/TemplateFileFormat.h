#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Names and limits of the *.tp1 file shared by its reader and writer.
namespace templatefile {

inline constexpr const char* FileId = "Template280404";
inline constexpr int FileVersion = 1;
// Texts are read with a buffer of this size, so a longer value comes back cut to one character less.
inline constexpr std::size_t ValueBufferSize = 5000;

inline constexpr const char* General = "GENERAL";
inline constexpr const char* WorkAreaSite1 = "WORKAREASITE1";
inline constexpr const char* WorkAreaSite2 = "WORKAREASITE2";

// Numbered sections: a name, then the index as "%d" writes it; a row's elements follow the row's name.
inline constexpr std::string_view FontName = "FONT";
inline constexpr std::string_view Site1ObjectName = "SITE1OBJECT";
inline constexpr std::string_view Site2ObjectName = "SITE2OBJECT";
inline constexpr std::string_view ColumnName = "COLUMN";
inline constexpr std::string_view RowName = "ROW";
inline constexpr std::string_view RowTextName = "COLUMN";
inline constexpr std::string_view RowLineName = "LINE";

inline std::string Numbered(std::string_view name, int index) { return std::string(name) + std::to_string(index); }
inline std::string FontSection(int index) { return Numbered(FontName, index); }
inline std::string SiteObjectSection(int site, int index)
{
    return Numbered(site == 1 ? Site1ObjectName : Site2ObjectName, index);
}
inline std::string ColumnSection(int index) { return Numbered(ColumnName, index); }
inline std::string RowSection(int row) { return Numbered(RowName, row); }
inline std::string RowTextSection(int row, int element) { return RowSection(row) + Numbered(RowTextName, element); }
inline std::string RowLineSection(int row, int element) { return RowSection(row) + Numbered(RowLineName, element); }

// Edges from a position and a size and back. The file holds both as 32-bit ints; sums and differences wrap
// modulo 2^32, so that any value read is written back unchanged.
inline std::int32_t FarEdge(std::int32_t position, std::int32_t size)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(position) + static_cast<std::uint32_t>(size));
}
inline std::int32_t Extent(std::int32_t nearEdge, std::int32_t farEdge)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(farEdge) - static_cast<std::uint32_t>(nearEdge));
}

} // namespace templatefile
