/*
 * Checks that TextLines splits text at both \n and \r\n and leaves a lone \r inside its line.
 * Empty text gives no lines, and a final line end adds no empty line after it.
 */
#include "plugins/combination/csv/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using combination::TextLines;

TEST(TextLines, LineEndsOfBothKindsAndALastLineWithoutEnd)
{
    using Lines = std::vector<std::string_view>;
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\n", {"a", "b"}},
        {"\n\r\n", {"", ""}},
        {"a\r\r\nb\rc", {"a\r", "b\rc"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(TextLines(text), lines) << text;
}
