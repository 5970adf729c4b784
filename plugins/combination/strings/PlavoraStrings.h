#pragma once

#include "platform/Resources.h"

namespace combination {

// Ids of the combination plug-in's string table.
namespace PlavoraString {
inline constexpr int PropertyUnknown = 4039;   // "Eigenschaft nicht ermittelbar"
inline constexpr int DeviceEmpty = 4040;       // "Leer": the text of device id 0
inline constexpr int DeviceTextUnknown = 4041; // "Gerätetext nicht ermittelbar"
inline constexpr int PictureColourDiffers = 4061;
inline constexpr int PictureProductDiffers = 4062;
inline constexpr int PictureDrawingDiffers = 4063;
} // namespace PlavoraString

// The plug-in's compiled-in German texts; a language module may override them.
platform::StringTable MakePlavoraStrings();

} // namespace combination
