/*
 * Checks a typed number strictly before parsing it, and warns with the field's name when the text
 * is refused. Whole numbers pass the decimal check with decimal signs forbidden, and then a check
 * against the int range. The ranged reader adds its own message only after the plain check passes,
 * so one text gets at most one warning.
 */
#include "designer/dialogs/TypedNumbers.h"

#include "core/strings/FormatText.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <cmath>
#include <limits>
#include <string>

namespace designer {
namespace {

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // Only spaces and tabs count as blanks. An all-blank text gives an empty view, which
    // TypedNumber refuses because it has no digits.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Blanks around, a sign, digits with at most one decimal point ("," or "."); nothing else.
std::optional<double> TypedNumber(std::string_view text)
{
    std::string number(Trimmed(text));
    bool digits = false;
    int points = 0;
    // Commas become points in the copy, so ParseDecimal sees a single decimal sign. A sign is
    // allowed only as the first character after trimming: "-1,5" passes, while "1-", "+-1" and "1
    // 2" are refused.
    for (std::size_t i = 0; i < number.size(); ++i) {
        char& c = number[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == ',' || c == '.')
            c = '.', ++points;
        else if (!((c == '-' || c == '+') && i == 0))
            return std::nullopt;
    }
    if (!digits || points > 1)
        return std::nullopt;
    const double value = platform::ParseDecimal(number);
    // A result that is not finite is refused as well.
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

std::optional<int> TypedWholeNumber(std::string_view text)
{
    const std::string_view number = Trimmed(text);
    // Any decimal sign refuses a whole number, even in "3,0".
    if (number.find_first_of(",.") != std::string_view::npos)
        return std::nullopt;
    const std::optional<double> value = TypedNumber(number);
    // The range check comes before the cast, because converting a double outside the int range is
    // undefined.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

void Refuse(std::string_view utf8Pattern, std::string_view fieldName, int minimum = 0, int maximum = 0)
{
    // The pattern and the field name are converted from UTF-8 before formatting. The bounds are
    // always passed, but only the ranged pattern uses them.
    platform::ShowMessage(FormatText(platform::AnsiFromUtf8(utf8Pattern), platform::AnsiFromUtf8(fieldName), minimum,
                                     maximum),
                          platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

} // namespace

std::optional<int> ReadWholeNumber(std::string_view text, std::string_view fieldName)
{
    const std::optional<int> number = TypedWholeNumber(text);
    if (!number)
        Refuse("%s: Geben Sie eine ganze Zahl ein.", fieldName);
    return number;
}

std::optional<int> ReadWholeNumber(std::string_view text, std::string_view fieldName, int minimum, int maximum)
{
    const std::optional<int> number = ReadWholeNumber(text, fieldName);
    // An unparsable text was already warned about, so it returns here without a second message.
    if (!number || (*number >= minimum && *number <= maximum))
        return number;
    Refuse("%s: Geben Sie eine ganze Zahl zwischen %d und %d ein.", fieldName, minimum, maximum);
    return std::nullopt;
}

std::optional<double> ReadDecimalNumber(std::string_view text, std::string_view fieldName)
{
    const std::optional<double> number = TypedNumber(text);
    if (!number)
        Refuse("%s: Geben Sie eine Zahl ein.", fieldName);
    return number;
}

} // namespace designer
