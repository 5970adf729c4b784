#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace detail {
std::string FormatTextImpl(std::string_view pattern, const std::vector<std::string>& arguments);

inline std::string FormatArgument(std::string_view text) { return std::string(text); }
inline std::string FormatArgument(const char* text) { return text ? std::string(text) : std::string(); }
inline std::string FormatArgument(const std::string& text) { return text; }
template <std::integral T>
std::string FormatArgument(T value) { return std::to_string(value); }
} // namespace detail

// Fills the printf-style placeholders %s, %d, %i and %u of a message text in order; "%%" is a percent sign.
// Each argument is turned into text first, so a placeholder never reads memory it was not given;
// placeholders without an argument become empty.
template <typename... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments)
{
    return detail::FormatTextImpl(pattern, {detail::FormatArgument(arguments)...});
}
