#pragma once

#include <bit>
#include <cstdint>
#include <string>

// Little-endian values appended to a byte string: the form of every number in compound files and in BIFF8
// records.
namespace xls {

inline void PutU8(std::string& out, std::uint8_t value)
{
    out.push_back(static_cast<char>(value));
}

inline void PutU16(std::string& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

inline void PutU32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

inline void PutI32(std::string& out, std::int32_t value)
{
    PutU32(out, static_cast<std::uint32_t>(value));
}

inline void PutDouble(std::string& out, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    PutU32(out, static_cast<std::uint32_t>(bits));
    PutU32(out, static_cast<std::uint32_t>(bits >> 32));
}

} // namespace xls
