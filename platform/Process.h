#pragma once

#include "platform/Export.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Starts a program with an argument list in a working folder, without a shell, and does not wait for it.
// The arguments are Windows-1252 texts; an empty working folder keeps the current one.
// False when it could not be started.
PLATFORM_API bool StartProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                               const std::filesystem::path& workingFolder);
// Opens a document or folder with the desktop's handler; false when that fails.
PLATFORM_API bool OpenDocument(const std::filesystem::path& document);

} // namespace platform
