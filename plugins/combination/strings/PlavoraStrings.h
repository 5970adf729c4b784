#pragma once

#include "platform/Resources.h"

namespace combination {

// Ids of the combination plug-in's string table.
namespace PlavoraString {
inline constexpr int Einzelteil = 4038;        // first words of a single part's description line
inline constexpr int PropertyUnknown = 4039;   // "Eigenschaft nicht ermittelbar"
inline constexpr int DeviceEmpty = 4040;       // "Leer": the text of device id 0
inline constexpr int DeviceTextUnknown = 4041; // "Gerätetext nicht ermittelbar"
inline constexpr int SettingsMissing = 4050;   // the settings file cannot be opened
inline constexpr int SettingsDamaged = 4051;   // the settings file is of another kind or version; with its path
inline constexpr int PriceListMissing = 4053;  // the external price list cannot be opened
inline constexpr int PricesMissing = 4054;     // articles without an external price; with their count
inline constexpr int PictureColourDiffers = 4061;
inline constexpr int PictureProductDiffers = 4062;
inline constexpr int PictureDrawingDiffers = 4063;
inline constexpr int SettingsNotSaved = 4065; // the settings file cannot be written; with its path
} // namespace PlavoraString

// The plug-in's compiled-in German texts; a language module may override them.
platform::StringTable MakePlavoraStrings();

} // namespace combination
