#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Reads the byte forms of CMemStream from bytes that someone else owns and that it never changes: little-endian
// ints and doubles, texts as an int byte count followed by the bytes. It is a view, like std::string_view: the
// bytes must outlive it, and copying it copies the view, not the bytes. CMemStream reads through it, so the
// two read alike.
//
// A read that finds fewer bytes than it needs returns false, leaves its target as it was and moves to the
// end, so a damaged byte form never yields a value half made of old bytes. The position may lie past the end
// (Seek allows it); every read there fails.
class CByteReader {
public:
    enum class SeekFrom { Begin, Current, End };

    CByteReader() = default;
    // The bytes must hold length bytes; null only with length 0.
    CByteReader(const void* bytes, std::size_t length, std::size_t position = 0)
        : m_bytes(static_cast<const unsigned char*>(bytes)), m_length(length), m_position(position)
    {
    }

    bool ReadByte(std::uint8_t& value)
    {
        if (Remaining() < 1)
            return Skip(1);
        value = m_bytes[m_position++];
        return true;
    }
    bool ReadInt(int& value)
    {
        if (Remaining() < 4)
            return Skip(4);
        value = static_cast<int>(LoadLittleEndian<std::uint32_t>(m_bytes + m_position));
        m_position += 4;
        return true;
    }
    bool ReadDouble(double& value)
    {
        if (Remaining() < 8)
            return Skip(8);
        value = std::bit_cast<double>(LoadLittleEndian<std::uint64_t>(m_bytes + m_position));
        m_position += 8;
        return true;
    }
    // Reads the count n and n bytes; the text ends at the first zero byte among them. A negative count
    // gives the empty text, a count past the end the remaining bytes and the end; both return false.
    bool ReadString(std::string& text);
    // Reads up to and including a zero byte; false when the bytes end first (the text then holds the rest).
    bool ReadZeroTerminatedString(std::string& text);
    // Copies up to count bytes and returns how many it copied.
    std::size_t Read(void* data, std::size_t count);
    // A reader over the next count bytes, which this one moves past; false, moved to the end, when fewer
    // remain.
    bool ReadPart(std::size_t count, CByteReader& part)
    {
        if (Remaining() < count)
            return Skip(count);
        part = CByteReader(count > 0 ? m_bytes + m_position : nullptr, count);
        m_position += count;
        return true;
    }

    // False, moved to the end, when fewer bytes remain.
    bool Skip(std::size_t count)
    {
        if (Remaining() < count) {
            SeekToEnd();
            return false;
        }
        m_position += count;
        return true;
    }
    // False, and the position unchanged, when the target would lie before the start.
    bool Seek(std::int64_t offset, SeekFrom from = SeekFrom::Begin)
    {
        const std::int64_t base = from == SeekFrom::Begin     ? 0
                                  : from == SeekFrom::Current ? static_cast<std::int64_t>(m_position)
                                                              : static_cast<std::int64_t>(m_length);
        if (offset < -base)
            return false;
        m_position = static_cast<std::size_t>(base + offset);
        return true;
    }
    void SeekToBegin() { m_position = 0; }
    void SeekToEnd() { m_position = m_length; }
    std::size_t GetPosition() const { return m_position; }
    std::size_t GetLength() const { return m_length; }
    std::size_t Remaining() const { return m_position < m_length ? m_length - m_position : 0; }
    // All the bytes, from the first.
    const unsigned char* GetBuffer() const { return m_bytes; }

private:
    // One load on a little-endian machine: the compiler does not merge the bytes of the general form.
    template <typename Unsigned>
    static Unsigned LoadLittleEndian(const unsigned char* source)
    {
        Unsigned value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, source, sizeof value);
        } else {
            for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
                value |= static_cast<Unsigned>(source[i]) << (8 * i);
        }
        return value;
    }

    const unsigned char* m_bytes = nullptr;
    std::size_t m_length = 0;
    std::size_t m_position = 0;
};
