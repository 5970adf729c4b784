#include "plugins/combination/strings/PlavoraStrings.h"

platform::StringTable& PlavoraStrings()
{
    static platform::StringTable strings{
        {PlavoraString::Einzelteil, "Einzelteil"},
        {PlavoraString::SettingsMissing,
         "Datei mit den Benutzer-Einstellungen kann nicht geöffnet werden!\nStandardwerte werden jetzt verwendet."},
        {PlavoraString::SettingsDamaged, "Fehlerhafte Datei '%s'!\nTrotzdem laden? (Es können Fehler auftreten!)"},
        {PlavoraString::PriceListMissing, "Externe Preisdatei konnte nicht geöffnet werden"},
        {PlavoraString::PricesMissing, "%d Artikel sind nicht in der externen Preisliste enthalten. Für diese "
                                       "werden die internen Listenpreise verwendet"},
        {PlavoraString::SettingsNotSaved,
         "Datei mit den Benutzer-Einstellungen '%s' kann nicht gespeichert werden!"},
    };
    return strings;
}
