#include "plugins/combination/csv/CsvLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::string> FieldsOf(const CCsvLine& line)
{
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < line.GetCount(); ++i)
        fields.push_back(line.GetString(i));
    return fields;
}

TEST(CsvLine, SplitsAtEverySemicolon)
{
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"", {""}},
        {"A;B", {"A", "B"}},
        {"A;B;", {"A", "B", ""}},
        {";", {"", ""}},
        {";;x", {"", "", "x"}},
        {" 4711 ; 1250 ", {" 4711 ", " 1250 "}},
        {"ohne Trenner", {"ohne Trenner"}},
    };
    CCsvLine line;
    for (const Case& c : cases) {
        EXPECT_EQ(line.Parse(c.line), 1);
        EXPECT_EQ(FieldsOf(line), c.fields) << c.line;
    }
    EXPECT_EQ(line.GetString(1), "");
    EXPECT_EQ(line.GetString(static_cast<std::size_t>(-1)), "");
}

TEST(CsvLine, FirstCharacterSetsTheMarks)
{
    CCsvLine line;
    line.Parse("#A;1;2");
    EXPECT_TRUE(line.IsComment());
    EXPECT_FALSE(line.IsDollar());
    EXPECT_EQ(line.GetString(0), "#A");
    line.Parse("$x");
    EXPECT_FALSE(line.IsComment());
    EXPECT_TRUE(line.IsDollar());
    line.Parse(" #x");
    EXPECT_FALSE(line.IsComment());
    line.Parse("");
    EXPECT_FALSE(line.IsComment());
    EXPECT_FALSE(line.IsDollar());
}

TEST(CsvLine, IntegersAreReadAsAtoiReadsThem)
{
    CCsvLine line;
    line.Parse("12;  -7x;+3;abc;;99999999999;4.5");
    const std::vector<int> expected{12, -7, 3, 0, 0, 2147483647, 4};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(line.GetInt(i), expected[i]) << i;
    EXPECT_EQ(line.GetInt(expected.size()), 0);
}

TEST(CsvLine, NextIntWalksEveryFieldIncludingEmptyOnes)
{
    CCsvLine line;
    line.Parse("1;;3");
    EXPECT_EQ(line.GetNextInt(), 1);
    EXPECT_EQ(line.GetNextInt(), 0);
    EXPECT_EQ(line.GetNextInt(), 3);
    EXPECT_EQ(line.GetNextInt(), 0);
    line.Parse("5");
    EXPECT_EQ(line.GetNextInt(), 5) << "a new line starts the cursor again";
}

} // namespace
