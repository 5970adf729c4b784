/*
 * Checks that a small hand-made catalogue, damaged by overwriting one int32 field or by cutting it
 * short, still opens where expected. In that state every lookup fails or comes back empty instead
 * of reading outside the bytes. Each test edits the fixture's bytes in place, reopens them, and
 * checks results, counts and the messages shown. Edits stay in the fixture's bytes, so later
 * openings in the same test see all earlier changes. WalkCatalog then follows every reference to
 * show that nothing reads beyond the end.
 */
#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/catalog/tests/CatalogWalk.h"
#include "plugins/combination/catalog/tests/HandMadeCatalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace combination;

namespace {

// The string table is declared before the catalogue so it is constructed first, because the
// catalogue is built from it.
class DamagedCatalogTest : public ::testing::Test {
protected:
    // Opens the fixture after a change of one int32; returns Open's result.
    int OpenChanged(std::int32_t at, std::int64_t value)
    {
        // Opening reads the changed bytes. The change is kept for every later open in the test.
        file.PutI32(at, value);
        return catalog.OpenBytes(file.Bytes());
    }

    // Collects the messages the catalogue shows, which tests inspect.
    platform::ScriptedMessages messages;
    HandMadeCatalog file;
    platform::StringTable strings = MakePlavoraStrings();
    CFileHersteller catalog{strings};
};

} // namespace

TEST_F(DamagedCatalogTest, HeaderCheckResults)
{
    struct Case {
        std::string bytes;
        int result;
    };
    // Changing byte 16 gives a wrong version, and changing byte 15 gives a wrong signature.
    // Cutting the file to 15 bytes leaves the signature incomplete, while 19 bytes keeps the
    // signature but cuts the version.
    const std::string intact = file.Bytes();
    std::string version2 = intact, signature = intact;
    version2[16] = 2;
    signature[15] = '2';
    const std::vector<Case> cases = {
        {intact, CBinFile::Opened},
        {version2, CBinFile::WrongVersion},
        {signature, CBinFile::WrongSignature},
        {intact.substr(0, 15), CBinFile::WrongSignature},
        {intact.substr(0, 19), CBinFile::WrongVersion},
        {"", CBinFile::WrongSignature},
    };
    for (const Case& c : cases) {
        // OpenBytes returns 1 only for a file that opened, and GetOpenResult keeps the reason for
        // a refusal.
        EXPECT_EQ(catalog.OpenBytes(c.bytes), c.result == CBinFile::Opened ? 1 : 0);
        EXPECT_EQ(catalog.GetOpenResult(), c.result);
    }
    EXPECT_EQ(catalog.Open(std::filesystem::path(PLAVORA_TEST_BINARY_DIR) / "missing" / "products.dat"), 0);
    EXPECT_EQ(catalog.GetOpenResult(), CBinFile::CannotOpen);
    // Refusals at the header stage show no message.
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(DamagedCatalogTest, RefusedFileLeavesNothingOfAnEarlierOne)
{
    ASSERT_EQ(catalog.OpenBytes(file.Bytes()), 1);
    // Byte 16 is 2, as in the version case above, so the file is refused. Everything read from the
    // earlier file must be gone afterwards.
    EXPECT_EQ(catalog.OpenBytes("PLAVORAKATALOGV1\x02"), 0);
    EXPECT_EQ(catalog.GetArticleCount(), 0);
    EXPECT_EQ(catalog.GetProgramme(11), nullptr);
    std::string text;
    EXPECT_EQ(catalog.GetText(1, text), 0);
}

TEST_F(DamagedCatalogTest, MissingMakerTextIsReportedAndTheFileStillOpens)
{
    // Twenty bytes hold a whole header but nothing after it.
    const std::string bytes = file.Bytes().substr(0, 20);
    EXPECT_EQ(catalog.OpenBytes(bytes), 1);
    // Exactly one error message is shown, beginning with a file and line prefix, and the catalogue
    // still opens with empty tables.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text.rfind("Error: File:FileHersteller.cpp, Line:", 0), 0u);
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(catalog.GetArticleCount(), 0);
    EXPECT_EQ(catalog.GetTable(10).Count, 0);
}

TEST_F(DamagedCatalogTest, TableCountsKeepOnlyTheRecordsInsideTheFile)
{
    const std::int64_t size = static_cast<std::int64_t>(file.Bytes().size());
    struct Case {
        std::int32_t offset;
        std::int64_t count;
        std::int32_t kept;
    };
    // Article records are 28 bytes. A count is cut to the records that fit between the table
    // offset and the end of the file, so a table 28 bytes before the end keeps one record even
    // when it claims 5. Negative counts, offsets before the start and offsets past the end keep
    // none.
    const std::vector<Case> cases = {
        {file.ArticleTable, 0x7FFFFFFF, static_cast<std::int32_t>((size - file.ArticleTable) / 28)},
        {file.ArticleTable, -3, 0},
        {static_cast<std::int32_t>(size - 27), 1, 0},
        {static_cast<std::int32_t>(size - 28), 5, 1},
        {-28, 1, 0},
        {static_cast<std::int32_t>(size + 100), 1, 0},
    };
    for (const Case& c : cases) {
        // The table directory starts at 44 with 8 bytes per table, an offset and then a count.
        // Table 1 holds the articles.
        file.PutI32(44 + 8, c.offset);
        file.PutI32(48 + 8, c.count);
        ASSERT_EQ(catalog.OpenBytes(file.Bytes()), 1);
        EXPECT_EQ(catalog.GetArticleCount(), c.kept) << c.offset << " " << c.count;
        // The index one past the last kept record has no offset.
        EXPECT_EQ(catalog.GetArticleOffset(c.kept), 0);
        WalkCatalog(catalog);
    }
}

TEST_F(DamagedCatalogTest, BadReferencesAreFailedLookups)
{
    const std::int32_t size = static_cast<std::int32_t>(file.Bytes().size());
    ArticleRecord article;
    // The text of article 1 points past the end, then at a string whose length runs past the end, then at a
    // negative length.
    for (const std::int64_t reference : {std::int64_t{size}, std::int64_t{-4}, std::int64_t{0x7FFFFFFF}}) {
        // Four bytes into article 1 is the reference to its text.
        ASSERT_EQ(OpenChanged(file.Article[1] + 4, reference), 1);
        EXPECT_FALSE(catalog.ReadArticle(1, article));
        EXPECT_TRUE(catalog.ReadArticle(2, article));
        // Only the text reference is damaged, so a lookup by number still reaches article 1. The
        // search and the price list lose its text.
        EXPECT_EQ(catalog.FindArticle("OX 2002 RW"), 1); // the number still reads
        EXPECT_EQ(catalog.SearchArticle("symbol", 0), -1);
        EXPECT_EQ(catalog.GetArticlePrices()[1].first, "");
    }
    // A string at the end whose length is far more than the file holds, then a negative one.
    const std::int32_t lengthAt = file.Here();
    file.I32(0x7FFFFFF0);
    file.I32(0);
    ASSERT_EQ(OpenChanged(file.Article[0], lengthAt), 1);
    EXPECT_FALSE(catalog.ReadArticle(0, article));
    EXPECT_EQ(catalog.FindArticle("OX 2001 RW"), 2); // the first match now is article 2
    // The earlier change to article 0 stays, so its reference now meets a length of -1.
    file.PutI32(lengthAt, -1);
    ASSERT_EQ(catalog.OpenBytes(file.Bytes()), 1);
    EXPECT_FALSE(catalog.ReadArticle(0, article));
}

TEST_F(DamagedCatalogTest, ListsWhoseCountRunsPastTheEndReadAsEmpty)
{
    // Each case overwrites the count at the start of one list. Cleared device pairs also take
    // device 0 out of every selectable programme.
    ASSERT_EQ(OpenChanged(file.DevicePairs11, 0x10000000), 1);
    EXPECT_TRUE(catalog.GetDevicePairs(*catalog.GetProgramme(11), Vertical).empty());
    EXPECT_FALSE(catalog.IsInSelectableProgramme(file.Device[0]));

    ASSERT_EQ(OpenChanged(file.VariantList, -1), 1);
    EXPECT_TRUE(catalog.GetVariants(file.VariantList, Vertical).empty());

    ASSERT_EQ(OpenChanged(file.ArticleList, 0x40000000), 1);
    EXPECT_TRUE(catalog.ReadIdList(file.ArticleList).empty());

    ASSERT_EQ(OpenChanged(file.Extras, 1000), 1);
    EXPECT_TRUE(catalog.GetDeviceExtras(101).empty());

    // A bad entry list drops programme 11 but keeps both families, the first with no entries.
    ASSERT_EQ(OpenChanged(file.EntryList1, 1000000), 1);
    EXPECT_EQ(catalog.GetProgramme(11), nullptr);
    ASSERT_EQ(catalog.GetProgrammeFamilies().size(), 2u);
    EXPECT_TRUE(catalog.GetProgrammeFamilies()[0].Entries.empty());

    ASSERT_EQ(OpenChanged(file.Picture, 0x7FFFFFFF), 1);
    EXPECT_EQ(catalog.GetPicture(file.Picture), "");
}

TEST_F(DamagedCatalogTest, ListsSharedBeyondWhatTheFileHoldsAreReadOnlyWhileTheyFit)
{
    // 200 selectable families that all name one list of 100 programmes: 20,000 entries in a file of 7 KB.
    const std::int32_t colour = file.Str("weiss"), name = file.Str("Serie");
    // Each programme entry is six int32 values, 24 bytes: id, colour, frame pairs, device pairs
    // and two small fields. That size is the bound checked below.
    const std::int32_t list = file.Here();
    file.I32(100);
    for (int p = 0; p < 100; ++p)
        file.I32(1000 + p), file.I32(colour), file.I32(file.FramePairs11), file.I32(file.DevicePairs11), file.I32(1),
            file.I32(0);
    const std::int32_t families = file.Here();
    for (int f = 0; f < 200; ++f)
        file.I32(100 + f), file.I8(1), file.I32(name), file.I32(name), file.I32(list);
    // Table 10 holds the families. Its offset is set here and its count of 200 on reopening.
    file.PutI32(44 + 8 * 10, families);
    ASSERT_EQ(OpenChanged(48 + 8 * 10, 200), 1);

    ASSERT_EQ(catalog.GetProgrammeFamilies().size(), 200u);
    std::size_t entries = 0;
    for (const ProgrammeFamily& family : catalog.GetProgrammeFamilies())
        entries += family.Entries.size();
    EXPECT_EQ(entries, 200u); // two families' lists fit into the 7 KB, a third would not
    EXPECT_LE(entries * 24, file.Bytes().size());
    // Entries that name the same frame pair list share it.
    EXPECT_EQ(catalog.GetProgramme(1099)->FramePairs.size(), 2u);
    // Two entries naming one frame pair list see the same stored pairs, not copies.
    EXPECT_EQ(catalog.GetProgramme(1000)->FramePairs.data(), catalog.GetProgramme(1099)->FramePairs.data());
}

TEST_F(DamagedCatalogTest, ShortVariantRecordsAndPropertyListsReadAsFailures)
{
    const std::int32_t size = static_cast<std::int32_t>(file.Bytes().size());
    // A count byte as the file's last byte: its entries would lie past the end.
    file.Bytes().back() = 3;
    ASSERT_EQ(catalog.OpenBytes(file.Bytes()), 1);
    VariantRecord variant;
    EXPECT_FALSE(catalog.ReadVariantRecord(size - 1, variant));
    EXPECT_TRUE(catalog.ReadPropertyList(size - 1).empty());
    // A property list that cannot be read gives offset 0 at any index.
    EXPECT_EQ(catalog.GetPropertyList(size - 1, 0), 0);
    EXPECT_FALSE(catalog.ReadVariantRecord(size, variant));
    EXPECT_FALSE(catalog.ReadVariantRecord(-1, variant));
}

TEST_F(DamagedCatalogTest, EveryTruncationOpensAndAnswersWithinTheFile)
{
    const std::string intact = file.Bytes();
    ASSERT_EQ(catalog.OpenBytes(intact), 1);
    const std::size_t complete = WalkCatalog(catalog);
    std::size_t previous = 0;
    // Twenty bytes is the shortest length that opens, so every cut from there up to one byte short
    // must open. Each cut walk may find no more than the intact one.
    for (std::size_t length = 20; length < intact.size(); ++length) {
        ASSERT_EQ(catalog.OpenBytes(intact.substr(0, length)), 1);
        const std::size_t found = WalkCatalog(catalog);
        EXPECT_LE(found, complete) << length;
        previous = found;
    }
    // Even the cut that drops only the last byte must lose at least one successful read.
    EXPECT_GT(complete, previous);
}

TEST_F(DamagedCatalogTest, ARepeatedDeviceOrPropertyIdFindsItsFirstRecord)
{
    // The first int32 of a device record is its id. Giving device 2 the id of device 0 must still
    // find device 0's record.
    ASSERT_EQ(OpenChanged(file.Device[2], 101), 1);
    EXPECT_EQ(catalog.FindDeviceOffset(101), file.Device[0]);
    // An id no record holds gives offset 0.
    EXPECT_EQ(catalog.FindDeviceOffset(10000001), 0);
    ASSERT_EQ(OpenChanged(file.Property[1], 7), 1);
    EXPECT_EQ(catalog.FindPropertyOffset(7), file.Property[0]);
    EXPECT_EQ(catalog.FindPropertyOffset(8), 0);
}
