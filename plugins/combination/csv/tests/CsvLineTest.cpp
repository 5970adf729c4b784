/*
 * Tests CCsvLine's splitting at semicolons, its atoi-like number reading and its first-character
 * flags, each case on a fresh object or by reparsing one.
 */
#include "plugins/combination/csv/CsvLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using combination::CCsvLine;

namespace {

std::vector<std::string> Fields(const CCsvLine& line, int count)
{
    std::vector<std::string> fields;
    for (int i = 0; i < count; ++i)
        fields.push_back(line.GetString(i));
    return fields;
}

} // namespace

TEST(CsvLine, SplitsAtEverySemicolonKeepingEmptyFields)
{
    struct Case {
        std::string line;
        std::vector<std::string> fields; // then one missing field, which reads as empty
    };
    const std::vector<Case> cases = {
        {"", {""}},
        {"a", {"a"}},
        {"a;b;", {"a", "b", ""}},
        {";x;;y", {"", "x", "", "y"}},
        {" OX 1 ; bild.jpg ;2", {" OX 1 ", " bild.jpg ", "2"}},
    };
    for (const Case& c : cases) {
        CCsvLine line;
        EXPECT_EQ(line.Parse(c.line), 1);
        const int count = static_cast<int>(c.fields.size());
        EXPECT_EQ(Fields(line, count), c.fields) << c.line;
        // Index count is one past the last field and -1 is before the first; both read as empty.
        EXPECT_EQ(line.GetString(count), "") << c.line;
        EXPECT_EQ(line.GetString(-1), "") << c.line;
    }
}

TEST(CsvLine, ReadsIntegersLikeAtoiAndZeroForMissingFields)
{
    CCsvLine line;
    line.Parse("12;  -7x;abc;;+3");
    EXPECT_EQ(line.GetInt(0), 12);
    EXPECT_EQ(line.GetInt(1), -7);
    EXPECT_EQ(line.GetInt(2), 0);
    EXPECT_EQ(line.GetInt(3), 0);
    EXPECT_EQ(line.GetInt(9), 0);
    // A braced list evaluates left to right, so the six calls walk fields 0 to 5. The empty field
    // 3 still moves the cursor, "+3" reads 3, and the missing field 5 gives 0.
    const std::vector<int> sequence = {line.GetNextInt(), line.GetNextInt(), line.GetNextInt(),
                                       line.GetNextInt(), line.GetNextInt(), line.GetNextInt()};
    EXPECT_EQ(sequence, (std::vector<int>{12, -7, 0, 0, 3, 0}));
}

TEST(CsvLine, FlagsComeFromTheFirstCharacterAndAreClearedByTheNextParse)
{
    CCsvLine line;
    line.Parse("#OX 1;a.jpg;1");
    EXPECT_TRUE(line.IsComment());
    EXPECT_FALSE(line.IsDollar());
    EXPECT_EQ(line.GetString(0), "#OX 1");
    line.Parse("$x");
    EXPECT_FALSE(line.IsComment());
    EXPECT_TRUE(line.IsDollar());
    // The leading blank means "#" is not the first character, so neither flag is set.
    line.Parse(" #x");
    EXPECT_FALSE(line.IsComment());
    EXPECT_FALSE(line.IsDollar());
}
