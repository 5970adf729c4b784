#pragma once

#include "core/stream/ByteReader.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>

class CDataBlock;
class CSharedBytes;

// The binary stream of every byte form: little-endian ints and doubles without padding, texts as an int
// byte count followed by the bytes (Windows-1252, no terminator). Writes append or overwrite at the
// position, reads take bytes from it.
//
// A read that finds fewer bytes than it needs returns false, leaves its target as it was and moves to the
// end, so a damaged byte form never yields a value half made of old bytes.
//
// The memory grows in steps of 1024 bytes, several steps at once as the stream grows, so that a long stream
// is not copied again on every step; emptying the stream keeps its memory for the next bytes.
class CMemStream {
public:
    using SeekFrom = CByteReader::SeekFrom;

    CMemStream() = default;
    CMemStream(const CMemStream& other);
    CMemStream& operator=(const CMemStream& other);
    CMemStream(CMemStream&& other) noexcept;
    CMemStream& operator=(CMemStream&& other) noexcept;
    ~CMemStream();

    // Every byte form is written and read through these, so the writes and the fixed-size reads stay in the
    // header.
    void WriteByte(int value) { *Reserve(1) = static_cast<unsigned char>(value); } // the low byte
    void WriteInt(int value) { StoreLittleEndian(Reserve(4), static_cast<std::uint32_t>(value)); }
    void WriteDouble(double value) { StoreLittleEndian(Reserve(8), std::bit_cast<std::uint64_t>(value)); }
    void WriteString(const std::string& text)
    {
        WriteInt(static_cast<int>(text.size()));
        Write(text.data(), text.size());
    }

    // The reads are CByteReader's, at the stream's position.
    bool ReadByte(std::uint8_t& value)
    {
        return ReadThrough([&value](CByteReader& reader) { return reader.ReadByte(value); });
    }
    bool ReadInt(int& value)
    {
        return ReadThrough([&value](CByteReader& reader) { return reader.ReadInt(value); });
    }
    bool ReadDouble(double& value)
    {
        return ReadThrough([&value](CByteReader& reader) { return reader.ReadDouble(value); });
    }
    bool ReadString(std::string& text)
    {
        return ReadThrough([&text](CByteReader& reader) { return reader.ReadString(text); });
    }
    bool ReadZeroTerminatedString(std::string& text)
    {
        return ReadThrough([&text](CByteReader& reader) { return reader.ReadZeroTerminatedString(text); });
    }
    // A reader over the stream's bytes from the first, for the readers of byte forms; valid until the next
    // write. Not of a temporary, whose bytes go at the end of the statement.
    operator CByteReader() const& { return CByteReader(m_bytes, m_length); }
    operator CByteReader() const&& = delete;

    std::size_t GetLength() const { return m_length; }
    // 1 done; 0 when the block cannot be allocated. The position is then at the end.
    int CopyToBlock(CDataBlock& block);
    // Each replaces the contents and rewinds; 1 done.
    int LoadFromBlock(const CDataBlock& block);
    int LoadFromBytes(const void* data, std::size_t count);
    // 0 when the file cannot be read (the stream is then unchanged), else 1.
    int LoadFromFile(const std::filesystem::path& path);
    // The project file's checksum (see Checksum.h) of the bytes from offset to the end; 0 when offset is
    // at or past the end. The position is left where it was.
    std::uint32_t Crc32(std::size_t offset) const;

    // The memory file's own operations.
    void SetLength(std::size_t length);
    // False, and the position unchanged, when the target would lie before the start.
    bool Seek(std::int64_t offset, SeekFrom from = SeekFrom::Begin)
    {
        return ReadThrough([offset, from](CByteReader& reader) { return reader.Seek(offset, from); });
    }
    void SeekToBegin() { m_position = 0; }
    void SeekToEnd() { m_position = m_length; }
    std::size_t GetPosition() const { return m_position; }
    void Write(const void* data, std::size_t count)
    {
        if (count > 0)
            std::memcpy(Reserve(count), data, count);
    }
    // Copies up to count bytes and returns how many it copied.
    std::size_t Read(void* data, std::size_t count)
    {
        return ReadThrough([data, count](CByteReader& reader) { return reader.Read(data, count); });
    }
    // False, moved to the end, when fewer bytes remain.
    bool Skip(std::size_t count)
    {
        return ReadThrough([count](CByteReader& reader) { return reader.Skip(count); });
    }
    std::size_t Remaining() const { return ReaderAtPosition().Remaining(); }
    // All bytes, for copying them elsewhere, or for changing them where they are; valid until the next write.
    const unsigned char* GetBuffer() const { return m_bytes; }
    unsigned char* GetBuffer() { return m_bytes; }
    // Hands the bytes over, without a copy, as bytes that never change again; the stream is then empty.
    // std::bad_alloc when there is no memory for sharing them (the stream is then empty too).
    CSharedBytes ShareBytes();

private:
    CByteReader ReaderAtPosition() const { return CByteReader(m_bytes, m_length, m_position); }
    // Runs a read of the reader at the stream's position and moves the stream as far as the reader moved.
    template <typename Read>
    std::invoke_result_t<Read&, CByteReader&> ReadThrough(Read read)
    {
        CByteReader reader = ReaderAtPosition();
        const auto result = read(reader);
        m_position = reader.GetPosition();
        return result;
    }
    // One store on a little-endian machine, as CByteReader's loads.
    template <typename Unsigned>
    static void StoreLittleEndian(unsigned char* target, Unsigned value)
    {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(target, &value, sizeof value);
        } else {
            for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
                target[i] = static_cast<unsigned char>(value >> (8 * i));
        }
    }

    // The place of count bytes at the position, which moves past them; the stream is lengthened to them
    // (bytes between the old end and the position become zeros).
    unsigned char* Reserve(std::size_t count)
    {
        const std::size_t end = m_position + count;
        if (end > m_length) {
            if (end > m_capacity || m_position > m_length)
                Lengthen(end);
            else
                m_length = end;
        }
        unsigned char* target = m_bytes + m_position;
        m_position = end;
        return target;
    }
    // The length becomes length (more than now): memory grown when needed, the new bytes up to the position
    // zeros.
    void Lengthen(std::size_t length);
    // Memory for at least n bytes, keeping the bytes there are; throws std::bad_alloc when there is none.
    void Grow(std::size_t n);
    // Memory for n bytes whose contents do not matter; the stream is empty when new memory was taken.
    // False, and nothing changed, when there is none.
    bool TakeFreshMemory(std::size_t n);

    unsigned char* m_bytes = nullptr; // m_capacity bytes from the C heap, m_length of them in the stream
    std::size_t m_length = 0;
    std::size_t m_capacity = 0;
    std::size_t m_position = 0;
};
