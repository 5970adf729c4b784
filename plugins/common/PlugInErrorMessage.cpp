/*
 * Shows the internal-error message naming the file and line, and falls back to a fixed text if
 * building or showing it throws.
 */
#include "plugins/common/PlugInErrorMessage.h"

#include "core/strings/FormatText.h"
#include "platform/Messages.h"

void PlugInErrorMessage(std::string_view sourceFile, int line, std::string_view fallbackText,
                        std::string_view caption)
{
    try {
        platform::ShowMessage(FormatText("Error: File:%s, Line:%d", sourceFile, line),
                              platform::MessageButtons::Ok, platform::MessageIcon::Error, caption);
    } catch (...) {
        // This fallback call is outside the try, so an exception thrown here reaches the caller.
        platform::ShowMessage(fallbackText, platform::MessageButtons::Ok, platform::MessageIcon::Error, caption);
    }
}
