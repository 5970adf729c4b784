#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Little-endian values: the form of every number in compound files and in BIFF8 records.
namespace xls {

template <typename Unsigned>
void StoreLittleEndian(char* at, Unsigned value)
{
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
        at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Stores values one after the other into a buffer that has room for them; records of many cells are
// written this way, value by value, without growing a string each time.
class ByteWriter {
public:
    explicit ByteWriter(char* start) : m_start(start), m_at(start) {}

    void U8(std::uint8_t value) { *m_at++ = static_cast<char>(value); }
    void U16(std::uint16_t value) { Store(value); }
    void U32(std::uint32_t value) { Store(value); }
    void I32(std::int32_t value) { Store(static_cast<std::uint32_t>(value)); }
    void Double(double value) { Store(std::bit_cast<std::uint64_t>(value)); }
    void Bytes(std::string_view bytes)
    {
        if (!bytes.empty())
            std::memcpy(m_at, bytes.data(), bytes.size());
        m_at += bytes.size();
    }
    void Zeros(std::size_t count)
    {
        std::memset(m_at, 0, count);
        m_at += count;
    }
    // Bytes stored so far.
    std::size_t Offset() const { return static_cast<std::size_t>(m_at - m_start); }

private:
    template <typename Unsigned>
    void Store(Unsigned value)
    {
        StoreLittleEndian(m_at, value);
        m_at += sizeof(Unsigned);
    }

    char* m_start;
    char* m_at;
};

// Appending to a byte string, for the few structures built once per file.
template <typename Unsigned>
void AppendLittleEndian(std::string& out, Unsigned value)
{
    char bytes[sizeof(Unsigned)];
    StoreLittleEndian(bytes, value);
    out.append(bytes, sizeof bytes);
}

inline void PutU8(std::string& out, std::uint8_t value)
{
    out.push_back(static_cast<char>(value));
}

inline void PutU16(std::string& out, std::uint16_t value)
{
    AppendLittleEndian(out, value);
}

inline void PutU32(std::string& out, std::uint32_t value)
{
    AppendLittleEndian(out, value);
}

inline void PutI32(std::string& out, std::int32_t value)
{
    AppendLittleEndian(out, static_cast<std::uint32_t>(value));
}

} // namespace xls
