#pragma once

#include <cstddef>
#include <string_view>

// The byte layout of a project file (*.spr).
namespace ProjectFileFormat {
inline constexpr std::string_view Magic = "KWTRPROJECTXXXXX"; // 16 bytes at offset 0, no terminator
inline constexpr std::size_t VersionOffset = 16;
inline constexpr int Version = 1;
inline constexpr std::size_t ChecksumOffset = 20;
// The checksum covers every byte from here to the end of the file.
inline constexpr std::size_t BodyOffset = 24;
// The first four bytes of a file of the previous program version, read as an int.
inline constexpr int LegacySignature = 0x18CFEB9B;
} // namespace ProjectFileFormat
