/*
 * Checks ReadTitelLevel. Whole numbers from 0 to 50 are accepted, with surrounding spaces and a
 * sign allowed; anything else is refused with one of two messages and leaves the level unchanged.
 */
#include "plugins/simple/title/TitelLevel.h"

#include <gtest/gtest.h>

namespace {

TEST(TitelLevel, AcceptsWholeNumbersFromZeroToFifty)
{
    const std::pair<const char*, int> cases[] = {{"0", 0}, {"1", 1}, {"50", 50}, {" 7 ", 7}, {"+3", 3}, {"-0", 0}};
    for (const auto& [text, expected] : cases) {
        int level = -5;
        std::string message;
        EXPECT_TRUE(title::ReadTitelLevel(text, level, message)) << text;
        EXPECT_EQ(level, expected) << text;
    }
}

TEST(TitelLevel, RefusesWithTheFrameworksMessages)
{
    const std::string range = "Geben Sie eine ganze Zahl zwischen 0 und 50 ein.";
    const std::string integer = "Geben Sie eine ganze Zahl ein.";
    // Whole numbers outside 0 to 50 get the range message; text that is not a single int,
    // including 99999999999, which is too large for an int, gets the integer message.
    const std::pair<const char*, std::string> cases[] = {
        {"51", range},  {"-1", range},      {"", integer},   {"abc", integer},
        {"1.5", integer}, {"2x", integer}, {"99999999999", integer}, {"+-1", integer},
    };
    for (const auto& [text, expected] : cases) {
        int level = 12;
        std::string message;
        EXPECT_FALSE(title::ReadTitelLevel(text, level, message)) << text;
        EXPECT_EQ(message, expected) << text;
        EXPECT_EQ(level, 12) << text;
    }
}

} // namespace
