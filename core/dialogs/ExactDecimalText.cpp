#include "core/dialogs/ExactDecimalText.h"

#include "platform/Numbers.h"

#include <cmath>

namespace {

// Beyond this a value is shown rounded: no factor or rate needs more.
constexpr int kMaximumDecimals = 30;

} // namespace

std::string ExactDecimalText(double value, int minimumDecimals)
{
    std::string text = platform::FormatFixed(value, minimumDecimals);
    if (!std::isfinite(value))
        return text;
    for (int decimals = minimumDecimals + 1; platform::ParseDecimal(text) != value && decimals <= kMaximumDecimals;
         ++decimals)
        text = platform::FormatFixed(value, decimals);
    return text;
}
