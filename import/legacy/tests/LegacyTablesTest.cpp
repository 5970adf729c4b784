/*
 * Tests for ReadLegacyTables and ReadLegacyTablesFile, which read a line-based text of rows into
 * LegacyTables. The first test feeds one row of each kind and checks where every field lands. The
 * second shows that a bad row fails the whole read, reports its 1-based line number in badLine and
 * leaves the tables as they were. The third reads the shipped demo file and shows that a missing
 * file is no error and leaves the tables empty.
 */
#include "import/legacy/LegacyTables.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(LegacyTablesTest, ReadsEveryKindOfRow)
{
    // Comment lines, blank lines, whitespace-only lines, CRLF endings and a last line without a
    // line feed must all be skipped or read alike.
    const std::string text = "# comment\r\n"
                             "\n"
                             "   \t\n"
                             "key 10 19 PAO 3 0x5 4294967295\r\n"
                             "id 100 101 1 2\n"
                             "option 1 2 0x3 -16\n"
                             "device 820 OX 2001 00\t\n"
                             "bit 300 0x8 301 clear\n"
                             "bit 300 0x4 302 1 2\n"
                             "extra 400 7 401 402 3 4\n"
                             "map 500 501 keep\n"
                             "map 502 503 clear\n"
                             "map 504 505 0x40"; // the last line without a line feed
    LegacyTables tables;
    int badLine = 0;
    // On failure, badLine is printed to show which line was refused.
    ASSERT_TRUE(ReadLegacyTables(text, tables, badLine)) << badLine;

    ASSERT_EQ(tables.Bands.size(), 1u);
    EXPECT_EQ(tables.Bands[0].First, 10);
    EXPECT_EQ(tables.Bands[0].Last, 19);
    // The letters of "PAO" give the order: P is ProgrammeId, A is ArticleId and O is OptionBits.
    EXPECT_EQ(tables.Bands[0].Order,
              (std::array<ItemNumber, 3>{ItemNumber::ProgrammeId, ItemNumber::ArticleId, ItemNumber::OptionBits}));
    // Hex such as 0x5 is read, and 4294967295 still fits as the largest unsigned 32-bit amount.
    EXPECT_EQ(tables.Bands[0].Amounts, (std::array<std::uint32_t, 3>{3, 5, 0xFFFFFFFF}));
    ASSERT_EQ(tables.Ids.size(), 1u);
    EXPECT_EQ(tables.Ids[0].NewId, 101);
    EXPECT_EQ(tables.Ids[0].Subgroup, 2);
    ASSERT_EQ(tables.Options.size(), 1u);
    EXPECT_EQ(tables.Options[0].OldMask, 3);
    // Option rows take signed values, so -16 stays negative.
    EXPECT_EQ(tables.Options[0].NewBits, -16);
    ASSERT_EQ(tables.Devices.size(), 1u);
    EXPECT_EQ(tables.Devices[0].Code, 820);
    // The article number keeps its inner spaces but loses the trailing tab.
    EXPECT_EQ(tables.Devices[0].ArticleNr, "OX 2001 00");

    // Rows of the kinds bit, extra and map all go into one Rules list, in the order of the file,
    // as variants.
    ASSERT_EQ(tables.Rules.size(), 6u);
    const auto& clearing = std::get<BitRule>(tables.Rules[0]);
    EXPECT_EQ(clearing.Bit, 8);
    EXPECT_TRUE(clearing.ClearBits);
    const auto& rebuilding = std::get<BitRule>(tables.Rules[1]);
    // A bit row with two numbers in place of "clear" rebuilds the bits: ClearBits is false and the
    // first of the two numbers is the Group.
    EXPECT_FALSE(rebuilding.ClearBits);
    EXPECT_EQ(rebuilding.Group, 1);
    const auto& extra = std::get<ExtraRule>(tables.Rules[2]);
    EXPECT_EQ(extra.NewIdWithout, 402);
    EXPECT_EQ(std::get<MapRule>(tables.Rules[3]).Rule, MapRule::BitsRule::Keep);
    EXPECT_EQ(std::get<MapRule>(tables.Rules[4]).Rule, MapRule::BitsRule::Clear);
    // A hex value in place of keep or clear makes the rule Set, with that value as Bits.
    EXPECT_EQ(std::get<MapRule>(tables.Rules[5]).Rule, MapRule::BitsRule::Set);
    EXPECT_EQ(std::get<MapRule>(tables.Rules[5]).Bits, 0x40);
}

TEST(LegacyTablesTest, NamesTheFirstLineThatIsNoRow)
{
    // Each row must be refused on its own. The comments give the limits: key bytes 0 to 59, the
    // letters P, A and O once each in capitals, and device codes 800 to 820.
    const char* badRows[] = {
        "ids 1 2 3 4",           // unknown word
        "id 1 2 3",              // a number missing
        "id 1 2 3 4 5",          // one too many
        "id 1 2 3 x4",           // no number
        "id 1 2 3 4x",           // trailing letters
        "id 1 2 3 0x",           // hex without digits
        "id 1 2 3 4294967296",   // beyond 32 bits
        "id 1 2 3 -2147483649",  // below the int range
        "id 1 2 3 # comment",    // comments only on lines of their own
        "key 0 60 AOP 0 0 0",    // key bytes end at 59
        "key 5 4 AOP 0 0 0",     // first after last
        "key -1 4 AOP 0 0 0",
        "key 0 59 AAP 0 0 0",    // a letter twice
        "key 0 59 AO 0 0 0",
        "key 0 59 aop 0 0 0",
        "device 799 X",          // codes 800 to 820
        "device 821 X",
        "device 800",            // no article number
        "bit 1 2 3",
        "bit 1 2 3 4",
        "bit 1 2 3 clear 5",
        "extra 1 2 3 4 5",
        "map 1 2",
        "map 1 2 kept",
        "option 1 2 3",
    };
    for (const char* row : badRows) {
        LegacyTables tables;
        tables.Ids.push_back({1, 2, 3, 4});
        int badLine = 0;
        // The bad row comes third, after a comment line and a valid id row, so badLine 3 shows
        // that comment lines count toward the line number.
        EXPECT_FALSE(ReadLegacyTables(std::string("# first\nid 5 6 7 8\n") + row + "\nid 9 9 9 9\n", tables, badLine))
            << row;
        EXPECT_EQ(badLine, 3) << row;
        // Neither the valid row before the bad one nor anything else is added, and the entry put
        // there first survives: a failed read changes nothing.
        ASSERT_EQ(tables.Ids.size(), 1u) << row << ": the tables changed";
        EXPECT_EQ(tables.Ids[0].OldId, 1) << row;
    }
}

TEST(LegacyTablesTest, ShippedFileReadsAndAMissingOneIsNoTables)
{
    LegacyTables tables;
    int badLine = 0;
    // The path is built from PLAVORA_SOURCE_DIR, so the test reads the demo file of the source
    // tree.
    ASSERT_TRUE(ReadLegacyTablesFile(std::filesystem::path(PLAVORA_SOURCE_DIR) / "demo/ProgData" / LegacyTablesFileName,
                                     tables, badLine))
        << badLine;
    EXPECT_EQ(tables.Bands.size(), 1u);

    // A missing file still returns true but empties the tables: the one band from the read before
    // is gone.
    ASSERT_TRUE(ReadLegacyTablesFile(std::filesystem::path(PLAVORA_TEST_BINARY_DIR) / "no such file.txt", tables,
                                     badLine));
    EXPECT_TRUE(tables.Bands.empty());
    EXPECT_TRUE(tables.Rules.empty());
}

} // namespace
