#include "xls/workbook/XlsRkValue.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

TEST(RkValue, WhichNumbersQualifyAndHow)
{
    struct Case {
        double value;
        std::optional<std::uint32_t> rk;
    };
    const std::vector<Case> cases = {
        {12.5, 0x40938801},       // 1250.0 with the divide-by-100 bit
        {7.0, 0x401C0000},        // 7.0 as it is
        {-0.25, 0xC0390001},      // -25.0 / 100
        {0.0, 0x00000000},
        {214748.0, 0x410A36E0},   // the largest whole number whose ten-thousandfold fits
        {1.234, std::nullopt},    // three decimals
        {5300.75, std::nullopt},  // 530075.0 needs more than the RK's 30 bits
        {300000.5, std::nullopt}, // its ten-thousandfold is beyond the 32-bit range
        {214749.0, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {-std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rk, RkValueOf(c.value)) << c.value;
}

// Whatever qualifies reads back as the same number.
TEST(RkValue, QualifyingValuesAreExact)
{
    for (int cents = -100000; cents <= 100000; cents += 7) {
        const double value = cents / 100.0;
        const std::optional<std::uint32_t> rk = RkValueOf(value);
        if (!rk)
            continue;
        const double stored = std::bit_cast<double>(static_cast<std::uint64_t>(*rk & ~3u) << 32);
        EXPECT_EQ(value, (*rk & 1) ? stored / 100 : stored) << value;
    }
}
