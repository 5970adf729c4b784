#include "plugins/combination/strings/PlavoraStrings.h"

namespace combination {

platform::StringTable MakePlavoraStrings()
{
    return platform::StringTable{
        {PlavoraString::DeviceNotInProgramme, "Fehler: Gerät '%s' in diesem Schalterprogramm nicht möglich"},
        {PlavoraString::DeviceNoVariant, "Fehler: Gerät '%s' wegen Ausrichtung oder Extras nicht möglich"},
        {PlavoraString::DeviceError, "Fehler: Gerät '%s'"},
        {PlavoraString::SegmentCovered, "belegt"},
        {PlavoraString::PartsColumnArticleNr, "Art-Nr"},
        {PlavoraString::PartsColumnDescription, "Beschreibung"},
        {PlavoraString::PartsColumnProgramme, "Programm/Farbe"},
        {PlavoraString::PartsColumnPrice, "E-Preis"},
        {PlavoraString::DeviceNotOffered, "Das Gerät '%s' ist in diesem Schalterprogramm/Farbe nicht vorhanden!"},
        {PlavoraString::ExtrasNotSet, "Folgende Extras konnten nicht gesetzt werden:"},
        {PlavoraString::PropertiesNotSet, "Folgende Eigenschaften konnten nicht gesetzt werden:"},
        {PlavoraString::PropertiesNewlySet, "Folgende Eigenschaften wurden neu gesetzt:"},
        {PlavoraString::CompleteDeviceShort, "KG"},
        {PlavoraString::TotalPrice, "Gesamtpreis: %.2f EUR"},
        {PlavoraString::ClearSegmentQuestion, "Aktuelles Segment %d wirklich leeren ?"},
        {PlavoraString::InsertCovered, "Dieser Einsatz ist belegt. Bearbeiten Sie den zugehörigen Haupteinsatz !"},
        {PlavoraString::TakesBoxes, "Belegt %d Dosen!"},
        {PlavoraString::Replace, "Ersetzen"},
        {PlavoraString::PriceError, "Fehler"},
        {PlavoraString::AmountBelowZero, "Menge kleiner '0' nicht möglich!"},
        {PlavoraString::AmountZeroQuestion, "Wirklich mit Menge '0' speichern ?"},
        {PlavoraString::CompleteDeviceUpper, "Komplett-"},
        {PlavoraString::CompleteDeviceLower, "gerät"},
        {PlavoraString::CompleteDevice, "Komplettgerät"},
        {PlavoraString::StillErrors, "Es sind noch Fehler enthalten!"},
        {PlavoraString::TabKombination, "Kombination + Komplettgerät"},
        {PlavoraString::TabEinzelteile, "  Katalog-Einzelteile   "},
        {PlavoraString::TabEinstellungen, "      Einstellungen     "},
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
        {PlavoraString::OnlyPossibleIn, "Nur möglich in:"},
        {PlavoraString::PictureColourDiffers, "(Farbe abw.)"},
        {PlavoraString::PictureProductDiffers, "(Prod. abw.)"},
        {PlavoraString::PictureDrawingDiffers, "(Darst. abw.)"},
        {PlavoraString::SettingsNotSaved, "Datei mit den Benutzer-Einstellungen '%s' kann nicht gespeichert werden!"},
        {PlavoraString::TemplateDamaged, "Die Vorlage ist fehlerhaft und kann nicht geladen werden."},
    };
}

} // namespace combination
