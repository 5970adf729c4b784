/*
 * Refuses every file handed to it with an error message box and returns 0, reading nothing from
 * the stream and leaving the project untouched.
 */
#include "core/projectfile/LegacyProject.h"

#include "platform/Messages.h"

namespace {
// Windows-1252: "ö" is 0xF6.
constexpr const char* NotConvertedYet =
    "Fehler: Das zu \xF6" "ffnende Projekt wurde mit einer vorhergehenden Programmversion erstellt.\n"
    "Projekte dieser Version k\xF6" "nnen noch nicht ge\xF6" "ffnet werden.";
} // namespace

int ReadLegacyProject(CMemStream&, CProjectData&)
{
    platform::ShowMessage(NotConvertedYet, platform::MessageButtons::Ok, platform::MessageIcon::Error);
    return 0;
}
