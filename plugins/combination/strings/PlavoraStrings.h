#pragma once

#include "platform/Resources.h"

namespace combination {

// Ids of the combination plug-in's string table.
namespace PlavoraString {
inline constexpr int DeviceNotInProgramme = 4000;   // "Fehler: Gerät '%s' in diesem Schalterprogramm nicht möglich"
inline constexpr int DeviceNoVariant = 4001;        // "Fehler: Gerät '%s' wegen Ausrichtung oder Extras nicht möglich"
inline constexpr int DeviceError = 4002;            // "Fehler: Gerät '%s'"
inline constexpr int SegmentCovered = 4003;         // "belegt"
inline constexpr int PartsColumnArticleNr = 4004;   // "Art-Nr"
inline constexpr int PartsColumnDescription = 4005; // "Beschreibung"
inline constexpr int PartsColumnProgramme = 4006;   // "Programm/Farbe"
inline constexpr int PartsColumnPrice = 4007;       // "E-Preis"
inline constexpr int DeviceNotOffered = 4008;       // the segment's device is not in the programme; with its text
inline constexpr int ExtrasNotSet = 4009;           // heading of the extras that could not be ticked
inline constexpr int PropertiesNotSet = 4010;       // heading of the properties that could not be set
inline constexpr int PropertiesNewlySet = 4011;     // heading of the properties that were newly set
inline constexpr int CompleteDeviceShort = 4012;    // "KG"
inline constexpr int TotalPrice = 4013;             // "Gesamtpreis: %.2f EUR"
inline constexpr int ClearSegmentQuestion = 4014;   // with the segment's number
inline constexpr int InsertCovered = 4015;          // a click on an insert covered by a device to its left
inline constexpr int PricesColumnProgramme = 4016;  // "Programm"
inline constexpr int PricesColumnInsertColour = 4017; // "Einsatz-Farbe"
inline constexpr int PricesColumnFrameColour = 4018;  // "Rahmen-Farbe"
inline constexpr int PricesColumnPrice = 4019;      // "Preis"
inline constexpr int PriceNotPossible = 4020;       // "Nicht möglich": the combination is not possible in the pair
inline constexpr int TakesBoxes = 4021;             // "Belegt %d Dosen!"
inline constexpr int Replace = 4022;                // "Ersetzen": "Speichern" while a position is edited
inline constexpr int ColumnDiscountGroup = 4023;    // "RG"
inline constexpr int ArticleNotFound = 4024;        // the edited single part's article is gone; with its number
inline constexpr int PriceError = 4025;             // "Fehler" in place of the unit price
inline constexpr int AmountBelowZero = 4026;
inline constexpr int AmountZeroQuestion = 4027;
inline constexpr int NoPartSelected = 4028;         // "Kein Teil in der Liste ausgewählt !"
inline constexpr int SearchNotFound = 4029;         // "Nicht gefunden!"
inline constexpr int CompleteDeviceUpper = 4030;    // "Komplett-"
inline constexpr int CompleteDeviceLower = 4031;    // "gerät"
inline constexpr int CompleteDevice = 4032;         // "Komplettgerät"
inline constexpr int StillErrors = 4033;            // the parts of a combination with errors are not listed
inline constexpr int TabKombination = 4034;
inline constexpr int TabEinzelteile = 4035;
inline constexpr int TabEinstellungen = 4036;
inline constexpr int ColumnAmount = 4037;           // "Anzahl"
inline constexpr int Einzelteil = 4038;             // first words of a single part's description line
inline constexpr int PropertyUnknown = 4039;        // "Eigenschaft nicht ermittelbar"
inline constexpr int DeviceEmpty = 4040;            // "Leer": the text of device id 0
inline constexpr int DeviceTextUnknown = 4041;      // "Gerätetext nicht ermittelbar"
inline constexpr int Vertical = 4042;               // "senkrecht"
inline constexpr int Horizontal = 4043;             // "waagerecht"
inline constexpr int OneGang = 4044;                // "1-fach"
inline constexpr int Gangs = 4045;                  // "%d-fach"
inline constexpr int Kombination = 4046;            // "Kombination"
inline constexpr int WithoutFrame = 4047;           // "Ohne Rahmen!"
inline constexpr int NewlySet = 4048;               // "NEU GESETZT"
inline constexpr int NotSettable = 4049;            // "NICHT SETZBAR"
inline constexpr int SettingsMissing = 4050;        // the settings file cannot be opened
inline constexpr int SettingsDamaged = 4051;        // the settings file is of another kind or version; with its path
inline constexpr int SemicolonInName = 4052;        // a template name must not hold ";"
inline constexpr int PriceListMissing = 4053;       // the external price list cannot be opened
inline constexpr int PricesMissing = 4054;          // articles without an external price; with their count
inline constexpr int ChangeFunctionsMissing = 4055; // the rules file of the function change cannot be opened
inline constexpr int CsvFileFilter = 4056;          // the filter of the price lists' file dialogs
inline constexpr int ExportDone = 4057;             // "Export erfolgreich beendet"
inline constexpr int AfterRestart = 4058;           // a change of the price list takes effect at the next start
inline constexpr int IntegratedFrame = 4059;        // "Gerät mit integriertem Rahmen"
inline constexpr int OnlyPossibleIn = 4060;         // heading of the programmes that offer a device
inline constexpr int PictureColourDiffers = 4061;
inline constexpr int PictureProductDiffers = 4062;
inline constexpr int PictureDrawingDiffers = 4063;
inline constexpr int Picture = 4064;                // "Bild": the head of the picture's note
inline constexpr int SettingsNotSaved = 4065;       // the settings file cannot be written; with its path
inline constexpr int TemplateDamaged = 4066;        // a combination template that cannot be read whole
inline constexpr int TemplateNameMissing = 4067;    // a template name of nothing but blanks
inline constexpr int EditHint = 4068;               // the combination page's hint at the first segment
// Only a language module names it: the program of the combination page's "Design" button.
inline constexpr int DesignProgram = 8100;
} // namespace PlavoraString

// The plug-in's compiled-in German texts; a language module may override them.
platform::StringTable MakePlavoraStrings();

} // namespace combination
