#pragma once

#include <array>
#include <cstdint>

namespace combination {

// The fast integer inverse DCT of the IJG "ifast" method (scaled 1-D DCTs): 8-bit fixed-point
// constants, the quantization values scaled beforehand by the method's factors, two extra bits through
// the column pass, output descaled by 5 bits and moved to 0..255.
namespace fastidct {

// The scaled quantization table: q' = (q x factor + 2048) >> 12 with the method's 14-bit factors, in
// natural order.
std::array<std::int32_t, 64> ScaleQuantization(const std::array<std::uint16_t, 64>& quantization);

// The 8 x 8 samples of one block of coefficients (natural order), rows of 8 bytes at the given stride.
void InverseDct(const std::int16_t* coefficients, const std::int32_t* scaledQuantization, std::uint8_t* samples,
                int stride);

} // namespace fastidct

} // namespace combination
