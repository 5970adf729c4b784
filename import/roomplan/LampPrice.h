#pragma once

#include <string_view>

// The lamp price takes "," or "." as its decimal point, never both: a thousands separator would be read as
// the decimal point. False, after a message, for a text with both.
bool CheckLampPriceText(std::string_view text);
