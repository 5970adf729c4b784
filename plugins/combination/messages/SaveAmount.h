#pragma once

#include <optional>
#include <string_view>

namespace platform {
class StringTable;
}

namespace combination {

// The amount typed into a page's "Anzahl:" as the page saves it: read as a decimal integer (its leading
// digits; no number counts as 0). Below 0 is refused with message 4026; 0 is saved only when the user
// confirms message 4027. None when nothing is to be saved.
std::optional<int> AskSaveAmount(std::string_view text, const platform::StringTable& strings);

} // namespace combination
