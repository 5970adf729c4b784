#pragma once

#include <filesystem>
#include <string_view>

// A folder of this process in memory (or the system's temporary folder), made on first use and removed at
// exit, for readers that take their input from files.
const std::filesystem::path& ScratchFolder();

// Writes the bytes to the file in the scratch folder (folders on the way are made) and returns its path.
std::filesystem::path WriteScratchFile(const std::filesystem::path& relativePath, std::string_view bytes);
