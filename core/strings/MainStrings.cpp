#include "core/strings/MainStrings.h"

// Texts in UTF-8, kept as Windows-1252 by the table. Keep the ids in ascending order.
platform::StringTable& MainStrings()
{
    static platform::StringTable table{
        {4023, "Fehler: Datei: '%s' kann nicht geöffnet werden!"},
        {4024, "Fehlerhafte Datei '%s'!\nTrotzdem laden (Es können Fehler auftreten!)"},
        {4025, "Fehler: Die Datei '%s' konnte nicht geladen werden!\nProgramm wird beendet"},
        {4028, "Programmfehler: Datei:%s, Zeile:%d"},
    };
    return table;
}

std::string LoadMainString(int id)
{
    return MainStrings().Get(id);
}
