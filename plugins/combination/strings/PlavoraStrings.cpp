/*
 * Builds the plug-in's German string table, pairing PlavoraString ids with their texts. Each call
 * returns a fresh table by value, which the page tests' fixture builds once per test.
 */
#include "plugins/combination/strings/PlavoraStrings.h"

namespace combination {

platform::StringTable MakePlavoraStrings()
{
    // Placeholders are filled where a text is shown. %s takes a name or a path, as for DeviceError
    // and SettingsDamaged; %d takes a count, as for TakesBoxes and PricesMissing. A "\n" breaks a
    // message-box text into two lines. PricesMissing spans two adjacent literals, which the
    // compiler joins into one text. The three picture texts in parentheses are the notes shown
    // after "Bild:" beneath an article's picture.
    return platform::StringTable{
        {PlavoraString::DeviceNotInProgramme, "Fehler: Gerät '%s' in diesem Schalterprogramm nicht möglich"},
        {PlavoraString::DeviceNoVariant, "Fehler: Gerät '%s' wegen Ausrichtung oder Extras nicht möglich"},
        {PlavoraString::DeviceError, "Fehler: Gerät '%s'"},
        {PlavoraString::SegmentCovered, "belegt"},
        {PlavoraString::TakesBoxes, "Belegt %d Dosen!"},
        {PlavoraString::CompleteDevice, "Komplettgerät"},
        {PlavoraString::Einzelteil, "Einzelteil"},
        {PlavoraString::PropertyUnknown, "Eigenschaft nicht ermittelbar"},
        {PlavoraString::DeviceEmpty, "Leer"},
        {PlavoraString::DeviceTextUnknown, "Gerätetext nicht ermittelbar"},
        {PlavoraString::Vertical, "senkrecht"},
        {PlavoraString::Horizontal, "waagerecht"},
        {PlavoraString::OneGang, "1-fach"},
        {PlavoraString::Gangs, "%d-fach"},
        {PlavoraString::Kombination, "Kombination"},
        {PlavoraString::WithoutFrame, "Ohne Rahmen!"},
        {PlavoraString::NewlySet, "NEU GESETZT"},
        {PlavoraString::NotSettable, "NICHT SETZBAR"},
        {PlavoraString::SettingsMissing,
         "Datei mit den Benutzer-Einstellungen kann nicht geöffnet werden!\nStandardwerte werden jetzt verwendet."},
        {PlavoraString::SettingsDamaged, "Fehlerhafte Datei '%s'!\nTrotzdem laden? (Es können Fehler auftreten!)"},
        {PlavoraString::PriceListMissing, "Externe Preisdatei konnte nicht geöffnet werden"},
        {PlavoraString::PricesMissing, "%d Artikel sind nicht in der externen Preisliste enthalten. Für diese "
                                       "werden die internen Listenpreise verwendet"},
        {PlavoraString::IntegratedFrame, "Gerät mit integriertem Rahmen"},
        {PlavoraString::PictureColourDiffers, "(Farbe abw.)"},
        {PlavoraString::PictureProductDiffers, "(Prod. abw.)"},
        {PlavoraString::PictureDrawingDiffers, "(Darst. abw.)"},
        {PlavoraString::SettingsNotSaved, "Datei mit den Benutzer-Einstellungen '%s' kann nicht gespeichert werden!"},
    };
}

} // namespace combination
