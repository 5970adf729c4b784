#include "xls/workbook/XlsRkValue.h"

#include <bit>

namespace {
constexpr std::uint32_t DivideBy100 = 0x1;
constexpr std::uint64_t BitsOutsideRk = (std::uint64_t{1} << 34) - 1;

// Whether the value's ten-thousandfold truncates to a 32-bit int, the room of the two-decimal test.
bool TenThousandfoldFits(double value)
{
    const double tenThousandfold = 10000.0 * value;
    return tenThousandfold > -2147483649.0 && tenThousandfold < 2147483648.0; // false for NaN
}
} // namespace

std::optional<std::uint32_t> RkValueOf(double value)
{
    if (!TenThousandfoldFits(value))
        return std::nullopt;
    const auto hundredfold = static_cast<std::int64_t>(static_cast<std::int32_t>(100.0 * value));
    if (hundredfold * 100 != static_cast<std::int32_t>(10000.0 * value))
        return std::nullopt; // more than two decimals
    const bool hasDecimals = static_cast<std::int64_t>(static_cast<std::int32_t>(value)) * 100 != hundredfold;
    const auto bits = std::bit_cast<std::uint64_t>(hasDecimals ? 100.0 * value : value);
    if ((bits & BitsOutsideRk) != 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(bits >> 32) | (hasDecimals ? DivideBy100 : 0);
}
