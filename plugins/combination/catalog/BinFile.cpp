/*
 * Reads catalogue files. CBinFile owns the whole file's bytes, and CBinReader walks a view of
 * them, every typed read passing Take's bounds check. Open hands the bytes to OpenBytes, which
 * keeps them only when CheckHeader passes. Views handed out point into the owned bytes until Close
 * or the next open replaces them.
 */
#include "plugins/combination/catalog/BinFile.h"

#include "platform/Files.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace combination {

bool CBinReader::ReadBool(bool& value)
{
    std::uint8_t byte = 0;
    if (!ReadUInt8(byte))
        return false;
    value = byte != 0;
    return true;
}

bool CBinReader::ReadInt8(std::int8_t& value)
{
    std::uint8_t byte = 0;
    if (!ReadUInt8(byte))
        return false;
    value = static_cast<std::int8_t>(byte);
    return true;
}

bool CBinReader::ReadInt16(std::int16_t& value)
{
    const unsigned char* bytes = Take(2);
    if (!bytes)
        return false;
    // Little-endian: bytes 0x34, 0x12 give 0x1234, and 0xFF, 0xFF give -1 after the cast.
    value = static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
    return true;
}

bool CBinReader::ReadString(std::string_view& text)
{
    // The count may be read before the bytes fail, so the start is kept to put the position back;
    // a negative count fails in Take.
    const std::int64_t start = m_position;
    std::int32_t count = 0;
    const unsigned char* bytes = nullptr;
    if (!ReadInt32(count) || !(bytes = Take(count))) {
        m_position = start;
        return false;
    }
    text = std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count));
    // The view ends at the first zero byte, but the position has moved past all count bytes. Count
    // 5 with bytes a, b, 0, c, d yields "ab" and moves 9 bytes.
    text = text.substr(0, text.find('\0'));
    return true;
}

bool CBinReader::ReadString(std::string& text)
{
    std::string_view view;
    if (!ReadString(view))
        return false;
    text.assign(view);
    return true;
}

bool CBinReader::ReadStringRef(std::string_view& text)
{
    const std::int64_t start = m_position;
    std::int32_t offset = 0;
    if (!ReadInt32(offset))
        return false;
    // A separate reader reads the string at the offset, so this reader moves only past the 4-byte
    // offset.
    CBinReader target(m_bytes, offset);
    if (!target.ReadString(text)) {
        m_position = start;
        return false;
    }
    return true;
}

bool CBinReader::ReadStringRef(std::string& text)
{
    std::string_view view;
    if (!ReadStringRef(view))
        return false;
    text.assign(view);
    return true;
}

bool CBinReader::Skip(std::int64_t count)
{
    return Take(count) != nullptr;
}

int CBinFile::Open(const std::filesystem::path& path)
{
    std::optional<std::string> bytes = platform::ReadWholeFile(path);
    if (!bytes) {
        // A failed read also drops any earlier file, so IsOpen reports false.
        Close();
        return CannotOpen;
    }
    return OpenBytes(std::move(*bytes));
}

int CBinFile::OpenBytes(std::string bytes)
{
    m_bytes = std::move(bytes);
    m_open = true;
    const int result = CheckHeader();
    if (result != Opened)
        Close();
    return result;
}

void CBinFile::Close()
{
    m_bytes.clear();
    m_bytes.shrink_to_fit();
    m_open = false;
}

int CBinFile::CheckHeader() const
{
    if (m_bytes.size() < Signature.size() || std::string_view(m_bytes).substr(0, Signature.size()) != Signature)
        return WrongSignature;
    std::int32_t version = 0;
    if (!ReadInt32(static_cast<std::int64_t>(Signature.size()), version) || version != Version)
        return WrongVersion;
    return Opened;
}

bool CBinFile::ReadString(std::int64_t offset, std::string& text) const
{
    CBinReader reader(m_bytes, offset);
    return reader.ReadString(text);
}

bool CBinFile::ReadInt32(std::int64_t offset, std::int32_t& value) const
{
    CBinReader reader(m_bytes, offset);
    return reader.ReadInt32(value);
}

std::string_view CBinFile::GetBytes(std::int64_t offset, std::int64_t count) const
{
    const std::int64_t size = GetSize();
    // Written as count > size - offset rather than offset + count > size, so large values cannot
    // overflow the sum.
    if (offset < 0 || count < 0 || offset > size || count > size - offset)
        return {};
    return std::string_view(m_bytes).substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(count));
}

std::int32_t CBinFile::CountFitting(std::int64_t offset, std::int32_t count, std::int64_t recordSize) const
{
    const std::int64_t size = GetSize();
    if (offset < 0 || offset > size || count <= 0 || recordSize <= 0)
        return 0;
    // With size 100, offset 20 and 28-byte records, 80 / 28 = 2; the result is the smaller of that
    // and count.
    return static_cast<std::int32_t>(std::min<std::int64_t>(count, (size - offset) / recordSize));
}

} // namespace combination
