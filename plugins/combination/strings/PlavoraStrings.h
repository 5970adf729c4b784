#pragma once

#include "platform/Resources.h"

namespace combination {

// Ids of the combination plug-in's string table.
namespace PlavoraString {
inline constexpr int DeviceNotInProgramme = 4000;  // "Fehler: Gerät '%s' in diesem Schalterprogramm nicht möglich"
inline constexpr int DeviceNoVariant = 4001;       // "Fehler: Gerät '%s' wegen Ausrichtung oder Extras nicht möglich"
inline constexpr int DeviceError = 4002;           // "Fehler: Gerät '%s'"
inline constexpr int SegmentCovered = 4003;        // "belegt"
inline constexpr int TakesBoxes = 4021;            // "Belegt %d Dosen!"
inline constexpr int CompleteDevice = 4032;        // "Komplettgerät"
inline constexpr int Einzelteil = 4038;            // first words of a single part's description line
inline constexpr int PropertyUnknown = 4039;       // "Eigenschaft nicht ermittelbar"
inline constexpr int DeviceEmpty = 4040;           // "Leer": the text of device id 0
inline constexpr int DeviceTextUnknown = 4041;     // "Gerätetext nicht ermittelbar"
inline constexpr int Vertical = 4042;              // "senkrecht"
inline constexpr int Horizontal = 4043;            // "waagerecht"
inline constexpr int OneGang = 4044;               // "1-fach"
inline constexpr int Gangs = 4045;                 // "%d-fach"
inline constexpr int Kombination = 4046;           // "Kombination"
inline constexpr int WithoutFrame = 4047;          // "Ohne Rahmen!"
inline constexpr int NewlySet = 4048;              // "NEU GESETZT"
inline constexpr int NotSettable = 4049;           // "NICHT SETZBAR"
inline constexpr int SettingsMissing = 4050;       // the settings file cannot be opened
inline constexpr int SettingsDamaged = 4051;       // the settings file is of another kind or version; with its path
inline constexpr int PriceListMissing = 4053;      // the external price list cannot be opened
inline constexpr int PricesMissing = 4054;         // articles without an external price; with their count
inline constexpr int IntegratedFrame = 4059;       // "Gerät mit integriertem Rahmen"
inline constexpr int PictureColourDiffers = 4061;
inline constexpr int PictureProductDiffers = 4062;
inline constexpr int PictureDrawingDiffers = 4063;
inline constexpr int SettingsNotSaved = 4065;      // the settings file cannot be written; with its path
} // namespace PlavoraString

// The plug-in's compiled-in German texts; a language module may override them.
platform::StringTable MakePlavoraStrings();

} // namespace combination
