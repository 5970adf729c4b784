/*
 * Checks that CHuffmanTable builds canonical prefix codes from the 16 code-length counts and their
 * symbols. It also checks that counts which cannot form such a code are refused. Codes of up to 8
 * bits are answered by the lookup on an 8-bit prefix, and longer codes by MaxCode and Symbol for
 * each length.
 */
#include "plugins/combination/jpeg/HuffmanTable.h"

#include <gtest/gtest.h>

using combination::CHuffmanTable;

TEST(HuffmanTable, CanonicalCodesOfTheLuminanceDcTable)
{
    // T.81 Table K.3: categories 0 to 11.
    const std::uint8_t counts[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    const std::uint8_t symbols[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    CHuffmanTable table;
    ASSERT_TRUE(table.Build(counts, symbols));
    EXPECT_EQ(table.SymbolCount(), 12);
    struct Case {
        unsigned prefix;
        int length;
        int symbol;
    };
    // Lengths 2 to 8 come out as 00, 010 to 110, 1110 and so on. The prefix 0b11111111 starts a
    // code longer than 8 bits, so the lookup reports length 0 and the slow path must take over.
    const std::vector<Case> cases = {
        {0b00000000, 2, 0}, {0b00111111, 2, 0}, {0b01000000, 3, 1}, {0b10111111, 3, 4},
        {0b11000000, 3, 5}, {0b11100000, 4, 6}, {0b11110000, 5, 7}, {0b11111000, 6, 8},
        {0b11111100, 7, 9}, {0b11111110, 8, 10}, {0b11111111, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.LookLength(c.prefix), c.length) << c.prefix;
        EXPECT_EQ(table.LookSymbol(c.prefix), c.symbol) << c.prefix;
    }
    // The one 9-bit code, 111111110, is the last code and holds symbol 11; no length has codes
    // above 9, and no codes are 1 bit long.
    EXPECT_EQ(table.MaxCode(9), 0b111111110);
    EXPECT_EQ(table.Symbol(9, 0b111111110), 11);
    EXPECT_EQ(table.MaxCode(10), -1);
    EXPECT_EQ(table.MaxCode(1), -1);
}

TEST(HuffmanTable, CountsThatFormNoPrefixCodeAreRefused)
{
    const std::uint8_t symbols[256] = {};
    // 255 codes of 8 bits leave room for only 2 of 9 bits, but this makes 257 symbols in all.
    const std::uint8_t tooMany[16] = {0, 0, 0, 0, 0, 0, 0, 255, 2, 0, 0, 0, 0, 0, 0, 0};
    // Only two 1-bit codes exist.
    const std::uint8_t oversubscribed[16] = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // One code at each length from 1 to 15 leaves exactly two 16-bit codes, so three overflow.
    const std::uint8_t lateOverflow[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3};
    for (const auto* counts : {&tooMany, &oversubscribed, &lateOverflow}) {
        CHuffmanTable table;
        EXPECT_FALSE(table.Build(*counts, symbols));
        // A refused table is left empty, so a lookup finds nothing.
        EXPECT_EQ(table.SymbolCount(), 0);
        EXPECT_EQ(table.LookLength(0), 0);
        EXPECT_EQ(table.MaxCode(1), -1);
    }
    // The same counts with two 16-bit codes fill the code space exactly and are accepted.
    const std::uint8_t complete[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
    CHuffmanTable table;
    EXPECT_TRUE(table.Build(complete, symbols));
}
