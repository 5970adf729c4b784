#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace combination {

// A read position in the bytes of a binary file: little-endian typed reads that move on. A read that would
// reach past the end fails, leaves its target and the position as they were, and returns false.
class CBinReader {
public:
    CBinReader(std::string_view bytes, std::int64_t position) : m_bytes(bytes), m_position(position) {}

    bool ReadBool(bool& value);
    bool ReadInt8(std::int8_t& value);
    bool ReadUInt8(std::uint8_t& value)
    {
        const unsigned char* bytes = Take(1);
        if (!bytes)
            return false;
        value = bytes[0];
        return true;
    }
    bool ReadInt16(std::int16_t& value);
    bool ReadInt32(std::int32_t& value)
    {
        std::uint32_t bits = 0;
        if (!ReadUInt32(bits))
            return false;
        value = static_cast<std::int32_t>(bits);
        return true;
    }
    bool ReadUInt32(std::uint32_t& value)
    {
        const unsigned char* bytes = Take(4);
        if (!bytes)
            return false;
        value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
        return true;
    }
    // A string: int32 byte count, then the bytes; the text ends at a zero byte among them.
    bool ReadString(std::string& text);
    // The same as a view of the file's bytes.
    bool ReadString(std::string_view& text);
    // A string reference: the int32 offset of a string (int32 byte count, then the bytes). The position
    // moves past the reference only.
    bool ReadStringRef(std::string& text);
    bool ReadStringRef(std::string_view& text);
    bool Skip(std::int64_t count);

    std::int64_t GetPosition() const { return m_position; }

private:
    // The next count bytes, moving past them; null when they do not all lie in the bytes. The reads of every
    // catalogue lookup go through here, so it stays in the header.
    const unsigned char* Take(std::int64_t count)
    {
        const auto size = static_cast<std::int64_t>(m_bytes.size());
        if (m_position < 0 || count < 0 || m_position > size || count > size - m_position)
            return nullptr;
        const auto* bytes = reinterpret_cast<const unsigned char*>(m_bytes.data()) + m_position;
        m_position += count;
        return bytes;
    }

    std::string_view m_bytes;
    std::int64_t m_position;
};

// The bytes of a catalogue file with its header check. The file is read whole when it is opened, so every
// later read is a bounds-checked look into memory.
class CBinFile {
public:
    static constexpr std::string_view Signature = "PLAVORAKATALOGV1";
    static constexpr std::int32_t Version = 1;

    enum OpenResult : int { Opened = 1, CannotOpen = 2, WrongSignature = 3, WrongVersion = 4 };

    // Reads the file and checks its header; the result is one of OpenResult.
    int Open(const std::filesystem::path& path);
    // The same for bytes already in memory.
    int OpenBytes(std::string bytes);
    void Close();
    bool IsOpen() const { return m_open; }

    std::int64_t GetSize() const { return static_cast<std::int64_t>(m_bytes.size()); }
    CBinReader ReaderAt(std::int64_t offset) const { return CBinReader(m_bytes, offset); }
    // The string stored at an offset (int32 byte count, then the bytes); the text ends at a zero byte.
    bool ReadString(std::int64_t offset, std::string& text) const;
    bool ReadInt32(std::int64_t offset, std::int32_t& value) const;
    // count bytes from offset; empty when they do not all lie in the file.
    std::string_view GetBytes(std::int64_t offset, std::int64_t count) const;
    // How many records of recordSize bytes from offset on lie wholly in the file, at most count.
    std::int32_t CountFitting(std::int64_t offset, std::int32_t count, std::int64_t recordSize) const;

private:
    int CheckHeader() const;

    std::string m_bytes;
    bool m_open = false;
};

} // namespace combination
