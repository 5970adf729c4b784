/*
 * Keeps the main program's message and label texts in one table, built inside a function, and
 * looks them up by numeric id. LoadMainString goes through MainStrings, so every caller reads the
 * same table object. Whatever the application loads into that table is what later lookups return.
 * Several texts hold printf-style placeholders for FormatText to fill.
 */
#include "core/strings/MainStrings.h"

// Texts in UTF-8, kept as Windows-1252 by the table. Keep the ids in ascending order.
platform::StringTable& MainStrings()
{
    // A function-local static is built once, on the first call, and is shared by every later call.
    // It does not depend on the order in which other files' statics are initialized.
    static platform::StringTable table{
        {4004, "Fehler: PlugIn '%s' konnte nicht geladen werden!"},
        {4008, "Hersteller"},
        {4009, "RG"},
        {4010, "Einkaufspreis"},
        {4011, "Verkaufspreis"},
        {4012, "Listenpreis"},
        {4014, "Keine Preisbasis ausgewählt!"},
        {4015, "Anzahl"},
        {4016, "Art-Nr."},
        {4017, "Beschreibung"},
        {4018, "Einzelpreis"},
        {4019, "Gesamtpreis"},
        {4020, "Pos"},
        {4021, "Programm"},
        {4022, "Farbe"},
        {4023, "Fehler: Datei: '%s' kann nicht geöffnet werden!"},
        {4024, "Fehlerhafte Datei '%s'!\nTrotzdem laden (Es können Fehler auftreten!)"},
        {4025, "Fehler: Die Datei '%s' konnte nicht geladen werden!\nProgramm wird beendet."},
        {4026, "Fehler"},
        {4028, "Programmfehler: Datei:%s, Zeile:%d"},
        {4029, "In den geladenen Modulen wurden neue Rabattgruppen gefunden. Bitte im nachfolgenden Dialog die Kalkulationsfaktoren einstellen!"},
        {4030, "Fehler: Datei ist fehlerhaft!"},
        {4031, "Fehler: Datei ist keine Projektdatei!"},
        {4032, "Fehler: Das zu öffnende Projekt hat die Dateiversion %d.\nDieses Programm kann nur die Dateiversion 1 öffnen.\nVerwenden Sie eine neuere Programmversion!"},
        {4033, "Fehler: Die CRC-Überprüfung hat Fehler in der Datei festgestellt!\nSoll die Datei trotzdem geöffnet werden?"},
        {4035, "Projekt enthält Fehler und kann somit keine Einzelteile anzeigen"},
        {4036, "Erst Position auswählen vor der eingefügt werden soll!"},
        {4037, "Achtung: Alle markierten Positionen werden gelöscht!\nWirklich löschen?"},
        {4038, "Keine Positionen markiert!"},
        {4039, "Keine Position markiert, vor der eingefügt werden soll !\n\nAm Ende hinzufügen?"},
        {4040, "Vor markierter Position einfügen? (Nein = am Ende hinzufügen)"},
        {4041, "Stk."},
        {4042, "m"},
        {4043, "Std."},
        {4044, "Rolle"},
        {4045, "Pack"},
        {4049, "undefiniert"},
        {4050, "Text"},
        {4051, "Zahl mit Komma"},
        {4052, "Zahl mit Punkt"},
        {4053, "Zahl"},
        {4060, "ohne Preis"},
        {4061, "Maximiert"},
        {4062, "Normal"},
        {4063, "640 x 480 Pixel"},
        {4064, "800 x 600 Pixel"},
        {4065, "1024 x 768 Pixel"},
        {4066, "1280 x 1024 Pixel"},
        {4067, "1600 x 1200 Pixel"},
        {4068, "Fehler: Datei: '%s' kann nicht gespeichert werden!"},
        {61696, "Ungültiger Dateiname."},
        {61697, "Fehler beim Öffnen des Dokuments."},
        {61698, "Fehler beim Speichern des Dokuments."},
        {61699, "Änderungen in %1 speichern?"},
    };
    // Returned by reference, so that texts the application loads into it are seen by
    // LoadMainString and every other caller.
    return table;
}

std::string LoadMainString(int id)
{
    // Looks the id up in the shared table; for example, 4015 gives "Anzahl".
    return MainStrings().Get(id);
}
