/*
 * Reads a text file whole into memory, then hands it out line by line, converted to Windows-1252.
 * Open resets the reader, keeps the bytes and detects UTF-16LE from the leading FF FE, placing the
 * read position just after it; ReadString then finds the next line end in the file's own units,
 * strips the line end and converts the line. The position always advances to a line boundary, so
 * reads in order give every line once, including a last line without a line end.
 */
#include "edition/CodePageTextFile.h"

#include "platform/CodePage.h"
#include "platform/Files.h"

#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kUtf16LeByteOrder = "\xFF\xFE";

// The offset just after the next line end, or the end of the bytes; a UTF-16 line end is the unit 0x000A.
std::size_t NextLineEnd(std::string_view bytes, std::size_t from, bool unicode)
{
    if (!unicode) {
        const std::size_t newline = bytes.find('\n', from);
        return newline == std::string_view::npos ? bytes.size() : newline + 1;
    }
    // Steps two bytes from a unit boundary, so a '\n' byte in the high half of a unit is never
    // taken for a line end; a lone trailing odd byte is not examined and the line runs to the end.
    for (std::size_t at = from; at + 1 < bytes.size(); at += 2)
        if (bytes[at] == '\n' && bytes[at + 1] == '\0')
            return at + 2;
    return bytes.size();
}

// Cuts the line end: "\r\n", or a single '\r' or '\n', in the file's own units.
std::string_view CutLineEnd(std::string_view line, bool unicode)
{
    const std::size_t unit = unicode ? 2 : 1;
    auto endsWith = [&](char c) {
        return line.size() >= unit && line[line.size() - unit] == c && (!unicode || line.back() == '\0');
    };
    if (endsWith('\n')) {
        line.remove_suffix(unit);
        // Only one '\r' is removed before a '\n': "\r\r\n" keeps one '\r' in the line.
        if (endsWith('\r'))
            line.remove_suffix(unit);
    } else if (endsWith('\r')) {
        line.remove_suffix(unit);
    }
    return line;
}

} // namespace

bool CCodePageTextFile::Open(const std::filesystem::path& path)
{
    // Closing first means a failed open leaves the reader closed and empty, not holding the
    // previous file.
    Close();
    std::optional<std::string> bytes = platform::ReadWholeFile(path);
    if (!bytes)
        return false;
    m_bytes = std::move(*bytes);
    m_isUnicode = m_bytes.starts_with(kUtf16LeByteOrder);
    m_position = m_isUnicode ? kUtf16LeByteOrder.size() : 0;
    m_isOpen = true;
    return true;
}

bool CCodePageTextFile::ReadString(std::string& line)
{
    // An empty file, or one holding only the byte-order bytes, yields no line at all.
    if (!m_isOpen || m_position >= m_bytes.size())
        return false;
    const std::string_view bytes(m_bytes);
    const std::size_t end = NextLineEnd(bytes, m_position, m_isUnicode);
    // A file ending in a line end gives no trailing empty line, because the position then equals
    // the size.
    line = ConvertLine(CutLineEnd(bytes.substr(m_position, end - m_position), m_isUnicode));
    m_position = end;
    return true;
}

void CCodePageTextFile::Close()
{
    m_bytes.clear();
    m_position = 0;
    m_isOpen = false;
    m_isUnicode = false;
}

std::string CCodePageTextFile::ConvertLine(std::string_view bytes) const
{
    // UTF-16 files are converted whatever code page was set.
    if (m_isUnicode)
        return platform::AnsiFromUtf16LeBytes(bytes);
    if (m_codePage == kUtf8CodePage)
        return platform::AnsiFromUtf8(bytes);
    // Any code page other than UTF-8 hands the bytes back unchanged.
    return std::string(bytes);
}
