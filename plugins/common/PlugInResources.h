#pragma once

#include "core/colors/ColorScheme.h"
#include "platform/Resources.h"

#include <filesystem>

// The language module of a plug-in: "<the plug-in's base name>.lng" in the plug-in's own folder.
std::filesystem::path LanguageModulePath(const std::filesystem::path& modulePath);

// Loads the plug-in's optional language module into its string table; when it is there, the colour
// scheme takes its colours from it. Returns whether it was loaded.
bool LoadLanguageModule(const std::filesystem::path& modulePath, platform::StringTable& strings,
                        CColorScheme& scheme);
