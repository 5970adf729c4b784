#pragma once

#include "core/stream/ByteReader.h"

#include <cstddef>

// An owned run of bytes on this module's C heap: a position's bytes, a reply buffer, a file read whole.
// Bytes received from another module are copied into a block of one's own at once; a block never
// crosses a module boundary as an owned object.
class CDataBlock {
public:
    CDataBlock() = default;
    // Copies fail silently: the new block then stays empty.
    CDataBlock(const CDataBlock& other);
    CDataBlock& operator=(const CDataBlock& other);
    CDataBlock(CDataBlock&& other) noexcept;
    CDataBlock& operator=(CDataBlock&& other) noexcept;
    ~CDataBlock();

    // Frees the old bytes and takes n new ones (contents undefined). 1 done; 0 when the heap refuses or n
    // does not fit the int size, and the block is then empty. n = 0 gives an empty block and 1.
    int Allocate(std::size_t n);
    // Allocate(count) and copy the bytes; 1 done, 0 failure (block empty).
    int SetData(const void* data, std::size_t count);
    int Assign(const CDataBlock& other) { return SetData(other.m_data, static_cast<std::size_t>(other.m_size)); }

    int GetSize() const { return m_size; }
    // Valid until the next allocation or the destruction of the block; null when empty.
    unsigned char* GetData() { return m_data; }
    const unsigned char* GetData() const { return m_data; }
    // A reader over the bytes, from the first; valid as GetData is. Not of a temporary, whose bytes go at the
    // end of the statement.
    operator CByteReader() const& { return CByteReader(m_data, static_cast<std::size_t>(m_size)); }
    operator CByteReader() const&& = delete;

private:
    void Release();

    unsigned char* m_data = nullptr;
    int m_size = 0;
};
