/*
 * Tests the fast inverse DCT against its own scaled quantization factors and against an exact
 * double-precision transform. ScaleQuantization turns a table of quantization steps into the
 * per-coefficient factors, and InverseDct takes quantized coefficients with those factors and
 * writes 8-bit samples. Each test builds its factors first and then feeds blocks through
 * InverseDct.
 */
#include "plugins/combination/jpeg/FastIdct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <numbers>

using namespace combination;

namespace {

// The inverse DCT of T.81 A.3.3 in double precision, level-shifted and rounded.
std::array<double, 64> ReferenceIdct(const std::array<std::int32_t, 64>& coefficients)
{
    // Direct sum over all 64 basis functions for each sample, with no factorisation, so any error
    // in the fast transform shows up as a difference here.
    std::array<double, 64> samples{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            double sum = 0;
            for (int v = 0; v < 8; ++v)
                for (int u = 0; u < 8; ++u) {
                    // C(0) is 1/√2 and every other frequency weighs 1, as the definition of the
                    // transform requires.
                    const double cu = u == 0 ? std::numbers::sqrt2 / 2 : 1, cv = v == 0 ? std::numbers::sqrt2 / 2 : 1;
                    sum += cu * cv * coefficients[static_cast<std::size_t>(v * 8 + u)] *
                           std::cos((2 * x + 1) * u * std::numbers::pi / 16) *
                           std::cos((2 * y + 1) * v * std::numbers::pi / 16);
                }
            // Dividing by 4 completes the 1/4 · C(u) · C(v) normalisation, and +128 undoes the
            // level shift; the clamp mirrors the 0..255 range that InverseDct writes.
            samples[static_cast<std::size_t>(y * 8 + x)] = std::clamp(sum / 4 + 128, 0.0, 255.0);
        }
    return samples;
}

} // namespace

TEST(FastIdct, QuantizationFactorsOfTheMethod)
{
    std::array<std::uint16_t, 64> ones{};
    // A step of 4096 cancels the division by 4096 inside the scaling, so the result is the raw
    // factor of each position.
    ones.fill(4096);
    const std::array<std::int32_t, 64> scaled = fastidct::ScaleQuantization(ones);
    // 4096 x factor / 4096: the factors themselves, 16384 x s(row) x s(column).
    EXPECT_EQ(scaled[0], 16384);
    EXPECT_EQ(scaled[1], 22725);
    EXPECT_EQ(scaled[7], 4520);
    EXPECT_EQ(scaled[9], 31521);
    EXPECT_EQ(scaled[63], 1247);
    std::array<std::uint16_t, 64> table{};
    table.fill(16);
    // Checks rounding to nearest: 16 × 22725 = 363600, plus 2048 is 365648, and shifted right by
    // 12 that gives 89.
    EXPECT_EQ(fastidct::ScaleQuantization(table)[1], (16 * 22725 + 2048) >> 12);
}

TEST(FastIdct, CloseToTheExactTransform)
{
    // Blocks with a DC term only, with single AC terms and with many terms; quantization 16 throughout.
    std::array<std::uint16_t, 64> flat{};
    flat.fill(16);
    const std::array<std::int32_t, 64> quantization = fastidct::ScaleQuantization(flat);
    std::vector<std::array<std::int16_t, 64>> blocks(4);
    // A DC-only block gives a flat block of one value.
    blocks[0][0] = 12;
    blocks[1][0] = -19;
    blocks[1][1] = 8;
    blocks[2][8] = -6;
    blocks[2][63] = 3;
    unsigned seed = 7;
    for (std::int16_t& c : blocks[3]) {
        seed = seed * 1103515245 + 12345;
        // seed >> 16 is 0..65535, so after % 7 − 3 every coefficient lies in −3..3, and the same
        // seed gives the same block on every run.
        c = static_cast<std::int16_t>(static_cast<int>(seed >> 16) % 7 - 3);
    }
    for (const auto& block : blocks) {
        std::uint8_t samples[64];
        fastidct::InverseDct(block.data(), quantization.data(), samples, 8);
        std::array<std::int32_t, 64> dequantized{};
        for (std::size_t i = 0; i < 64; ++i)
            dequantized[i] = block[i] * 16;
        const std::array<double, 64> reference = ReferenceIdct(dequantized);
        for (std::size_t i = 0; i < 64; ++i)
            EXPECT_NEAR(samples[i], reference[i], 2.0) << i;
    }
}

TEST(FastIdct, HugeCoefficientsOfADamagedPictureClampWithoutOverflow)
{
    std::array<std::uint16_t, 64> coarse{};
    coarse.fill(255);
    const std::array<std::int32_t, 64> quantization = fastidct::ScaleQuantization(coarse);
    std::array<std::int16_t, 64> block{};
    // Every coefficient at the int16 extreme with the coarsest 8-bit step; the huge negative DC
    // must still end as black at sample 0.
    block.fill(-32768);
    block[1] = 32767;
    std::uint8_t samples[64];
    fastidct::InverseDct(block.data(), quantization.data(), samples, 8);
    EXPECT_EQ(samples[0], 0);
}
