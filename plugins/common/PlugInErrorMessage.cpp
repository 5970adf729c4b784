#include "plugins/common/PlugInErrorMessage.h"

#include "core/strings/FormatText.h"
#include "platform/Messages.h"

void PlugInErrorMessage(std::string_view sourceFile, int line, std::string_view fallbackText)
{
    try {
        platform::ShowMessage(FormatText("Error: File:%s, Line:%d", sourceFile, line),
                              platform::MessageButtons::Ok, platform::MessageIcon::Error);
    } catch (...) {
        platform::ShowMessage(fallbackText, platform::MessageButtons::Ok, platform::MessageIcon::Error);
    }
}
