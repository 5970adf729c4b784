#pragma once

#include "platform/Export.h"

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

// Windows-1252 texts of the core to and from Qt's strings; for ui/ code only.
namespace platform {

PLATFORM_API QString FromAnsi(std::string_view ansi);
PLATFORM_API std::string ToAnsi(const QString& text);

// The file that a name picked or typed in a dialog names; names on disk are UTF-8, so every character stays.
PLATFORM_API std::filesystem::path PathFromQString(const QString& name);
// A file's name as a dialog, a menu or Qt's file functions show and take it; the reverse of PathFromQString.
PLATFORM_API QString QStringFromPath(const std::filesystem::path& path);

// A file filter in the framework's form ("Text (*.txt)|*.txt|...||") as the Qt file dialogs take it.
PLATFORM_API QString QtFileFilter(const std::string& framework);

} // namespace platform
