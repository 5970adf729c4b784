#pragma once

#include <string_view>

// The internal-error report of the plug-ins: "Error: File:%s, Line:%d" with the error icon, naming the
// source file and line where an unexpected failure was detected. When showing it fails, fallbackText is
// shown instead. The caller goes on with its own failure result. An empty caption is the application's title.
void PlugInErrorMessage(std::string_view sourceFile, int line, std::string_view fallbackText,
                        std::string_view caption = {});
