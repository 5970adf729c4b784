#pragma once

#include "platform/Messages.h"

#include <string>
#include <string_view>

namespace combination {

// The plug-in's message boxes carry its own caption: the library's base name from the start, the catalogue's
// application name once the host has loaded the plug-in. An empty caption is the main program's title.
void SetPlavoraCaption(std::string caption);
const std::string& PlavoraCaption();

platform::MessageAnswer PlavoraMessage(std::string_view text,
                                       platform::MessageButtons buttons = platform::MessageButtons::Ok,
                                       platform::MessageIcon icon = platform::MessageIcon::None);

// The report of an internal failure where it is detected: "Error: File:%s, Line:%d" with the error icon.
// The caller goes on with its own failure result.
void PlavoraError(std::string_view sourceFile, int line);

} // namespace combination
