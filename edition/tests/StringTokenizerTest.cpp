/*
 * Tests that CStringTokenizer splits on semicolons and keeps empty pieces, so in these cases n
 * separators give n+1 tokens. It also checks that indices out of range give empty text or the
 * caller's default, and that the first-character flags follow each new Split.
 */
#include "edition/StringTokenizer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(StringTokenizer, Pieces)
{
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"255;128;0", {"255", "128", "0"}},
        {"top", {"top"}},
        {"", {""}},
        {";", {"", ""}},
        {"a;;b;", {"a", "", "b", ""}},
    };
    for (const Case& c : cases) {
        CStringTokenizer tokens;
        tokens.Split(c.text);
        // ASSERT ends the case on a count mismatch, so the loop below never indexes c.pieces out
        // of range.
        ASSERT_EQ(tokens.GetCount(), static_cast<int>(c.pieces.size())) << c.text;
        for (int i = 0; i < tokens.GetCount(); ++i)
            EXPECT_EQ(tokens.GetToken(i), c.pieces[static_cast<std::size_t>(i)]) << c.text << " " << i;
    }
}

TEST(StringTokenizer, OutOfRangeGivesEmptyTextAndTheDefault)
{
    CStringTokenizer tokens;
    tokens.Split("12;;x;-3");
    EXPECT_EQ(tokens.GetToken(-1), "");
    EXPECT_EQ(tokens.GetToken(4), "");
    EXPECT_EQ(tokens.GetInt(0, 7), 12);
    // The empty piece gives the default 7, while the non-numeric "x" at index 2 gives 0, so the
    // default stands in only for missing or empty text.
    EXPECT_EQ(tokens.GetInt(1, 7), 7);
    EXPECT_EQ(tokens.GetInt(2, 7), 0);
    EXPECT_EQ(tokens.GetInt(3, 7), -3);
    EXPECT_EQ(tokens.GetInt(9, 7), 7);
}

TEST(StringTokenizer, FirstCharacterFlags)
{
    CStringTokenizer tokens;
    tokens.Split("#1;2");
    EXPECT_TRUE(tokens.StartsWithHash());
    EXPECT_FALSE(tokens.StartsWithPercent());
    tokens.Split("%x");
    EXPECT_FALSE(tokens.StartsWithHash());
    EXPECT_TRUE(tokens.StartsWithPercent());
    // The flags are worked out again on each Split, and an empty text sets neither of them.
    tokens.Split("");
    EXPECT_FALSE(tokens.StartsWithHash() || tokens.StartsWithPercent());
}

} // namespace
