#pragma once

#include "platform/Export.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// The whole file as bytes; nullopt when it cannot be read.
PLATFORM_API std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// Reads the whole file into memory that the caller gives for the size the file has when it is opened:
// place(size) returns where the bytes go (null: there is no memory). The number of bytes read, fewer when
// the file was cut meanwhile; nullopt when the file cannot be read or there is no memory for it.
PLATFORM_API std::optional<std::size_t> ReadWholeFileInto(const std::filesystem::path& path,
                                                          const std::function<void*(std::size_t)>& place);
// Writes to a temporary file in the same folder, flushes and renames it over the target.
// False when anything fails; the old file then stays as it was.
PLATFORM_API bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// The same for a file whose bytes lie in several pieces, written one after the other.
PLATFORM_API bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::string_view> pieces);
// folder/name when it exists; else the entry of folder whose name equals name ignoring case;
// else folder/name unchanged. The name is Windows-1252 like every text of the core.
PLATFORM_API std::filesystem::path FindFileNoCase(const std::filesystem::path& folder, std::string_view name);

// File names on disk are UTF-8; these convert a Windows-1252 text of the core to a path and back
// (characters that Windows-1252 lacks become '?').
PLATFORM_API std::filesystem::path PathFromAnsi(std::string_view ansi);
PLATFORM_API std::string AnsiFromPath(const std::filesystem::path& path);

} // namespace platform
