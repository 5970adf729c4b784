/*
 * Opens a help PDF through the given open callback, and shows a warning with an OK button only
 * when the file exists but the callback reports failure.
 */
#include "core/help/HelpDocument.h"

#include "platform/Files.h"
#include "platform/Messages.h"

#include <system_error>

void OpenHelpPdf(const std::filesystem::path& document,
                 const std::function<bool(const std::filesystem::path&)>& open)
{
    std::error_code error;
    // The error_code overload keeps is_regular_file from throwing, and an error reads as false. So
    // a missing or unreadable path returns without calling open or showing anything.
    if (!std::filesystem::is_regular_file(document, error) || open(document))
        return;
    platform::ShowMessage("Die Datei '" + platform::AnsiFromPath(document) +
                              "' konnte nicht ge\xF6" "ffnet werden.\nZum \xD6" "ffnen wird ein PDF-Betrachter "
                              "ben\xF6tigt.",
                          platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}
