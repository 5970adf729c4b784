/*
 * Shows the designer's German questions and reports in the platform message box. The texts are
 * written in UTF-8 and converted to the ANSI code page before they are shown. A path is converted
 * the same way and fills the %s of its pattern. Questions use Yes/No buttons with the error icon,
 * and reports use a single OK button.
 */
#include "designer/document/DesignerMessages.h"

#include "core/strings/FormatText.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <string_view>

namespace designer {
namespace {

bool AskYesNo(std::string_view utf8Text)
{
    // Any answer other than Yes gives false.
    return platform::ShowMessage(platform::AnsiFromUtf8(utf8Text), platform::MessageButtons::YesNo,
                                 platform::MessageIcon::Error) == platform::MessageAnswer::Yes;
}

void ShowWithPath(std::string_view utf8Pattern, const std::filesystem::path& path, platform::MessageIcon icon)
{
    // Pattern and path are both converted to ANSI before the path is put into the pattern.
    platform::ShowMessage(FormatText(platform::AnsiFromUtf8(utf8Pattern), platform::AnsiFromPath(path)),
                          platform::MessageButtons::Ok, icon);
}

} // namespace

bool AskReadWrongId()
{
    return AskYesNo("Dokumentvorlage enthält falsche Dokument-ID !\nTrotzdem weitermachen? (Es können Fehler "
                    "auftreten!)");
}

bool AskReadWrongVersion()
{
    return AskYesNo("Dokumentvorlage entspricht nicht der Version 1 !\nTrotzdem weitermachen? (Es können Fehler "
                    "auftreten!)");
}

void ReportNewStandardTemplate(const std::filesystem::path& path)
{
    ShowWithPath("Die Datei: '%s' ist noch nicht vorhanden!\nEs wird automatisch ein Standardformular erstellt.",
                 path, platform::MessageIcon::None);
}

void ReportCannotOpen(const std::filesystem::path& path)
{
    ShowWithPath("Fehler: Datei: '%s' kann nicht geöffnet werden!", path, platform::MessageIcon::Error);
}

void ReportCannotSave(const std::filesystem::path& path)
{
    ShowWithPath("Fehler: Datei: '%s' kann nicht gespeichert werden!\nDie Änderungen sind nicht gespeichert.",
                 path, platform::MessageIcon::Error);
}

} // namespace designer
