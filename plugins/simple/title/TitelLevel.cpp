/*
 * Checks the outline level typed into the title dialog. It trims blanks and tabs, parses the rest
 * as one decimal integer, and then checks the range, giving a separate message for each failure.
 */
#include "plugins/simple/title/TitelLevel.h"

#include "core/strings/FormatText.h"

#include <charconv>

namespace title {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// An integer with optional sign and blanks around it, nothing else.
bool ParseWholeInt(std::string_view text, int& value)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // from_chars takes a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters such as "3a" fail the end check, and a value too large for int fails
    // through the error code.
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

bool ReadTitelLevel(std::string_view text, int& level, std::string& message)
{
    int value = 0;
    if (!ParseWholeInt(text, value)) {
        message = "Geben Sie eine ganze Zahl ein.";
        return false;
    }
    if (value < kMinTitelLevel || value > kMaxTitelLevel) {
        message = FormatText("Geben Sie eine ganze Zahl zwischen %d und %d ein.", kMinTitelLevel, kMaxTitelLevel);
        return false;
    }
    level = value;
    return true;
}

} // namespace title
