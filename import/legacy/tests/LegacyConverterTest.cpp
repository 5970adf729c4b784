/*
 * Checks CLegacyConverter against tables read from text: how an old article id, its option bits
 * and its extra ids are converted, which device codes it maps, and how it restores an item's three
 * numbers from the stored slots of a key band. Every converter is built through ReadLegacyTables,
 * so a table line that does not parse fails the test with its line number before any conversion is
 * checked.
 */
#include "import/legacy/LegacyConverter.h"

#include <gtest/gtest.h>

namespace {

// On a parse failure the expectation reports the bad line, and the converter is built from tables
// left as they were, here empty.
CLegacyConverter ConverterOf(const std::string& text)
{
    LegacyTables tables;
    int badLine = 0;
    EXPECT_TRUE(ReadLegacyTables(text, tables, badLine)) << badLine;
    return CLegacyConverter(std::move(tables));
}

// Option rows give, per group and subgroup, the masks that an old bit is tested against; id 110
// has two rows, and the test expects the second one's id and group.
const std::string kTables = "option 1 0 0x03 0x10\n"
                            "option 1 0 0x04 0x20\n"
                            "option 1 1 0x01 0x40\n"
                            "option 2 0 0x08 0x100\n"
                            "id 100 101 1 0\n"
                            "id 110 111 1 1\n"
                            "id 110 112 2 0\n" // a later row of the same id decides
                            "bit 300 0x8 301 clear\n"
                            "bit 300 0x4 302 1 0\n"
                            "extra 400 7 401 402 1 0\n"
                            "map 500 501 keep\n"
                            "map 502 503 clear\n"
                            "map 504 505 0x40\n"
                            "map 100 150 keep\n" // special rules come before the id rows
                            "device 805 DEV 805\n";

TEST(LegacyConverterTest, SpecialRulesThenIdRowsThenUnchanged)
{
    struct Case {
        const char* name;
        std::int32_t id, bits;
        std::vector<std::int32_t> extras;
        std::int32_t newId, newBits;
        std::vector<std::int32_t> newExtras;
    };
    // Id 110 with bits 0x9 takes group 2 subgroup 0, where only mask 0x08 shares a bit, so 0x100
    // results and 0x1 is dropped. Bit rules of 300 are tried in file order: 0xC holds 0x8 and
    // stops at 301 with bits cleared; 0x5 passes that rule, matches 0x4 and rebuilds only the
    // remaining 0x1 under group 1, giving 0x10.
    const Case cases[] = {
        {"map before the id row", 100, 0x7, {9}, 150, 0x7, {9}},
        {"id row, bits rebuilt in its group", 110, 0x9, {9}, 112, 0x100, {9}},
        {"no old bit in any mask", 110, 0x2, {}, 112, 0, {}},
        {"bit rule that clears", 300, 0xC, {}, 301, 0, {}},
        {"bit rule that rebuilds the other bits", 300, 0x5, {}, 302, 0x10, {}},
        {"bit rule whose bit is not set does not apply", 300, 0x3, {}, 300, 0x3, {}},
        {"extra id present", 400, 0x1, {3, 7}, 401, 0x10, {}},
        {"extra id absent", 400, 0x4, {3}, 402, 0x20, {}},
        {"map keeping bits", 500, 0x6, {}, 501, 0x6, {}},
        {"map clearing bits", 502, 0x6, {}, 503, 0, {}},
        {"map setting bits", 504, 0x6, {}, 505, 0x40, {}},
        {"unknown id", 999, 0x6, {1}, 999, 0x6, {1}},
    };
    const CLegacyConverter converter = ConverterOf(kTables);
    for (const Case& c : cases) {
        std::int32_t id = c.id, bits = c.bits;
        std::vector<std::int32_t> extras = c.extras;
        converter.ConvertArticle(id, bits, extras);
        EXPECT_EQ(id, c.newId) << c.name;
        EXPECT_EQ(bits, c.newBits) << c.name;
        EXPECT_EQ(extras, c.newExtras) << c.name;
    }
}

// 806 has no device row, so the call returns false and leaves the output string as it was; a
// default-constructed converter has no device rows at all.
TEST(LegacyConverterTest, DeviceCodesOnlyFromTheTable)
{
    const CLegacyConverter converter = ConverterOf(kTables);
    std::string articleNr = "unchanged";
    EXPECT_FALSE(converter.GetDeviceArticleNumber(806, articleNr));
    EXPECT_EQ(articleNr, "unchanged");
    ASSERT_TRUE(converter.GetDeviceArticleNumber(805, articleNr));
    EXPECT_EQ(articleNr, "DEV 805");
    EXPECT_FALSE(CLegacyConverter().GetDeviceArticleNumber(805, articleNr));
}

TEST(LegacyConverterTest, ItemNumbersInTheBandsOrderWithTheArticleIdRestored)
{
    // Stored as programme, article, options; 3, 5 and 7 subtracted for a valid article, options, programme.
    const CLegacyConverter converter = ConverterOf("key 0 9 AOP 1 1 1\nkey 10 19 PAO 3 5 7\nkey 15 59 AOP 0 0 0\n");
    struct Case {
        const char* name;
        int key;
        std::array<std::int32_t, 3> stored;
        LegacyItemNumbers numbers;
    };
    // Key 15 lies in two bands and 10 to 19 decides, so the first slot is the programme. Programme
    // −96 counts as not valid, so 108 − 3 − 5 = 100, while −97 counts as valid: 115 − 15 = 100. An
    // invalid article −2 keeps its own 3 but still loses 5 and 7, giving −14; all-zero numbers are
    // all valid and give −15 through the unsigned amounts.
    const Case cases[] = {
        {"all valid", 10, {1210, 115, 0x5}, {100, 0x5, 1210}},
        {"-1 options not valid", 19, {1210, 110, -1}, {100, -1, 1210}},
        {"-96 programme not valid", 15, {-96, 108, 0}, {100, 0, -96}},
        {"-97 programme valid", 15, {-97, 115, 0}, {100, 0, -97}},
        {"article not valid: nothing taken for it", 12, {1, -2, 0}, {-14, 0, 1}},
        {"wraps below zero", 10, {0, 0, 0}, {-15, 0, 0}},
        {"first band", 9, {200, 2, 3}, {197, 2, 3}},
    };
    for (const Case& c : cases) {
        const LegacyItemNumbers numbers = converter.RestoreItemNumbers(c.key, c.stored);
        EXPECT_EQ(numbers.ArticleId, c.numbers.ArticleId) << c.name;
        EXPECT_EQ(numbers.OptionBits, c.numbers.OptionBits) << c.name;
        EXPECT_EQ(numbers.ProgrammeId, c.numbers.ProgrammeId) << c.name;
    }
    // 59 is covered by the last band; 60 reaches LegacyKeyLimit and belongs to no band, and
    // restoring under it gives three zeros whatever was stored.
    EXPECT_TRUE(converter.KnowsKey(59));
    EXPECT_FALSE(converter.KnowsKey(60));
    const LegacyItemNumbers none = converter.RestoreItemNumbers(60, {1, 2, 3});
    EXPECT_EQ(none.ArticleId, 0);
    EXPECT_EQ(none.OptionBits, 0);
    EXPECT_EQ(none.ProgrammeId, 0);
}

} // namespace
