#pragma once

#include "platform/Export.h"

#include <chrono>

class QLineEdit;

// Fields that take digits only, for ui code.
namespace platform {

// The field takes the digits 0 to 9 and nothing else, as an edit control with ES_NUMBER: a key, a paste or a
// drop that would put any other character into it is refused whole, and a balloon below the field (named
// "DigitsOnlyHint") tells the user why until the next accepted change, the field losing the focus or the hint's
// duration passing; by default as long as the platform's balloons stay.
PLATFORM_API void MakeDigitsOnly(QLineEdit& field, std::chrono::milliseconds hintDuration = std::chrono::seconds(5));

} // namespace platform
