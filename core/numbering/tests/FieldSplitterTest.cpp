/*
 * Tests CFieldSplitter on a five-field rule line, on empty pieces, on a second split, on indexes
 * outside the fields and on how a field's leading number is read.
 */
#include "core/numbering/FieldSplitter.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldSplitter, SplitsARuleLineIntoItsFiveFields)
{
    CFieldSplitter splitter;
    splitter.Split("2;P###;10;10;-");
    EXPECT_EQ((std::vector<std::string>{"2", "P###", "10", "10", "-"}), splitter.Fields);
    EXPECT_EQ(2, splitter.GetNumber(0));
    EXPECT_EQ("P###", splitter.GetString(1));
    EXPECT_EQ(10, splitter.GetNumber(3));
}

struct SplitCase {
    const char* text;
    std::vector<std::string> fields;
};

class Splitting : public testing::TestWithParam<SplitCase> {};

TEST_P(Splitting, KeepsEmptyPieces)
{
    CFieldSplitter splitter;
    splitter.Split(GetParam().text);
    EXPECT_EQ(GetParam().fields, splitter.Fields);
}

INSTANTIATE_TEST_SUITE_P(Lines, Splitting,
                         testing::Values(SplitCase{"", {""}}, SplitCase{"abc", {"abc"}}, SplitCase{"a;", {"a", ""}},
                                         SplitCase{";;;;", {"", "", "", "", ""}},
                                         SplitCase{";a;;b", {"", "a", "", "b"}}));

TEST(FieldSplitter, ASecondSplitReplacesTheFields)
{
    CFieldSplitter splitter;
    splitter.Split("a;b;c");
    splitter.Split("x");
    EXPECT_EQ(std::vector<std::string>{"x"}, splitter.Fields);
}

TEST(FieldSplitter, IndexesOutsideTheFieldsGiveEmptyTextAndZero)
{
    CFieldSplitter splitter;
    splitter.Split("1;2");
    // -1, one past the last field and a far index all fall outside the two fields.
    for (int index : {-1, 2, 1000}) {
        EXPECT_EQ("", splitter.GetString(index));
        EXPECT_EQ(0, splitter.GetNumber(index));
    }
}

TEST(FieldSplitter, NumbersAreTheFieldsLeadingDecimalNumber)
{
    CFieldSplitter splitter;
    // Field 0 is empty (0), field 1 has leading blanks and trailing letters (12), field 2 keeps
    // its sign (-3), field 3 has no digits (0), and "7.5" stops at the dot (7).
    splitter.Split(";  12abc;-3;x;7.5");
    EXPECT_EQ(0, splitter.GetNumber(0));
    EXPECT_EQ(12, splitter.GetNumber(1));
    EXPECT_EQ(-3, splitter.GetNumber(2));
    EXPECT_EQ(0, splitter.GetNumber(3));
    EXPECT_EQ(7, splitter.GetNumber(4));
}

} // namespace
