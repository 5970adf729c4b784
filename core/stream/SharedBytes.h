#pragma once

#include "core/stream/ByteReader.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

// Bytes that never change once they are made, shared by every copy and kept alive for as long as any copy
// uses them: a copy of their own, or a part of larger bytes, such as a project file read whole, which then
// stay as long as any of their parts is in use. Copying costs no bytes, and no copy can dangle or see its
// bytes change. Whoever needs other bytes makes new ones.
class CSharedBytes {
public:
    // No bytes.
    CSharedBytes() = default;
    CSharedBytes(const CSharedBytes&) = default;
    CSharedBytes& operator=(const CSharedBytes&) = default;
    // The source is left without bytes.
    CSharedBytes(CSharedBytes&& other) noexcept
        : m_bytes(std::move(other.m_bytes)), m_size(std::exchange(other.m_size, 0))
    {
    }
    CSharedBytes& operator=(CSharedBytes&& other) noexcept
    {
        m_bytes = std::move(other.m_bytes);
        m_size = std::exchange(other.m_size, 0);
        return *this;
    }

    // Bytes of their own with a copy of the given ones; false, and the bytes empty, when the heap refuses.
    bool CopyFrom(const void* data, std::size_t count);
    // Bytes of their own that are the characters of the text, taken over without a copy; false, and the
    // bytes empty, when the heap refuses.
    bool TakeOver(std::string&& text);
    // The count bytes from the offset, sharing these; false, and the part untouched, when they do not lie
    // within these bytes.
    bool GetPart(std::size_t offset, std::size_t count, CSharedBytes& part) const;

    // Valid for as long as this object or a copy of it holds them; null when there are none.
    const unsigned char* GetData() const { return m_bytes.get(); }
    std::size_t GetSize() const { return m_size; }
    // Whether they are the given bytes.
    bool Equals(const void* data, std::size_t count) const;
    // A reader over them, from the first; valid for as long as they are held. Not of a temporary, whose
    // bytes may go at the end of the statement.
    operator CByteReader() const& { return CByteReader(m_bytes.get(), m_size); }
    operator CByteReader() const&& = delete;

private:
    // A stream hands its memory over (CMemStream::ShareBytes).
    friend class CMemStream;
    CSharedBytes(std::shared_ptr<const unsigned char> bytes, std::size_t size)
        : m_bytes(size > 0 ? std::move(bytes) : nullptr), m_size(m_bytes ? size : 0)
    {
    }

    std::shared_ptr<const unsigned char> m_bytes;
    std::size_t m_size = 0;
};
