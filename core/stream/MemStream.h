#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class CDataBlock;

// The binary stream of every byte form: little-endian ints and doubles without padding, texts as an int
// byte count followed by the bytes (Windows-1252, no terminator). Writes append or overwrite at the
// position, reads take bytes from it.
//
// A read that finds fewer bytes than it needs returns false, leaves its target as it was and moves to the
// end, so a damaged byte form never yields a value half made of old bytes.
class CMemStream {
public:
    enum class SeekFrom { Begin, Current, End };

    void WriteByte(int value); // the low byte
    void WriteInt(int value);
    void WriteDouble(double value);
    void WriteString(const std::string& text);

    bool ReadByte(std::uint8_t& value);
    bool ReadInt(int& value);
    bool ReadDouble(double& value);
    // Reads the count n and n bytes; the text ends at the first zero byte among them. A negative count
    // gives the empty text, a count past the end the remaining bytes and the end; both return false.
    bool ReadString(std::string& text);
    // Reads up to and including a zero byte; false when the stream ends first (the text then holds the rest).
    bool ReadZeroTerminatedString(std::string& text);

    std::size_t GetLength() const { return m_bytes.size(); }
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
    bool Seek(std::int64_t offset, SeekFrom from = SeekFrom::Begin);
    void SeekToBegin() { m_position = 0; }
    void SeekToEnd() { m_position = m_bytes.size(); }
    std::size_t GetPosition() const { return m_position; }
    void Write(const void* data, std::size_t count);
    // Copies up to count bytes and returns how many it copied.
    std::size_t Read(void* data, std::size_t count);
    // False, moved to the end, when fewer bytes remain.
    bool Skip(std::size_t count);
    std::size_t Remaining() const { return m_position < m_bytes.size() ? m_bytes.size() - m_position : 0; }
    // All bytes, for copying them elsewhere; valid until the next write.
    const unsigned char* GetBuffer() const { return m_bytes.data(); }

private:
    unsigned char* Reserve(std::size_t count);

    std::vector<unsigned char> m_bytes;
    std::size_t m_position = 0;
};
