#pragma once

#include "platform/Export.h"

#include <QString>
#include <string>
#include <string_view>

// Windows-1252 texts of the core to and from Qt's strings; for ui/ code only.
namespace platform {

PLATFORM_API QString FromAnsi(std::string_view ansi);
PLATFORM_API std::string ToAnsi(const QString& text);

// A file filter in the framework's form ("Text (*.txt)|*.txt|...||") as the Qt file dialogs take it.
PLATFORM_API QString QtFileFilter(const std::string& framework);

} // namespace platform
