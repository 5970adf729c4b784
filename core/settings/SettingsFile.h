#pragma once

#include "platform/IniFile.h"

#include <filesystem>
#include <string_view>

// Whether a settings file may be read: a missing file is reported (message 4023) and refused; a file whose
// GENERAL ID differs from the given one (ignoring case) or whose Version is not 1 is read only when the user
// answers Yes to message 4024.
bool AcceptSettingsFile(const platform::IniFile& file, std::string_view id);

// Writes the file atomically; a file that could not be written is reported (message 4068) and false returned.
bool SaveSettingsFile(const platform::IniFile& file);

// The path of a file of the program-data folder, found ignoring case when the exact name is missing.
std::filesystem::path ProgramDataFile(const std::filesystem::path& programDataFolder, std::string_view fileName);
