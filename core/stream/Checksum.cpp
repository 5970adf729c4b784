#include "core/stream/Checksum.h"

#include <array>

namespace {

constexpr std::array<std::uint32_t, 256> MakeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> Table = MakeTable();
static_assert(Table[1] == 0x77073096u && Table[255] == 0x2D02EF8Du);

} // namespace

std::uint32_t ProjectChecksum(const unsigned char* data, std::size_t size)
{
    std::uint32_t c = 0;
    for (std::size_t i = 0; i < size; ++i)
        c = (c >> 8) ^ Table[(c ^ data[i]) & 0xFF];
    return c;
}
