#pragma once

#include "platform/Export.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace platform {

// A zip archive held in memory (libzip).
class PLATFORM_API ZipArchive {
public:
    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Takes a copy of the archive's bytes; false when they are no zip archive.
    bool OpenFromMemory(std::string_view bytes);
    bool IsOpen() const { return m_archive != nullptr; }
    // The entry's uncompressed bytes, found by exact name, else ignoring case; nullopt when it is missing,
    // larger than maxSize or damaged.
    std::optional<std::string> Read(std::string_view name, std::size_t maxSize) const;
    void Close();

private:
    std::string m_bytes;
    zip* m_archive = nullptr;
};

} // namespace platform
