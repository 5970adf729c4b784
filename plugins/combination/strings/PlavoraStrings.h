#pragma once

#include "platform/Resources.h"

// Ids of the combination plug-in's texts.
namespace PlavoraString {
inline constexpr int Einzelteil = 4038;       // first words of a single part's description line
inline constexpr int SettingsMissing = 4050;  // the settings file cannot be opened
inline constexpr int SettingsDamaged = 4051;  // the settings file is of another kind or version; with its path
inline constexpr int PriceListMissing = 4053; // the external price list cannot be opened
inline constexpr int PricesMissing = 4054;    // articles without an external price; with their count
inline constexpr int SettingsNotSaved = 4065; // the settings file cannot be written; with its path
} // namespace PlavoraString

// The plug-in's string table: its German texts, overridden by the language module that the library's start
// loads into it.
platform::StringTable& PlavoraStrings();
