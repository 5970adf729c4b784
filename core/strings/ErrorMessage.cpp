/*
 * Shows an error box naming the source file and line.
 */
#include "core/strings/ErrorMessage.h"

#include "core/strings/FormatText.h"
#include "core/strings/MainStrings.h"
#include "platform/Messages.h"

void ErrorMessage(std::string_view sourceFile, int line)
{
    try {
        // When loading or formatting the text throws, a fixed text takes its place, so a message
        // is always attempted.
        platform::ShowMessage(FormatText(LoadMainString(4028), sourceFile, line), platform::MessageButtons::Ok,
                              platform::MessageIcon::Error);
    } catch (...) {
        platform::ShowMessage("Error: try CPlavoraExeApp::ErrorMessage", platform::MessageButtons::Ok,
                              platform::MessageIcon::Error);
    }
}
