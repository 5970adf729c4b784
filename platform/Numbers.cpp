#include "platform/Numbers.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(std::string_view text, std::size_t pos = 0)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    return pos;
}

// A double has at most 309 digits before the point and 1074 after it (2^-1074); larger decimal counts only
// add zeros, so they are cut there and any count formats in bounded time and memory.
constexpr int kMaxIntegerDigits = 309;
constexpr int kMaxExactDecimals = 1074;

// The decimals of a value's exact binary expansion: m * 2^-k with m odd has exactly k of them.
int ExactDecimals(double magnitude)
{
    if (magnitude == 0.0)
        return 0;
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int binaryExponent = exponent - 53 + std::countr_zero(mantissa);
    return binaryExponent >= 0 ? 0 : -binaryExponent;
}

// Cuts an exact fixed-point text to `decimals` places. The text is exact, so a first cut digit of 5 or more
// means at least half: that rounds up, which is away from zero for the magnitude.
void RoundAwayFromZero(std::string& text, int decimals)
{
    const std::size_t point = text.find('.');
    const std::size_t keep = decimals > 0 ? point + 1 + static_cast<std::size_t>(decimals) : point;
    const bool roundUp = text[decimals > 0 ? keep : point + 1] >= '5';
    text.resize(keep);
    if (!roundUp)
        return;
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == '.')
            continue;
        if (text[i] != '9') {
            ++text[i];
            return;
        }
        text[i] = '0';
    }
    text.insert(text.begin(), '1');
}

// The significant digits of a positive finite value rounded to `count` of them like FormatFixed, and the decimal
// exponent of the first: 0.00125 to 2 digits gives "13" and -3.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};

SignificantDigits RoundedSignificantDigits(double magnitude, int count)
{
    // 767 significant digits hold every double exactly, the smallest subnormal included.
    constexpr int kExactSignificantDecimals = 766;
    char buffer[kExactSignificantDecimals + 16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                      kExactSignificantDecimals);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string mantissa(text.substr(0, e));
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    RoundAwayFromZero(mantissa, count - 1);
    std::erase(mantissa, '.');
    if (mantissa.size() > static_cast<std::size_t>(count)) { // 9.99... carried to 10.0...
        mantissa.pop_back();
        ++exponent;
    }
    return {mantissa, exponent};
}

// Overflow and underflow of a decimal prefix that from_chars refused as out of range.
double OutOfRangeValue(std::string_view mantissaAndExponent, bool negative)
{
    // The decimal magnitude: digits before the point (without leading zeros), or minus the zeros after it,
    // plus the exponent.
    long magnitude = 0;
    std::size_t pos = 0;
    bool seenNonZero = false;
    for (; pos < mantissaAndExponent.size() && IsDigit(mantissaAndExponent[pos]); ++pos)
        if (seenNonZero || mantissaAndExponent[pos] != '0')
            seenNonZero = true, ++magnitude;
    if (pos < mantissaAndExponent.size() && mantissaAndExponent[pos] == '.') {
        for (++pos; pos < mantissaAndExponent.size() && IsDigit(mantissaAndExponent[pos]); ++pos) {
            if (seenNonZero)
                continue;
            if (mantissaAndExponent[pos] != '0')
                seenNonZero = true;
            else
                --magnitude;
        }
    }
    if (pos < mantissaAndExponent.size() && (mantissaAndExponent[pos] == 'e' || mantissaAndExponent[pos] == 'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < mantissaAndExponent.size() && (mantissaAndExponent[pos] == '+' || mantissaAndExponent[pos] == '-'))
            negativeExponent = mantissaAndExponent[pos++] == '-';
        long exponent = 0;
        for (; pos < mantissaAndExponent.size() && IsDigit(mantissaAndExponent[pos]); ++pos)
            exponent = std::min(exponent * 10 + (mantissaAndExponent[pos] - '0'), 1000000L);
        magnitude += negativeExponent ? -exponent : exponent;
    }
    const double value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
    return negative ? -value : value;
}

} // namespace

int FixedDecimals(int decimals)
{
    return std::clamp(decimals, 0, kMaxExactDecimals);
}

std::string FormatFixed(double value, int decimals)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    decimals = FixedDecimals(decimals);

    const double magnitude = std::fabs(value);
    const int exactDecimals = ExactDecimals(magnitude);
    char buffer[kMaxIntegerDigits + 2 + kMaxExactDecimals];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed,
                                      std::max(decimals, exactDecimals));
    std::string text(buffer, result.ptr);
    if (exactDecimals > decimals)
        RoundAwayFromZero(text, decimals);
    const bool isZero = text.find_first_not_of("0.") == std::string::npos;
    if (value < 0 && !isZero)
        text.insert(text.begin(), '-');
    return text;
}

std::string FormatDialogNumber(double value)
{
    constexpr int kDigits = 15; // DBL_DIG: a decimal of this many digits comes back unchanged from a double
    if (!std::isfinite(value))
        return FormatFixed(value, 0);
    if (value == 0.0)
        return "0";
    auto [digits, exponent] = RoundedSignificantDigits(std::fabs(value), kDigits);
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string text = value < 0 ? "-" : "";
    if (exponent < -4 || exponent >= kDigits) {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += "." + digits.substr(1);
        const std::string power = std::to_string(std::abs(exponent));
        return text + (exponent < 0 ? "e-" : "e+") + std::string(power.size() < 3 ? 3 - power.size() : 0, '0') +
               power;
    }
    if (exponent < 0)
        return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits)
        return text + digits + std::string(integerDigits - digits.size(), '0');
    return text + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

double ParseDecimal(std::string_view text)
{
    std::size_t pos = SkipBlanks(text);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    const std::string_view rest = text.substr(pos);
    // Only a digit or a point may start the number: this keeps out "inf", "nan" and a second sign.
    if (rest.empty() || !(IsDigit(rest.front()) || rest.front() == '.'))
        return 0.0;
    // from_chars reads no hex without being asked to, so "0x1A" reads as 0.
    double value = 0.0;
    const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        return OutOfRangeValue(rest.substr(0, static_cast<std::size_t>(result.ptr - rest.data())), negative);
    if (result.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

std::optional<double> ParseTypedNumber(std::string_view text)
{
    std::size_t pos = SkipBlanks(text);
    std::size_t end = text.size();
    while (end > pos && IsBlank(text[end - 1]))
        --end;
    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    std::string number;
    bool hasDigit = false;
    bool hasPoint = false;
    for (; pos < end; ++pos) {
        const char c = text[pos];
        if (IsDigit(c)) {
            hasDigit = true;
            number += c;
        } else if ((c == ',' || c == '.') && !hasPoint) {
            hasPoint = true;
            number += '.';
        } else {
            return std::nullopt;
        }
    }
    if (!hasDigit)
        return std::nullopt;
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size())
        return std::nullopt;
    // "-0" is a zero like any other.
    return negative && value != 0.0 ? -value : value;
}

std::optional<int> ParseTypedWholeNumber(std::string_view text)
{
    const std::optional<double> value = ParseTypedNumber(text);
    if (!value || text.find_first_of(",.") != std::string_view::npos || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

int ParseInt(std::string_view text)
{
    std::size_t pos = SkipBlanks(text);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    long long value = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos)
        value = std::min(value * 10 + (text[pos] - '0'), kLimit);
    if (negative)
        return static_cast<int>(-value);
    return static_cast<int>(std::min(value, kLimit - 1));
}

std::uint32_t ParseUnsignedAuto(std::string_view text)
{
    std::size_t pos = SkipBlanks(text);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    auto digitValue = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return 99;
    };
    unsigned base = 10;
    if (pos < text.size() && text[pos] == '0') {
        base = 8;
        const bool hexPrefix = pos + 1 < text.size() && (text[pos + 1] == 'x' || text[pos + 1] == 'X');
        if (hexPrefix && pos + 2 < text.size() && digitValue(text[pos + 2]) < 16) {
            base = 16;
            pos += 2;
        }
    }
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t value = 0;
    bool overflow = false;
    for (; pos < text.size(); ++pos) {
        const int digit = digitValue(text[pos]);
        if (digit >= static_cast<int>(base))
            break;
        value = value * base + static_cast<unsigned>(digit);
        if (value > kMax) {
            overflow = true;
            value = kMax;
        }
    }
    if (overflow)
        return static_cast<std::uint32_t>(kMax);
    // strtoul negates the value it read, modulo the range.
    const auto result = static_cast<std::uint32_t>(value);
    return negative ? static_cast<std::uint32_t>(0u - result) : result;
}

std::optional<int> IndexAfterPrefix(std::string_view name, std::string_view prefix)
{
    if (name.size() <= prefix.size() || !EqualsNoCase(name.substr(0, prefix.size()), prefix))
        return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    int index = 0;
    // Only the spelling written for the index names it: no sign, no leading zero, nothing after it.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), index).ec != std::errc() || index < 0 ||
        digits != std::to_string(index))
        return std::nullopt;
    return index;
}

} // namespace platform
