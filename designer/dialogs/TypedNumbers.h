#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers typed into the designer's dialogs. A text that is no number is refused with a message naming its
// field (UTF-8 names, Windows-1252 messages); the dialog then stays open.
namespace designer {

std::optional<int> ReadWholeNumber(std::string_view text, std::string_view fieldName);
// A whole number from minimum to maximum.
std::optional<int> ReadWholeNumber(std::string_view text, std::string_view fieldName, int minimum, int maximum);
// "," or "." as the decimal point.
std::optional<double> ReadDecimalNumber(std::string_view text, std::string_view fieldName);

} // namespace designer
