/*
 * Writes an unsigned value in decimal, padded on the left with zeros to a minimum digit count.
 */
#include "core/numbering/DecimalText.h"

std::string ZeroPaddedDecimal(std::uint64_t value, std::size_t minimumDigits)
{
    std::string digits = std::to_string(value);
    if (digits.size() < minimumDigits)
        digits.insert(0, minimumDigits - digits.size(), '0');
    return digits;
}
