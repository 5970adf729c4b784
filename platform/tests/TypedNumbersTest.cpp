/*
 * Checks the parsing of numbers a user types. A decimal comma or point, surrounding blanks and one
 * leading sign are accepted. Exponents, hex, inf, nan, thousand separators, inner blanks, trailing
 * text and values beyond double's range are refused. Whole numbers must be plain digits that fit
 * an int.
 */
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using namespace platform;

namespace {

TEST(ParseTypedNumber, TakesACommaOrAPointAndRefusesEverythingElse)
{
    // Four hundred nines exceed the largest double, so the parse must refuse the text rather than
    // return infinity.
    const std::string beyondTheRange(400, '9');
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"6,20", 6.2},     {"6.20", 6.2},   {" 12,5 ", 12.5},  {"-0,5", -0.5}, {"+3", 3.0},  {",5", 0.5},
        {"12.", 12.0},     {"007", 7.0},    {"-0", 0.0},       {"0,1", 0.1},  {"\t4\t", 4.0},
        {"abc", {}},       {"", {}},        {"   ", {}},       {",", {}},     {"-", {}},     {"6,20 EUR", {}},
        {"1.234,56", {}},  {"1,2,3", {}},   {"1e3", {}},       {"inf", {}},   {"nan", {}},   {"0x1A", {}},
        {"- 5", {}},       {"--5", {}},     {"5-", {}},        {"1 000", {}}, {beyondTheRange.c_str(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, ParseTypedNumber(c.text)) << '"' << c.text << '"';
}

TEST(ParseTypedNumber, NegativeZeroIsPlainZero)
{
    // A minus sign on a zero value yields positive zero.
    EXPECT_FALSE(std::signbit(*ParseTypedNumber("-0,00")));
}

TEST(ParseTypedWholeNumber, DigitsWithinTheIntRange)
{
    const struct {
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        {"10", 10},         {" -3 ", -3},          {"+7", 7},        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},          {"2147483648", {}}, {"1,5", {}}, {"10.", {}},
        {"1.0", {}},        {"", {}},              {"x", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, ParseTypedWholeNumber(c.text)) << '"' << c.text << '"';
}

} // namespace
