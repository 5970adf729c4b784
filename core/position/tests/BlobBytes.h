/*
 * Builds expected blob bytes by hand. Integers and doubles are written little-endian, and texts as
 * a 4-byte length followed by their bytes. MakeBlob puts the 24-byte header before the private
 * data and the common part. Every writer returns the builder, so the calls chain.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

// Writes byte forms by hand, independently of CMemStream, so tests compare against the documented layout.
class BlobBytes {
public:
    BlobBytes& U8(int value)
    {
        m_bytes.push_back(static_cast<unsigned char>(value));
        return *this;
    }
    // Casting to unsigned first keeps a negative value's two's-complement bytes: -1 gives FF FF FF
    // FF.
    BlobBytes& I32(std::int32_t value) { return Little(static_cast<std::uint32_t>(value), 4); }
    // The double's bit pattern, written as 8 bytes.
    BlobBytes& F64(double value) { return Little(std::bit_cast<std::uint64_t>(value), 8); }
    BlobBytes& Str(const std::string& text)
    {
        // No terminator follows, so an empty text is just the four zero bytes of its length.
        I32(static_cast<std::int32_t>(text.size()));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    BlobBytes& Raw(const std::vector<unsigned char>& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    const std::vector<unsigned char>& Bytes() const { return m_bytes; }
    std::int32_t Size() const { return static_cast<std::int32_t>(m_bytes.size()); }

private:
    BlobBytes& Little(std::uint64_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            m_bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
        return *this;
    }

    std::vector<unsigned char> m_bytes;
};

// Header, sizes, private data and common part of a blob.
inline std::vector<unsigned char> MakeBlob(int typ, int nr, int kind, const std::vector<unsigned char>& privateData,
                                           const BlobBytes& common, int declaredCommonSize)
{
    BlobBytes blob;
    // The version is always 1. declaredCommonSize may differ from the bytes actually appended, so
    // tests can build blobs whose declared size does not match their content.
    blob.I32(1).I32(typ).I32(nr).I32(kind).I32(static_cast<std::int32_t>(privateData.size())).I32(declaredCommonSize);
    blob.Raw(privateData).Raw(common.Bytes());
    return blob.Bytes();
}

inline std::vector<unsigned char> MakeBlob(int typ, int nr, int kind, const std::vector<unsigned char>& privateData,
                                           const BlobBytes& common)
{
    // Declares exactly the common bytes appended.
    return MakeBlob(typ, nr, kind, privateData, common, common.Size());
}
