#include "core/strings/FormatText.h"

#include "platform/Numbers.h"

namespace detail {

namespace {

// The decimals of a "%f" or "%.<digits>f" placeholder that starts after the "%" at from; the placeholder's
// length is stored. None for any other text.
int FixedPlaceholder(std::string_view pattern, std::size_t from, std::size_t& length)
{
    constexpr int kDefaultDecimals = 6;
    std::size_t i = from;
    int decimals = kDefaultDecimals;
    if (i < pattern.size() && pattern[i] == '.') {
        decimals = 0;
        ++i;
        const std::size_t digits = i;
        while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9' && i - digits < 2)
            decimals = decimals * 10 + (pattern[i++] - '0');
    }
    if (i >= pattern.size() || pattern[i] != 'f')
        return -1;
    length = i + 1 - from;
    return decimals;
}

} // namespace

std::string FormatTextImpl(std::string_view pattern, std::span<const FormatValue> arguments)
{
    // Room for the pattern and every argument as text at once; a "%.2f" of a number needs no more.
    std::size_t size = pattern.size();
    for (const FormatValue& argument : arguments)
        size += argument.AsText().size();
    std::string result;
    result.reserve(size);
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%' || i + 1 >= pattern.size()) {
            result += c;
            continue;
        }
        const char kind = pattern[i + 1];
        std::size_t length = 0;
        if (kind == '%') {
            result += '%';
            ++i;
        } else if (kind == 's' || kind == 'd' || kind == 'i' || kind == 'u') {
            if (next < arguments.size())
                result += arguments[next].AsText();
            ++next;
            ++i;
        } else if (const int decimals = FixedPlaceholder(pattern, i + 1, length); decimals >= 0) {
            if (next < arguments.size() && arguments[next].IsNumber)
                result += platform::FormatFixed(arguments[next].Number, decimals);
            else if (next < arguments.size())
                result += arguments[next].Text;
            ++next;
            i += length;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace detail

std::string FormatPrice(double price)
{
    return platform::FormatFixed(price, 2);
}
