#include "plugins/combination/strings/PlavoraStrings.h"

namespace combination {

platform::StringTable MakePlavoraStrings()
{
    return platform::StringTable{
        {PlavoraString::Einzelteil, "Einzelteil"},
        {PlavoraString::PropertyUnknown, "Eigenschaft nicht ermittelbar"},
        {PlavoraString::DeviceEmpty, "Leer"},
        {PlavoraString::DeviceTextUnknown, "Gerätetext nicht ermittelbar"},
        {PlavoraString::SettingsMissing,
         "Datei mit den Benutzer-Einstellungen kann nicht geöffnet werden!\nStandardwerte werden jetzt verwendet."},
        {PlavoraString::SettingsDamaged, "Fehlerhafte Datei '%s'!\nTrotzdem laden? (Es können Fehler auftreten!)"},
        {PlavoraString::PriceListMissing, "Externe Preisdatei konnte nicht geöffnet werden"},
        {PlavoraString::PricesMissing, "%d Artikel sind nicht in der externen Preisliste enthalten. Für diese "
                                       "werden die internen Listenpreise verwendet"},
        {PlavoraString::PictureColourDiffers, "(Farbe abw.)"},
        {PlavoraString::PictureProductDiffers, "(Prod. abw.)"},
        {PlavoraString::PictureDrawingDiffers, "(Darst. abw.)"},
        {PlavoraString::SettingsNotSaved, "Datei mit den Benutzer-Einstellungen '%s' kann nicht gespeichert werden!"},
    };
}

} // namespace combination
