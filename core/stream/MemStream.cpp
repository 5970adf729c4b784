#include "core/stream/MemStream.h"

#include "core/stream/Checksum.h"
#include "core/stream/DataBlock.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

namespace {

// The bytes up to the first zero byte among the given ones, or all of them.
std::string_view TextBefore(const unsigned char* bytes, std::size_t count)
{
    if (count == 0)
        return {};
    const auto* text = reinterpret_cast<const char*>(bytes);
    const void* zero = std::memchr(text, 0, count);
    return {text, zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - text) : count};
}

// The stream's memory grows in whole steps of this many bytes.
constexpr std::size_t GrowthStep = 1024;

std::size_t RoundUpToStep(std::size_t n)
{
    return (n + GrowthStep - 1) / GrowthStep * GrowthStep;
}

} // namespace

CMemStream::CMemStream(const CMemStream& other)
{
    LoadFromBytes(other.m_bytes, other.m_length);
    m_position = other.m_position;
}

CMemStream& CMemStream::operator=(const CMemStream& other)
{
    if (this != &other) {
        LoadFromBytes(other.m_bytes, other.m_length);
        m_position = other.m_position;
    }
    return *this;
}

CMemStream::CMemStream(CMemStream&& other) noexcept
    : m_bytes(std::exchange(other.m_bytes, nullptr)), m_length(std::exchange(other.m_length, 0)),
      m_capacity(std::exchange(other.m_capacity, 0)), m_position(std::exchange(other.m_position, 0))
{
}

CMemStream& CMemStream::operator=(CMemStream&& other) noexcept
{
    if (this != &other) {
        std::free(m_bytes);
        m_bytes = std::exchange(other.m_bytes, nullptr);
        m_length = std::exchange(other.m_length, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_position = std::exchange(other.m_position, 0);
    }
    return *this;
}

CMemStream::~CMemStream()
{
    std::free(m_bytes);
}

void CMemStream::Grow(std::size_t n)
{
    if (n <= m_capacity)
        return;
    // Half as much again as there is, so that a stream written byte by byte is copied only now and then.
    const std::size_t capacity = RoundUpToStep(std::max(n, m_capacity + m_capacity / 2));
    auto* bytes = static_cast<unsigned char*>(std::realloc(m_bytes, capacity));
    if (bytes == nullptr)
        throw std::bad_alloc();
    m_bytes = bytes;
    m_capacity = capacity;
}

bool CMemStream::TakeFreshMemory(std::size_t n)
{
    if (n <= m_capacity)
        return true;
    const std::size_t capacity = RoundUpToStep(n);
    auto* bytes = static_cast<unsigned char*>(std::malloc(capacity));
    if (bytes == nullptr)
        return false;
    std::free(m_bytes);
    m_bytes = bytes;
    m_capacity = capacity;
    m_length = 0;
    m_position = 0;
    return true;
}

void CMemStream::Lengthen(std::size_t length)
{
    Grow(length);
    if (m_position > m_length)
        std::memset(m_bytes + m_length, 0, m_position - m_length);
    m_length = length;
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
    text.assign(TextBefore(available > 0 ? m_bytes + m_position : nullptr, available));
    m_position += available;
    return complete;
}

bool CMemStream::ReadZeroTerminatedString(std::string& text)
{
    const std::size_t available = Remaining();
    text.assign(TextBefore(available > 0 ? m_bytes + m_position : nullptr, available));
    const bool terminated = text.size() < available;
    m_position += terminated ? text.size() + 1 : available;
    return terminated;
}

int CMemStream::CopyToBlock(CDataBlock& block)
{
    if (!block.SetData(m_bytes, m_length))
        return 0;
    m_position = m_length;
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
    const bool ownBytes = count > 0 && bytes >= m_bytes && bytes < m_bytes + m_length;
    if (ownBytes) {
        std::memmove(m_bytes, bytes, count);
    } else {
        if (!TakeFreshMemory(count))
            throw std::bad_alloc();
        if (count > 0)
            std::memcpy(m_bytes, bytes, count);
    }
    m_length = count;
    m_position = 0;
    return 1;
}

int CMemStream::LoadFromFile(const std::filesystem::path& path)
{
    // The file's bytes go straight into the stream's memory, which is only replaced once they are read.
    CMemStream file;
    const std::optional<std::size_t> count = platform::ReadWholeFileInto(path, [&file](std::size_t size) {
        return file.TakeFreshMemory(size) ? file.m_bytes : nullptr;
    });
    if (!count)
        return 0;
    file.m_length = *count;
    *this = std::move(file);
    return 1;
}

std::uint32_t CMemStream::Crc32(std::size_t offset) const
{
    if (offset >= m_length)
        return 0;
    return ProjectChecksum(m_bytes + offset, m_length - offset);
}

void CMemStream::SetLength(std::size_t length)
{
    if (length > m_length) {
        Grow(length);
        std::memset(m_bytes + m_length, 0, length - m_length);
    }
    m_length = length;
    if (m_position > length)
        m_position = length;
}

bool CMemStream::Seek(std::int64_t offset, SeekFrom from)
{
    const std::int64_t base = from == SeekFrom::Begin     ? 0
                              : from == SeekFrom::Current ? static_cast<std::int64_t>(m_position)
                                                          : static_cast<std::int64_t>(m_length);
    if (offset < -base)
        return false;
    m_position = static_cast<std::size_t>(base + offset);
    return true;
}

std::size_t CMemStream::Read(void* data, std::size_t count)
{
    const std::size_t copied = count < Remaining() ? count : Remaining();
    if (copied > 0)
        std::memcpy(data, m_bytes + m_position, copied);
    m_position += copied;
    return copied;
}
