#pragma once

#include "platform/Export.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The position clipboard format.
inline constexpr std::string_view kPositionClipboardFormat = "application/x-pvpos4";

// Bytes of a named format on the system clipboard (needs a QApplication).
PLATFORM_API bool SetClipboardBytes(std::string_view format, std::string_view bytes);
PLATFORM_API std::optional<std::string> GetClipboardBytes(std::string_view format);
PLATFORM_API bool ClipboardHasFormat(std::string_view format);

} // namespace platform
