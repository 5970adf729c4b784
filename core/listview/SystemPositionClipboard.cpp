/*
 * Implements the clipboard interface by handing each call to the platform clipboard functions,
 * always under the position clipboard format, and keeps no state of its own.
 */
#include "core/listview/PositionClipboard.h"

#include "platform/Clipboard.h"

bool SystemPositionClipboard::Put(const std::string& payload)
{
    return platform::SetClipboardBytes(platform::kPositionClipboardFormat, payload);
}

std::optional<std::string> SystemPositionClipboard::Get() const
{
    return platform::GetClipboardBytes(platform::kPositionClipboardFormat);
}

bool SystemPositionClipboard::HasPositions() const
{
    return platform::ClipboardHasFormat(platform::kPositionClipboardFormat);
}
