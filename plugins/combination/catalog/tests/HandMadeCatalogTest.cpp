/*
 * Checks the catalogue reader against the hand-made products.dat, using the builder's recorded
 * offsets as expected values. Each test gets a fresh fixture: the file is built and the reader
 * opens its bytes in SetUp. The tests then query the header, texts, articles, devices, programmes,
 * variants, properties and trees. Every expectation comes from a byte written in HandMadeCatalog,
 * so changing a value there means changing its expectation here.
 */
#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/catalog/tests/HandMadeCatalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

using namespace combination;

namespace {

class HandMadeCatalogTest : public ::testing::Test {
protected:
    // ASSERT_EQ inside SetUp ends the test before its body when opening does not return 1.
    void SetUp() override { ASSERT_EQ(catalog.OpenBytes(file.Bytes()), 1); }

    // Members are built in declaration order, so the file and the string table exist before
    // catalog is constructed with strings.
    HandMadeCatalog file;
    platform::StringTable strings = MakePlavoraStrings();
    CFileHersteller catalog{strings};
};

// Gathers each node's Value in order, so a whole tree can be compared with one EXPECT_EQ.
std::vector<std::int32_t> Values(const std::vector<TreeNode>& nodes)
{
    std::vector<std::int32_t> values;
    for (const TreeNode& node : nodes)
        values.push_back(node.Value);
    return values;
}

} // namespace

TEST_F(HandMadeCatalogTest, HeaderGivesVersionDateAndClampedTables)
{
    const CatalogHeader& header = catalog.GetHeader();
    EXPECT_EQ(header.VersionFirst, 4);
    EXPECT_EQ(header.VersionSecond, 2);
    EXPECT_EQ(header.VersionThird, 9);
    EXPECT_EQ(header.Day, 15);
    EXPECT_EQ(header.Month, 3);
    EXPECT_EQ(header.Year, 2024);
    EXPECT_EQ(header.Seconds, 30605);
    EXPECT_EQ(catalog.GetTable(1).Offset, file.ArticleTable);
    EXPECT_EQ(catalog.GetTable(1).Count, 3);
    // The builder never calls Table for table 2, so its header pair keeps the zeros written after
    // the time field.
    EXPECT_EQ(catalog.GetTable(2).Count, 0);
}

TEST_F(HandMadeCatalogTest, TextsByIdWithTheLastOfARepeatedIdWinning)
{
    std::string text = "unchanged";
    // Id 1 appears twice in the text table; the later record, "Orvex Kombinationen", is expected.
    EXPECT_EQ(catalog.GetText(1, text), 1);
    EXPECT_EQ(text, "Orvex Kombinationen");
    EXPECT_TRUE(catalog.GetMakerText(text));
    EXPECT_EQ(text, "Orvex");
    text = "unchanged";
    // An unknown id returns 0 and leaves the output text as it was.
    EXPECT_EQ(catalog.GetText(3, text), 0);
    EXPECT_EQ(text, "unchanged");
    EXPECT_TRUE(catalog.ReadTextRecord(file.ExtraText, text));
    EXPECT_EQ(text, "mit Klappdeckel");
    EXPECT_FALSE(catalog.ReadTextRecord(0, text));
}

TEST_F(HandMadeCatalogTest, ArticleRecordsByIndexAndOffset)
{
    ArticleRecord article;
    ASSERT_TRUE(catalog.ReadArticle(0, article));
    EXPECT_EQ(article.ArticleNr, "OX 2001 RW  ");
    EXPECT_EQ(article.Text, "Wechselschalter-Wippe");
    EXPECT_EQ(article.Ean, "4099999000011\t");
    EXPECT_EQ(article.Reserved, 40);
    EXPECT_EQ(article.ExtraTextOffset, file.ExtraText);
    EXPECT_EQ(article.PriceCents, 685u);
    EXPECT_EQ(article.DiscountGroup, "10");
    ASSERT_TRUE(catalog.ReadArticleAt(file.Article[1], article));
    EXPECT_EQ(article.PriceCents, 3000000000u); // unsigned
    EXPECT_EQ(article.DiscountGroup, "20");
    EXPECT_FALSE(catalog.ReadArticle(3, article));
    EXPECT_FALSE(catalog.ReadArticle(-1, article));
    EXPECT_FALSE(catalog.ReadArticleAt(0, article));

    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(catalog.GetArticleOffset(index), file.Article[index]);
        EXPECT_EQ(catalog.GetArticleIndex(file.Article[index]), index);
    }
    EXPECT_EQ(catalog.GetArticleOffset(3), 0);
    // Article records are seven int32 fields, 28 bytes. Article[0] + 4 lies inside a record,
    // Article[2] + 28 just past the table and ArticleTable - 28 one record before it, and all
    // three give -1.
    EXPECT_EQ(catalog.GetArticleIndex(file.Article[0] + 4), -1);
    EXPECT_EQ(catalog.GetArticleIndex(file.Article[2] + 28), -1);
    EXPECT_EQ(catalog.GetArticleIndex(file.ArticleTable - 28), -1);
}

TEST_F(HandMadeCatalogTest, ArticleNumbersAndSecondKeysIgnoreCaseAndTrailingBlanks)
{
    struct Case {
        std::string key;
        int byNumber;
        int byEan;
    };
    // Article 2 equals article 0 once case and trailing blanks are ignored, and its second key
    // equals article 0's once the tab goes, so the first match in table order, index 0, is
    // expected. A leading blank, a bare prefix or an empty key finds nothing.
    const std::vector<Case> cases = {
        {"OX 2001 RW", 0, -1},     {"ox 2001 rw  \t", 0, -1}, {"OX 2002 RW", 1, -1},
        {" OX 2001 RW", -1, -1},   {"OX 2001", -1, -1},       {"4099999000011", -1, 0},
        {"4099999000011  ", -1, 0}, {"4099999000028", -1, 1}, {"", -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(catalog.FindArticle(c.key), c.byNumber) << c.key;
        EXPECT_EQ(catalog.FindArticleByEan(c.key), c.byEan) << c.key;
    }
}

TEST_F(HandMadeCatalogTest, SearchFindsNumberOrTextFromTheStartIndexOn)
{
    struct Case {
        std::string text;
        int start;
        int found;
    };
    // Matches in the number or the text are expected regardless of case from the start index on.
    // "2001" from 1 skips article 0 and finds article 2, "symbol" only matches article 1's text,
    // an empty text matches at the start index, and start -5 acts like 0.
    const std::vector<Case> cases = {
        {"2001", 0, 0},   {"2001", 1, 2}, {"2001", 3, -1}, {"WIPPE", 0, 0}, {"wippe", 1, 1},
        {"symbol", 0, 1}, {"", 2, 2},     {"fehlt", 0, -1}, {"ox", -5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(catalog.SearchArticle(c.text, c.start), c.found) << c.text << " from " << c.start;
}

TEST_F(HandMadeCatalogTest, ArticlePricesInTableOrderWithTrimmedNumbers)
{
    // Trailing blanks are cut from the numbers but case is kept, and 3000000000 is expected as
    // written because prices are unsigned.
    const std::vector<std::pair<std::string, std::uint32_t>> expected = {
        {"OX 2001 RW", 685u}, {"OX 2002 rw", 3000000000u}, {"ox 2001 rw", 1u}};
    EXPECT_EQ(catalog.GetArticlePrices(), expected);
}

TEST_F(HandMadeCatalogTest, DevicesTextsAndExtras)
{
    EXPECT_EQ(catalog.FindDeviceOffset(101), file.Device[0]);
    EXPECT_EQ(catalog.FindDeviceOffset(10000001), file.Device[2]);
    // Id 0 and an id missing from the device table both give offset 0.
    EXPECT_EQ(catalog.FindDeviceOffset(0), 0);
    EXPECT_EQ(catalog.FindDeviceOffset(102), 0);

    DeviceRecord device;
    ASSERT_TRUE(catalog.ReadDevice(file.Device[1], device));
    EXPECT_EQ(device.Id, 50001);
    EXPECT_EQ(device.Text, "Rauchwarnmelder");

    std::string text;
    EXPECT_TRUE(catalog.GetDeviceText(101, text));
    EXPECT_EQ(text, "Wechselschalter");
    // Id 0 succeeds with the text "Leer", while an unknown id fails but still overwrites the text.
    EXPECT_TRUE(catalog.GetDeviceText(0, text));
    EXPECT_EQ(text, "Leer");
    EXPECT_FALSE(catalog.GetDeviceText(99, text));
    EXPECT_EQ(text, "Ger\xE4tetext nicht ermittelbar");

    const std::vector<DeviceExtra> extras = catalog.GetDeviceExtras(101);
    ASSERT_EQ(extras.size(), 2u);
    EXPECT_EQ(extras[1].Bits, 6);
    EXPECT_EQ(extras[1].Text, "Kontrolllicht");
    EXPECT_TRUE(catalog.GetDeviceExtras(50001).empty());
    using Texts = std::vector<std::string>;
    // Device 101's extras carry bits 1 and 6, and an extra is listed when its bits share any bit
    // with the mask. Mask 4 meets 6, mask 3 meets 1 and also 6 (6 & 3 is 2), and mask 0 meets
    // neither.
    EXPECT_EQ(catalog.GetDeviceExtrasTexts(101, 0), Texts{});
    EXPECT_EQ(catalog.GetDeviceExtrasTexts(101, 1), Texts{"beleuchtet"});
    EXPECT_EQ(catalog.GetDeviceExtrasTexts(101, 4), Texts{"Kontrolllicht"});
    EXPECT_EQ(catalog.GetDeviceExtrasTexts(101, 3), (Texts{"beleuchtet", "Kontrolllicht"}));
}

TEST_F(HandMadeCatalogTest, ProgrammesFamiliesAndTheirNames)
{
    // Programme 11 comes from family 1's entry list, whose frame pair list holds (21, Picture) and
    // then (11, 0).
    const ProgrammeEntry* white = catalog.GetProgramme(11);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->ColourName, "reinwei\xDF");
    EXPECT_EQ(white->FramePairListOffset, file.FramePairs11);
    EXPECT_EQ(white->DevicePairListOffset, file.DevicePairs11);
    EXPECT_EQ(white->Flags, 3);
    EXPECT_EQ(white->PictureOffset, file.Picture);
    EXPECT_EQ(white->FamilyId, 1);
    ASSERT_EQ(white->FramePairs.size(), 2u);
    EXPECT_EQ(white->FramePairs[0].FrameProgrammeId, 21);
    EXPECT_EQ(white->FramePairs[0].PictureOffset, file.Picture);

    // A family that is not selectable still puts its programmes into the index.
    const ProgrammeEntry* glass = catalog.GetProgramme(21);
    ASSERT_NE(glass, nullptr);
    // Family stays null for a programme of the unselectable family 2.
    EXPECT_EQ(glass->Family, nullptr);
    EXPECT_EQ(catalog.GetProgramme(12), nullptr);

    std::string family, colour = "x";
    EXPECT_TRUE(catalog.GetProgrammeNames(11, family, colour));
    EXPECT_EQ(family, "Lemra");
    EXPECT_EQ(colour, "reinwei\xDF");
    // The colour stored for programme 21 is "__", which is expected back as an empty text.
    EXPECT_TRUE(catalog.GetProgrammeNames(21, family, colour));
    EXPECT_EQ(family, "Glas");
    EXPECT_EQ(colour, "");
    EXPECT_FALSE(catalog.GetProgrammeNames(99, family, colour));

    // GetFamilies keeps all three family records, including the unselectable family 2.
    ASSERT_EQ(catalog.GetFamilies().size(), 3u);
    EXPECT_EQ(catalog.GetFamilies()[1].DisplayName, "Glasrahmen");
    EXPECT_FALSE(catalog.GetFamilies()[1].Selectable);
    // Only families 1 and 3 are listed here: family 3's selectable byte is 2, which counts as
    // selectable, and its entry list offset 0 gives no entries. GetFamilyIndex searches this
    // shorter list, so family 2 gives -1.
    const auto& families = catalog.GetProgrammeFamilies();
    ASSERT_EQ(families.size(), 2u);
    EXPECT_EQ(families[0].DisplayName, "Lemra Serie");
    ASSERT_EQ(families[0].Entries.size(), 1u);
    EXPECT_EQ(families[0].Entries[0], white);
    // Entries and Family point into the reader's own vectors, linking programme and family both
    // ways.
    EXPECT_EQ(white->Family, &families[0]);
    EXPECT_EQ(families[1].FamilyId, 3);
    EXPECT_TRUE(families[1].Entries.empty());
    EXPECT_EQ(catalog.GetFamilyIndex(3), 1);
    EXPECT_EQ(catalog.GetFamilyIndex(2), -1);
}

TEST_F(HandMadeCatalogTest, DevicesOfSelectableProgrammesAndDevicePairsByOrientation)
{
    // Both devices sit in the device pairs of programme 11, whose family 1 is selectable.
    EXPECT_TRUE(catalog.IsInSelectableProgramme(file.Device[0]));
    EXPECT_TRUE(catalog.IsInSelectableProgramme(file.Device[1]));
    EXPECT_FALSE(catalog.IsInSelectableProgramme(file.Device[2])); // only in the glass frames' programme

    const ProgrammeEntry& white = *catalog.GetProgramme(11);
    const std::map<std::int32_t, std::int32_t> expected = {{file.Device[0], file.VariantList},
                                                           {file.Device[1], file.VariantList}};
    // Both device pairs of programme 11 point to the same variant list.
    EXPECT_EQ(catalog.GetDevicePairs(white, Vertical), expected);
    EXPECT_EQ(catalog.FindVariantList(white, file.Device[1]), file.VariantList);
    EXPECT_EQ(catalog.FindVariantList(white, file.Device[2]), 0);
    // Only the first member of each pair is checked, so the variant list, which appears only as a
    // second member, is not found; list offset 0 finds nothing.
    EXPECT_TRUE(catalog.PairListHasFirst(file.DevicePairs11, file.Device[1]));
    EXPECT_FALSE(catalog.PairListHasFirst(file.DevicePairs11, file.VariantList));
    EXPECT_FALSE(catalog.PairListHasFirst(0, 0));
}

TEST_F(HandMadeCatalogTest, VariantListsFilteredByOrientationAndFoundByExtras)
{
    std::int32_t extras = -1;
    // The flags mark entry 0 vertical with no extras, entry 1 horizontal with extra 1, and entry 2
    // both with extras 2 and 4. The extras output is the OR over the matching entries: vertical 0
    // | 6 = 6, horizontal 1 | 6 = 7.
    const std::vector<VariantEntry> vertical = catalog.GetVariants(file.VariantList, Vertical, &extras);
    ASSERT_EQ(vertical.size(), 2u);
    EXPECT_EQ(vertical[0].VariantOffset, file.MainVariant);
    EXPECT_EQ(vertical[1].Flags, static_cast<std::int32_t>(0xC0000006u));
    EXPECT_EQ(extras, 6);
    EXPECT_EQ(catalog.GetVariants(file.VariantList, Horizontal, &extras).size(), 2u);
    EXPECT_EQ(extras, 7);

    struct Case {
        std::int32_t orientation;
        std::int32_t mask;
        std::int32_t variant;
    };
    // FindVariant needs the orientation to match and the extras to equal the mask exactly.
    // Vertical mask 6 finds the entry for both orientations, but vertical mask 2, only part of 6,
    // finds nothing.
    const std::vector<Case> cases = {
        {Vertical, 0, file.MainVariant},  {Vertical, 1, 0},   {Horizontal, 1, file.PlainVariant},
        {Horizontal, 0, 0},               {Vertical, 6, file.PlainVariant}, {Vertical, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(catalog.FindVariant(file.VariantList, c.orientation, c.mask), c.variant) << c.mask;
}

TEST_F(HandMadeCatalogTest, VariantRecordsReadIntoTheirKinds)
{
    VariantRecord variant;
    // MainVariant has eleven entries. Kind 0 twice keeps the duplicate article, kind 1 twice gives
    // PropertyList and 0, and the kind-9 entry is skipped without failing the read.
    ASSERT_TRUE(catalog.ReadVariantRecord(file.MainVariant, variant));
    using Ids = std::vector<std::int32_t>;
    EXPECT_EQ(variant.Articles, (Ids{file.Article[0], file.Article[0]}));
    EXPECT_EQ(variant.PropertyLists, (Ids{file.PropertyList, 0}));
    EXPECT_EQ(variant.Texts, Ids{file.DescriptionText});
    EXPECT_EQ(variant.Properties, Ids{file.Property[1]});
    EXPECT_EQ(variant.FurtherTexts, Ids{file.ExtraText});
    EXPECT_EQ(variant.Span, 2);
    EXPECT_EQ(variant.FrameCode, 20009999);
    EXPECT_EQ(variant.FrameAddend, 10);

    ASSERT_TRUE(catalog.ReadVariantRecord(file.PlainVariant, variant));
    EXPECT_EQ(variant.Articles, Ids{file.Article[2]});
    EXPECT_EQ(variant.Span, 1); // no kind 4
    EXPECT_EQ(variant.FrameCode, 0);
    EXPECT_EQ(variant.FrameAddend, 0);
    EXPECT_FALSE(catalog.ReadVariantRecord(0, variant));

    // The n-th kind-1 entry is returned. MainVariant's second list is stored as 0, and
    // PlainVariant has no kind-1 entry at all.
    EXPECT_EQ(catalog.GetPropertyList(file.MainVariant, 0), file.PropertyList);
    EXPECT_EQ(catalog.GetPropertyList(file.MainVariant, 1), 0);
    EXPECT_EQ(catalog.GetPropertyList(file.PlainVariant, 0), 0);
    // A property list is a count followed by pairs of property and variant offsets; variant 0
    // means choosing the property adds nothing.
    const std::vector<PropertyChoice> choices = catalog.ReadPropertyList(file.PropertyList);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].PropertyOffset, file.Property[0]);
    EXPECT_EQ(choices[0].VariantOffset, 0);
    EXPECT_EQ(choices[1].PropertyOffset, file.Property[1]);
    EXPECT_EQ(choices[1].VariantOffset, file.ChoiceVariant);
}

TEST_F(HandMadeCatalogTest, PropertiesByIdAndOffset)
{
    EXPECT_EQ(catalog.FindPropertyOffset(8), file.Property[1]);
    EXPECT_EQ(catalog.FindPropertyOffset(9), 0);
    std::int32_t id = -1;
    std::string text;
    EXPECT_TRUE(catalog.ReadProperty(file.Property[1], id, text));
    EXPECT_EQ(id, 8);
    EXPECT_EQ(text, "mit Glimmlampe");
    // A failed read still sets id to 0 and the text to a fallback.
    EXPECT_FALSE(catalog.ReadProperty(0, id, text));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(text, "Eigenschaft nicht ermittelbar");
}

TEST_F(HandMadeCatalogTest, GroupsPairsIdListsPicturesAndTrees)
{
    std::vector<std::string> groups;
    // The discount group table holds string offsets, which come back as their texts in table
    // order.
    EXPECT_TRUE(catalog.GetDiscountGroups(groups));
    EXPECT_EQ(groups, (std::vector<std::string>{"10", "20"}));
    using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;
    EXPECT_EQ(catalog.GetProgrammePairs(), (Pairs{{11, 21}, {11, 11}}));

    using Ids = std::vector<std::int32_t>;
    // An id list is an int32 count followed by that many offsets, so ReadInt32 at its start reads
    // the count 2; offset 0 gives an empty list.
    EXPECT_EQ(catalog.ReadIdList(file.ArticleList), (Ids{file.Article[0], file.Article[2]}));
    EXPECT_EQ(catalog.ReadIdList(0), Ids{});
    EXPECT_EQ(catalog.FindInIdList(file.ArticleList, file.Article[2]), 1);
    EXPECT_EQ(catalog.FindInIdList(file.ArticleList, file.Article[1]), -1);
    std::int32_t value = 0;
    EXPECT_TRUE(catalog.ReadInt32(file.ArticleList, value));
    EXPECT_EQ(value, 2);

    // A picture is an int32 byte count followed by the bytes, returned as they are; offset 0 gives
    // an empty text.
    EXPECT_EQ(catalog.GetPicture(file.Picture), file.PictureBytes);
    EXPECT_EQ(catalog.GetPicture(0), "");

    // Tree nodes are value, level byte and label offset, with value 0 for folders. The orphan's
    // level byte 0xFF is expected as -1, so levels are read signed.
    EXPECT_EQ(Values(catalog.GetArticleTree()), (Ids{0, file.ArticleList, 0}));
    EXPECT_EQ(catalog.GetArticleTree()[1].Level, 2);
    EXPECT_EQ(catalog.GetArticleTree()[1].Label, "Wippen");
    EXPECT_EQ(catalog.GetArticleTree()[2].Level, -1);
    EXPECT_EQ(Values(catalog.GetDeviceTree()), (Ids{0, file.Device[0], file.Device[1]}));
    // The label byte 0xE4 is expected back exactly as written, with no conversion.
    EXPECT_EQ(catalog.GetDeviceTree()[0].Label, "Ger\xE4te");
}
