/*
 * Implements CMemStream, a growable byte buffer on the C heap with a length, a capacity and a
 * position, and moves its bytes in and out: into and from data blocks, from raw bytes, from a
 * file, and out as shared bytes. Growth keeps the bytes through realloc, while a load that needs
 * more memory takes fresh memory and drops the old contents. Failed allocations throw
 * std::bad_alloc, except in LoadFromFile and CopyToBlock, which return 0. The checksum uses the
 * same routine as the project file.
 */
#include "core/stream/MemStream.h"

#include "core/stream/Checksum.h"
#include "core/stream/DataBlock.h"
#include "core/stream/SharedBytes.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace {

// The stream's memory grows in whole steps of this many bytes.
constexpr std::size_t GrowthStep = 1024;

// Example: 1 gives 1024, 1024 stays 1024, and 1025 gives 2048.
std::size_t RoundUpToStep(std::size_t n)
{
    return (n + GrowthStep - 1) / GrowthStep * GrowthStep;
}

} // namespace

CMemStream::CMemStream(const CMemStream& other)
{
    // The new stream starts with no memory, so this always takes fresh memory of its own.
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
        // The memory of this stream is freed before it takes over the other's.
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
    // A failed realloc keeps the old memory, so the stream is unchanged when this throws.
    if (bytes == nullptr)
        throw std::bad_alloc();
    m_bytes = bytes;
    m_capacity = capacity;
}

// Unlike Grow this keeps no bytes: when the memory must grow, length and position drop to 0, and
// on failure the old memory stays.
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
    // Bytes between the old end and a position past it, left by a seek, are zeroed before they
    // count as content.
    if (m_position > m_length)
        std::memset(m_bytes + m_length, 0, m_position - m_length);
    m_length = length;
}

int CMemStream::CopyToBlock(CDataBlock& block)
{
    if (!block.SetData(m_bytes, m_length))
        return 0;
    // On success the position moves to the end, as after reading every byte; on failure it stays.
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
    // Bytes from the stream's own memory are moved in place, since fresh memory would free them
    // before the copy.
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

// Reads into a separate stream, so on failure this stream keeps its bytes.
int CMemStream::LoadFromFile(const std::filesystem::path& path)
{
    // The file's bytes go straight into the stream's memory, which is only replaced once they are read.
    CMemStream file;
    // The callback gets the file's size and returns the memory to read into, or null to refuse.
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
    // An offset at or past the end gives 0 without reading any bytes.
    if (offset >= m_length)
        return 0;
    return ProjectChecksum(m_bytes + offset, m_length - offset);
}

void CMemStream::SetLength(std::size_t length)
{
    // Example: length 10 to 20 zero-fills bytes 10 to 19; a later shrink to 5 moves a position of
    // 12 back to 5.
    if (length > m_length) {
        Grow(length);
        std::memset(m_bytes + m_length, 0, length - m_length);
    }
    m_length = length;
    if (m_position > length)
        m_position = length;
}

CSharedBytes CMemStream::ShareBytes()
{
    // The stream lets go of its memory first, so that the memory is freed even when sharing it fails.
    std::shared_ptr<unsigned char> bytes(std::exchange(m_bytes, nullptr),
                                         [](unsigned char* memory) { std::free(memory); });
    // Afterwards the stream is empty and holds no memory; its next write grows from nothing.
    const std::size_t length = std::exchange(m_length, 0);
    m_capacity = 0;
    m_position = 0;
    return CSharedBytes(std::move(bytes), length);
}
