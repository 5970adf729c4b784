/*
 * Checks the number conversions against tables of cases. FormatFixed rounds the exact stored
 * double half away from zero, with a capped number of decimals. FormatDialogNumber writes fifteen
 * significant digits and switches to a three-digit exponent outside a range. ParseInt and
 * ParseUnsignedAuto read a prefix as atoi and strtoul with base detection do, clamping
 * out-of-range values, and ParseDecimal reads only plain decimal notation. IndexAfterPrefix
 * accepts only one canonical spelling of an int after a prefix matched without regard to case.
 */
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>

using namespace platform;

namespace {

// One row: the double to format, the decimals asked for, and the exact text expected.
struct FixedCase {
    double value;
    int decimals;
    const char* expected;
};

// Parameterizing over FixedCase makes each row report as its own test.
class FormatFixedCases : public testing::TestWithParam<FixedCase> {};

// A negative decimals count acts as zero (123.456 with -1 gives 123), and a result that rounds to
// zero loses its sign, so -0.004 to two places gives 0.00.
TEST_P(FormatFixedCases, RoundsHalfAwayFromZero)
{
    EXPECT_EQ(GetParam().expected, FormatFixed(GetParam().value, GetParam().decimals))
        << GetParam().value << " with " << GetParam().decimals;
}

// Rows are traced on the stored double: 2.675 lies just below the half and gives 2.67, 0.125 is
// exact and goes up to 0.13, 9.9951 carries through every digit to 10.00, and 1e23 prints the
// integer digits of its nearest double rather than a one followed by zeros.
INSTANTIATE_TEST_SUITE_P(Cases, FormatFixedCases, testing::Values(
    // The stored value decides, not the text it was written as.
    FixedCase{2.675, 2, "2.67"},           // stored 2.67499999999999982236431605997495353221893310546875
    FixedCase{2.01 * 0.5, 2, "1.00"},      // a part's row total, stored 1.00499999999999989341858963598497211933135986328125
    FixedCase{0.1234565, 6, "0.123456"},   // a factor in Discounts.ini
    FixedCase{0.1, 20, "0.10000000000000000555"},
    // Exact halves go away from zero.
    FixedCase{0.125, 2, "0.13"},
    FixedCase{44.625, 2, "44.63"},
    FixedCase{-0.125, 2, "-0.13"},
    FixedCase{-44.625, 2, "-44.63"},
    FixedCase{0.5, 0, "1"},
    FixedCase{2.5, 0, "3"},
    FixedCase{-2.5, 0, "-3"},
    // Negatives below a half, carries, zero.
    FixedCase{-2.675, 2, "-2.67"},
    FixedCase{9.995, 2, "9.99"},           // stored 9.9949999999999992184029906638897955417633056640625
    FixedCase{9.9951, 2, "10.00"},
    FixedCase{99.5, 0, "100"},
    FixedCase{19.0, 2, "19.00"},
    FixedCase{-0.004, 2, "0.00"},          // never "-0.00"
    FixedCase{-0.0, 2, "0.00"},
    FixedCase{0.0, 0, "0"},
    FixedCase{1e-7, 3, "0.000"},
    FixedCase{123.456, -1, "123"},
    // Large values print every integer digit of the stored value.
    FixedCase{1234567.891, 2, "1234567.89"},
    FixedCase{1e20, 2, "100000000000000000000.00"},
    FixedCase{-9007199254740993.0, 1, "-9007199254740992.0"},
    FixedCase{1e23, 0, "99999999999999991611392"}));

// INT_MAX decimals must give the same text as 1074, the count the smallest subnormal double needs,
// so the length is bounded by the integer digits plus that cap.
TEST(FormatFixed, ExtremeDecimalCountsStayBounded)
{
    // A damaged position may carry any decimals count; the text must not grow with it.
    const std::string huge = FormatFixed(1.5, INT_MAX);
    // The length is one integer digit, the point and 1074 decimals.
    EXPECT_EQ(1 + 1 + 1074u, huge.size());
    EXPECT_EQ("1.50000", huge.substr(0, 7));
    EXPECT_EQ(huge, FormatFixed(1.5, 1074));
    // The smallest subnormal needs every one of those decimals.
    EXPECT_EQ('5', FormatFixed(std::numeric_limits<double>::denorm_min(), INT_MAX).back());
    // DBL_MAX has 309 integer digits, so this is the longest text that two decimals can produce.
    EXPECT_EQ(1u + 309u + 1u + 2u, FormatFixed(-DBL_MAX, 2).size());  // sign, digits, point, decimals
}

// FixedDecimals must report the count FormatFixed really writes, for negative counts, counts
// around the cap and the extremes of int.
TEST(FormatFixed, FixedDecimalsAreTheDecimalsWritten)
{
    for (const int decimals : {INT_MIN, -1, 0, 1, 2, 1073, 1074, 1075, INT_MAX}) {
        const std::string text = FormatFixed(0.5, decimals);
        const std::size_t point = text.find('.');
        // Text without a point, as for zero or negative counts, counts as having no decimals.
        EXPECT_EQ(point == std::string::npos ? 0u : text.size() - point - 1,
                  static_cast<std::size_t>(FixedDecimals(decimals)))
            << decimals;
    }
}

// Non-finite values ignore the decimals count and give these lowercase words.
TEST(FormatFixed, NotANumber)
{
    EXPECT_EQ("nan", FormatFixed(std::numeric_limits<double>::quiet_NaN(), 2));
    EXPECT_EQ("inf", FormatFixed(std::numeric_limits<double>::infinity(), 2));
    EXPECT_EQ("-inf", FormatFixed(-std::numeric_limits<double>::infinity(), 2));
}

struct DialogNumberCase {
    double value;
    const char* expected;
};

class FormatDialogNumberCases : public testing::TestWithParam<DialogNumberCase> {};

TEST_P(FormatDialogNumberCases, FifteenSignificantDigitsWithoutTrailingZeros)
{
    EXPECT_EQ(GetParam().expected, FormatDialogNumber(GetParam().value)) << GetParam().expected;
}

// Traced examples: 0.1 + 0.2 is stored as 0.30000000000000004, and fifteen significant digits with
// trailing zeros removed give 0.3. 999999999999999.5 rounds half away to 1000000000000000, which
// carries into a sixteenth digit and so switches to 1e+015.
INSTANTIATE_TEST_SUITE_P(Cases, FormatDialogNumberCases, testing::Values(
    DialogNumberCase{2.0000000000000004, "2"},      // ten steps of 0.1 from 1.0
    DialogNumberCase{1.1, "1.1"},
    DialogNumberCase{0.1 + 0.2, "0.3"},
    DialogNumberCase{1.0, "1"},
    DialogNumberCase{100.0, "100"},
    DialogNumberCase{-1.5, "-1.5"},
    DialogNumberCase{123456789.125, "123456789.125"},
    DialogNumberCase{1.23456789012345678, "1.23456789012346"},
    DialogNumberCase{0.0001, "0.0001"},
    DialogNumberCase{999999999999999.0, "999999999999999"},
    // Outside 0.0001 to 15 digits before the point an exponent follows, three digits as Windows wrote it.
    DialogNumberCase{0.00001, "1e-005"},
    DialogNumberCase{-0.000015, "-1.5e-005"},
    DialogNumberCase{1e15, "1e+015"},
    DialogNumberCase{1.5e20, "1.5e+020"},
    DialogNumberCase{1e300, "1e+300"},
    DialogNumberCase{std::numeric_limits<double>::denorm_min(), "4.94065645841247e-324"},
    DialogNumberCase{DBL_MAX, "1.79769313486232e+308"},
    // Exact halves go away from zero, and a carry can reach the exponent.
    DialogNumberCase{1000000000000005.0, "1.00000000000001e+015"},
    DialogNumberCase{999999999999999.5, "1e+015"},
    DialogNumberCase{99999.99999999999, "100000"},
    DialogNumberCase{0.0, "0"},
    DialogNumberCase{-0.0, "0"},
    DialogNumberCase{std::numeric_limits<double>::quiet_NaN(), "nan"},
    DialogNumberCase{-std::numeric_limits<double>::infinity(), "-inf"}));

struct DecimalCase {
    const char* text;
    double expected;
};

class ParseDecimalCases : public testing::TestWithParam<DecimalCase> {};

// ParseDecimal gives a double for any text, with 0 where no number starts.
TEST_P(ParseDecimalCases, ReadsTheDecimalPrefix)
{
    EXPECT_EQ(GetParam().expected, ParseDecimal(GetParam().text)) << GetParam().text;
}

// A comma ends the number (1,5 gives 1) and a dangling exponent is dropped (1e gives 1). Words
// such as inf or nan and hexadecimal forms give 0, overflow clamps to plus or minus DBL_MAX, and
// underflow gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, ParseDecimalCases, testing::Values(
    DecimalCase{"12.5x", 12.5}, DecimalCase{"1,5", 1.0}, DecimalCase{" 3", 3.0}, DecimalCase{"\t\n7", 7.0},
    DecimalCase{"-2.5", -2.5}, DecimalCase{"+4", 4.0}, DecimalCase{".5", 0.5}, DecimalCase{"5.", 5.0},
    DecimalCase{"1e3", 1000.0}, DecimalCase{"1E-2", 0.01}, DecimalCase{"1e", 1.0}, DecimalCase{"2e+x", 2.0},
    DecimalCase{"0.1", 0.1}, DecimalCase{"inf", 0.0}, DecimalCase{"-inf", 0.0}, DecimalCase{"nan", 0.0},
    DecimalCase{"infinity", 0.0}, DecimalCase{"0x1A", 0.0}, DecimalCase{"0x1p3", 0.0}, DecimalCase{"", 0.0},
    DecimalCase{"abc", 0.0}, DecimalCase{".", 0.0}, DecimalCase{"--5", 0.0}, DecimalCase{"+-5", 0.0},
    DecimalCase{"- 5", 0.0}, DecimalCase{"1e400", DBL_MAX}, DecimalCase{"-1e400", -DBL_MAX},
    DecimalCase{"1e-400", 0.0}, DecimalCase{"0.000e999", 0.0}));

struct IntCase {
    const char* text;
    int expected;
};

class ParseIntCases : public testing::TestWithParam<IntCase> {};

// Ordinary text reads as atoi would read it, but overflow is pinned to INT_MAX or INT_MIN.
TEST_P(ParseIntCases, LikeAtoi)
{
    EXPECT_EQ(GetParam().expected, ParseInt(GetParam().text)) << GetParam().text;
}

// Leading whitespace and one sign are skipped, then digits are read up to the first non-digit, so
// 1.9 gives 1 and 0x10 gives 0. A space between the sign and the digits gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, ParseIntCases, testing::Values(
    IntCase{"42", 42}, IntCase{" -17abc", -17}, IntCase{"+8", 8}, IntCase{"1.9", 1}, IntCase{"abc", 0},
    IntCase{"", 0}, IntCase{"- 5", 0}, IntCase{"0x10", 0}, IntCase{"007", 7}, IntCase{"2147483647", INT_MAX},
    IntCase{"-2147483648", INT_MIN}, IntCase{"2147483648", INT_MAX}, IntCase{"99999999999999999999", INT_MAX},
    IntCase{"-99999999999999999999", INT_MIN}));

struct UnsignedCase {
    const char* text;
    std::uint32_t expected;
};

class ParseUnsignedAutoCases : public testing::TestWithParam<UnsignedCase> {};

TEST_P(ParseUnsignedAutoCases, LikeStrtoulWithBaseDetection)
{
    EXPECT_EQ(GetParam().expected, ParseUnsignedAuto(GetParam().text)) << GetParam().text;
}

// A 0x prefix selects base 16 and a leading 0 selects base 8, so 017 gives 15, while 08 stops at
// the 8 and gives 0. Values that are too large clamp to 0xFFFFFFFF. A minus sign negates modulo
// 2^32, so -2 gives 0xFFFFFFFE, but a negative whose magnitude overflows also clamps.
INSTANTIATE_TEST_SUITE_P(Cases, ParseUnsignedAutoCases, testing::Values(
    UnsignedCase{"19", 19}, UnsignedCase{"0x1F", 31}, UnsignedCase{"0X1f", 31}, UnsignedCase{"+0x10", 16},
    UnsignedCase{"017", 15}, UnsignedCase{"08", 0}, UnsignedCase{"0", 0}, UnsignedCase{"0x", 0},
    UnsignedCase{"0xG", 0}, UnsignedCase{" 42z", 42}, UnsignedCase{"abc", 0}, UnsignedCase{"", 0},
    UnsignedCase{"0xFFFFFF", 0xFFFFFF}, UnsignedCase{"4294967295", 0xFFFFFFFF},
    UnsignedCase{"4294967296", 0xFFFFFFFF}, UnsignedCase{"0x100000000", 0xFFFFFFFF},
    UnsignedCase{"-1", 0xFFFFFFFF}, UnsignedCase{"-2", 0xFFFFFFFE}, UnsignedCase{"-4294967296", 0xFFFFFFFF}));

struct IndexCase {
    const char* name;
    const char* prefix;
    std::optional<int> expected;
};

class IndexAfterPrefixCases : public testing::TestWithParam<IndexCase> {};

TEST_P(IndexAfterPrefixCases, OnlyTheSpellingWrittenForTheIndex)
{
    EXPECT_EQ(GetParam().expected, IndexAfterPrefix(GetParam().name, GetParam().prefix)) << GetParam().name;
}

// The rest after the prefix must be plain decimal digits that fit an int, with no sign, space or
// leading zero, though 0 alone counts. An empty rest, 01, -0, a trailing space and 2147483648 all
// give nullopt.
INSTANTIATE_TEST_SUITE_P(Cases, IndexAfterPrefixCases, testing::Values(
    IndexCase{"TEMPLATE0", "template", 0}, IndexCase{"template12", "TEMPLATE", 12}, IndexCase{"7", "", 7},
    IndexCase{"DISCOUNT2147483647", "DISCOUNT", INT_MAX}, IndexCase{"TEMPLATE", "TEMPLATE", std::nullopt},
    IndexCase{"", "", std::nullopt}, IndexCase{"TEMPLATE-2", "TEMPLATE", std::nullopt},
    IndexCase{"TEMPLATE+3", "TEMPLATE", std::nullopt}, IndexCase{"TEMPLATE-0", "TEMPLATE", std::nullopt},
    IndexCase{"TEMPLATE01", "TEMPLATE", std::nullopt}, IndexCase{"TEMPLATE 1", "TEMPLATE", std::nullopt},
    IndexCase{"TEMPLATE1 ", "TEMPLATE", std::nullopt}, IndexCase{"TEMPLATEX", "TEMPLATE", std::nullopt},
    IndexCase{"DISCOUNT2147483648", "DISCOUNT", std::nullopt}, IndexCase{"TEMPLAT1", "TEMPLATE", std::nullopt}));

} // namespace
