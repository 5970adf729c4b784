#pragma once

#include <cstddef>
#include <cstdint>

// The project file's checksum: the CRC-32 table of the reflected polynomial 0xEDB88320, but started at 0
// and not inverted at the end, so it differs from the usual CRC-32 ("abc" gives 0xCA6598D0).
std::uint32_t ProjectChecksum(const unsigned char* data, std::size_t size);
