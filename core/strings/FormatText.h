#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace detail {
// One argument as text, and as a number when it is one, for the "%.2f" placeholders.
struct FormatValue {
    std::string Text;
    double Number = 0;
    bool IsNumber = false;
};

std::string FormatTextImpl(std::string_view pattern, const std::vector<FormatValue>& arguments);
std::string FixedText(double value, int decimals);

inline FormatValue FormatArgument(std::string_view text) { return {std::string(text)}; }
inline FormatValue FormatArgument(const char* text) { return {text ? std::string(text) : std::string()}; }
inline FormatValue FormatArgument(const std::string& text) { return {text}; }
template <std::integral T>
FormatValue FormatArgument(T value) { return {std::to_string(value), static_cast<double>(value), true}; }
template <std::floating_point T>
FormatValue FormatArgument(T value) { return {FixedText(value, 6), static_cast<double>(value), true}; }
} // namespace detail

// Fills the printf-style placeholders %s, %d, %i, %u and %f with its precision (%.2f) of a message text in
// order; "%%" is a percent sign. Each argument is turned into text first, so a placeholder never reads memory
// it was not given; placeholders without an argument become empty. Numbers for %f are written with a point
// and rounded as platform::FormatFixed does.
template <typename... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments)
{
    return detail::FormatTextImpl(pattern, {detail::FormatArgument(arguments)...});
}
