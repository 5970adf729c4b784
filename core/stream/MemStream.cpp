#include "core/stream/MemStream.h"

#include "core/stream/Checksum.h"
#include "core/stream/DataBlock.h"
#include "platform/Files.h"

#include <bit>
#include <cstring>
#include <string_view>

namespace {

template <typename Unsigned>
void StoreLittleEndian(unsigned char* target, Unsigned value)
{
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
        target[i] = static_cast<unsigned char>(value >> (8 * i));
}

template <typename Unsigned>
Unsigned LoadLittleEndian(const unsigned char* source)
{
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
        value |= static_cast<Unsigned>(source[i]) << (8 * i);
    return value;
}

// The bytes up to the first zero byte among the given ones, or all of them.
std::string_view TextBefore(const unsigned char* bytes, std::size_t count)
{
    if (count == 0)
        return {};
    const auto* text = reinterpret_cast<const char*>(bytes);
    const void* zero = std::memchr(text, 0, count);
    return {text, zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - text) : count};
}

} // namespace

unsigned char* CMemStream::Reserve(std::size_t count)
{
    if (m_bytes.size() < m_position + count)
        m_bytes.resize(m_position + count);
    unsigned char* target = m_bytes.data() + m_position;
    m_position += count;
    return target;
}

void CMemStream::WriteByte(int value)
{
    *Reserve(1) = static_cast<unsigned char>(value);
}

void CMemStream::WriteInt(int value)
{
    StoreLittleEndian(Reserve(4), static_cast<std::uint32_t>(value));
}

void CMemStream::WriteDouble(double value)
{
    StoreLittleEndian(Reserve(8), std::bit_cast<std::uint64_t>(value));
}

void CMemStream::WriteString(const std::string& text)
{
    WriteInt(static_cast<int>(text.size()));
    Write(text.data(), text.size());
}

bool CMemStream::Skip(std::size_t count)
{
    if (Remaining() < count) {
        SeekToEnd();
        return false;
    }
    m_position += count;
    return true;
}

bool CMemStream::ReadByte(std::uint8_t& value)
{
    if (Remaining() < 1)
        return Skip(1);
    value = m_bytes[m_position++];
    return true;
}

bool CMemStream::ReadInt(int& value)
{
    if (Remaining() < 4)
        return Skip(4);
    value = static_cast<int>(LoadLittleEndian<std::uint32_t>(m_bytes.data() + m_position));
    m_position += 4;
    return true;
}

bool CMemStream::ReadDouble(double& value)
{
    if (Remaining() < 8)
        return Skip(8);
    value = std::bit_cast<double>(LoadLittleEndian<std::uint64_t>(m_bytes.data() + m_position));
    m_position += 8;
    return true;
}

bool CMemStream::ReadString(std::string& text)
{
    int count = 0;
    if (!ReadInt(count))
        return false;
    if (count < 0) {
        text.clear();
        return false;
    }
    const bool complete = Remaining() >= static_cast<std::size_t>(count);
    const std::size_t available = complete ? static_cast<std::size_t>(count) : Remaining();
    text.assign(TextBefore(m_bytes.data() + m_position, available));
    m_position += available;
    return complete;
}

bool CMemStream::ReadZeroTerminatedString(std::string& text)
{
    const std::size_t available = Remaining();
    text.assign(TextBefore(m_bytes.data() + m_position, available));
    const bool terminated = text.size() < available;
    m_position += terminated ? text.size() + 1 : available;
    return terminated;
}

int CMemStream::CopyToBlock(CDataBlock& block)
{
    if (!block.Allocate(m_bytes.size()))
        return 0;
    if (!m_bytes.empty())
        std::memcpy(block.GetData(), m_bytes.data(), m_bytes.size());
    m_position = m_bytes.size();
    return 1;
}

int CMemStream::LoadFromBlock(const CDataBlock& block)
{
    return LoadFromBytes(block.GetData(), static_cast<std::size_t>(block.GetSize()));
}

int CMemStream::LoadFromBytes(const void* data, std::size_t count)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (bytes == nullptr)
        count = 0;
    const bool ownBytes = count > 0 && bytes >= m_bytes.data() && bytes < m_bytes.data() + m_bytes.size();
    if (ownBytes)
        m_bytes = std::vector<unsigned char>(bytes, bytes + count);
    else
        m_bytes.assign(bytes, bytes + count);
    m_position = 0;
    return 1;
}

int CMemStream::LoadFromFile(const std::filesystem::path& path)
{
    const std::optional<std::string> contents = platform::ReadWholeFile(path);
    if (!contents)
        return 0;
    return LoadFromBytes(contents->data(), contents->size());
}

std::uint32_t CMemStream::Crc32(std::size_t offset) const
{
    if (offset >= m_bytes.size())
        return 0;
    return ProjectChecksum(m_bytes.data() + offset, m_bytes.size() - offset);
}

void CMemStream::SetLength(std::size_t length)
{
    m_bytes.resize(length);
    if (m_position > length)
        m_position = length;
}

bool CMemStream::Seek(std::int64_t offset, SeekFrom from)
{
    const std::int64_t base = from == SeekFrom::Begin     ? 0
                              : from == SeekFrom::Current ? static_cast<std::int64_t>(m_position)
                                                          : static_cast<std::int64_t>(m_bytes.size());
    if (offset < -base)
        return false;
    m_position = static_cast<std::size_t>(base + offset);
    return true;
}

void CMemStream::Write(const void* data, std::size_t count)
{
    if (count > 0)
        std::memcpy(Reserve(count), data, count);
}

std::size_t CMemStream::Read(void* data, std::size_t count)
{
    const std::size_t copied = count < Remaining() ? count : Remaining();
    if (copied > 0)
        std::memcpy(data, m_bytes.data() + m_position, copied);
    m_position += copied;
    return copied;
}
