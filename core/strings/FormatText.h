#pragma once

#include "platform/Numbers.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace detail {
// One argument as text, and as a number when it is one, for the "%.2f" placeholders. A text argument is
// looked at where it is: it lives until the whole text is made.
struct FormatValue {
    std::string_view Text;
    std::string NumberText;
    double Number = 0;
    bool IsNumber = false;

    std::string_view AsText() const { return IsNumber ? std::string_view(NumberText) : Text; }
};

std::string FormatTextImpl(std::string_view pattern, std::span<const FormatValue> arguments);

inline FormatValue FormatArgument(std::string_view text) { return {text, {}}; }
inline FormatValue FormatArgument(const char* text)
{
    return FormatArgument(text ? std::string_view(text) : std::string_view());
}
inline FormatValue FormatArgument(const std::string& text) { return {text, {}}; }
template <std::integral T>
FormatValue FormatArgument(T value) { return {{}, std::to_string(value), static_cast<double>(value), true}; }
template <std::floating_point T>
FormatValue FormatArgument(T value) { return {{}, platform::FormatFixed(value, 6), static_cast<double>(value), true}; }
} // namespace detail

// A price as every list, field and text shows it: two decimals, rounded as platform::FormatFixed does.
std::string FormatPrice(double price);

// Fills the printf-style placeholders %s, %d, %i, %u and %f with its precision (%.2f) of a message text in
// order; "%%" is a percent sign. Each argument is turned into text first, so a placeholder never reads memory
// it was not given; placeholders without an argument become empty. Numbers for %f are written with a point
// and rounded as platform::FormatFixed does.
template <typename... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments)
{
    const std::array<detail::FormatValue, sizeof...(Args)> values{detail::FormatArgument(arguments)...};
    return detail::FormatTextImpl(pattern, values);
}
