#include "core/stream/Checksum.h"

#include <zlib.h>

// zlib inverts the register before and after; inverting its start value and its result cancels both,
// which leaves the plain table CRC started at 0. zlib's tuned loop is several times faster than a
// byte-wise table walk, and the checksum covers the whole project file on every open and save.
std::uint32_t ProjectChecksum(const unsigned char* data, std::size_t size)
{
    return ~static_cast<std::uint32_t>(crc32_z(0xFFFFFFFFul, data, size));
}
