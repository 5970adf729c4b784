#include "core/strings/FormatText.h"

namespace detail {

std::string FormatTextImpl(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string result;
    result.reserve(pattern.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%' || i + 1 >= pattern.size()) {
            result += c;
            continue;
        }
        const char kind = pattern[i + 1];
        if (kind == '%') {
            result += '%';
            ++i;
        } else if (kind == 's' || kind == 'd' || kind == 'i' || kind == 'u') {
            if (next < arguments.size())
                result += arguments[next];
            ++next;
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace detail
