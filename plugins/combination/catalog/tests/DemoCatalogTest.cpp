// Lookups over the demo catalogue as the generator makes it from demo_catalog.txt.
#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/catalog/tests/CatalogWalk.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include "plugins/combination/catalog/tests/TestCatalog.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

using namespace combination;

namespace {

// The catalogue bytes are generated once for the whole suite, and each test opens a fresh
// catalogue from them.
class DemoCatalogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const auto text = testcatalog::DemoDescription();
        // If the description is missing, the bytes stay empty. Every SetUp then fails, because
        // OpenBytes refuses an empty file.
        ASSERT_TRUE(text);
        Bytes() = testcatalog::ProductsDat(*text);
    }
    static std::string& Bytes()
    {
        // A function-local static keeps the generated bytes for every test of the suite.
        static std::string bytes;
        return bytes;
    }

    void SetUp() override { ASSERT_EQ(catalog.OpenBytes(Bytes()), 1); }

    // The variant record of a device in a programme for an orientation and extras.
    VariantRecord Variant(std::int32_t programme, std::int32_t device, std::int32_t orientation, std::int32_t mask)
    {
        VariantRecord variant;
        // A programme entry and a device offset lead to a variant list. The list, orientation and
        // extras mask then lead to the offset of one variant record.
        const std::int32_t list =
            catalog.FindVariantList(*catalog.GetProgramme(programme), catalog.FindDeviceOffset(device));
        EXPECT_TRUE(catalog.ReadVariantRecord(catalog.FindVariant(list, orientation, mask), variant))
            << programme << " " << device;
        // When a lookup fails, the failure names the programme and device, and a default record is
        // returned.
        return variant;
    }

    std::vector<std::string> ArticleNumbers(const std::vector<std::int32_t>& offsets)
    {
        std::vector<std::string> numbers;
        for (const std::int32_t offset : offsets) {
            ArticleRecord article;
            EXPECT_TRUE(catalog.ReadArticleAt(offset, article));
            // A failed read still adds a number, so the result has one entry per offset.
            numbers.push_back(article.ArticleNr);
        }
        return numbers;
    }

    platform::ScriptedMessages messages;
    platform::StringTable strings = MakePlavoraStrings();
    CFileHersteller catalog{strings};
};

using Numbers = std::vector<std::string>;

} // namespace

TEST_F(DemoCatalogTest, HeaderTextsAndGroups)
{
    EXPECT_EQ(catalog.GetHeader().VersionFirst, 3);
    EXPECT_EQ(catalog.GetHeader().VersionSecond, 1);
    EXPECT_EQ(catalog.GetHeader().VersionThird, 4);
    // Seconds is a time of day: 8 × 3600 + 30 × 60 = 30600.
    EXPECT_EQ(catalog.GetHeader().Seconds, 8 * 3600 + 30 * 60);
    std::string maker;
    EXPECT_TRUE(catalog.GetMakerText(maker));
    EXPECT_EQ(maker, "Orvex");
    std::vector<std::string> groups;
    EXPECT_TRUE(catalog.GetDiscountGroups(groups));
    // The groups come back in the order the file lists them.
    EXPECT_EQ(groups, (Numbers{"10", "11", "12", "20", "30", "40"}));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(DemoCatalogTest, ArticlesWithColourPricesAndExtraTexts)
{
    // Lookup by number ignores case, so the lower-case query finds the upper-case article.
    const int index = catalog.FindArticle("ox 2101 al");
    ArticleRecord article;
    ASSERT_TRUE(catalog.ReadArticle(index, article));
    EXPECT_EQ(article.ArticleNr, "OX 2101 AL");
    EXPECT_EQ(article.Text, "Wippe f\xFCr Aus-/Wechselschalter, alu");
    EXPECT_EQ(article.PriceCents, 410u);
    // The EAN leads back to the same index as the number does.
    EXPECT_EQ(catalog.FindArticleByEan(article.Ean), index);

    ASSERT_TRUE(catalog.ReadArticle(catalog.FindArticle("OX 2301 00"), article));
    std::string extra;
    EXPECT_TRUE(catalog.ReadTextRecord(article.ExtraTextOffset, extra));
    EXPECT_EQ(extra, "nur f\xFCr dimmbare LED-Lampen");
    // The text search matches regardless of case, starting at index 0.
    EXPECT_EQ(catalog.SearchArticle("DREHDIMMER", 0), catalog.FindArticle("OX 2301 00"));
}

TEST_F(DemoCatalogTest, FamiliesProgrammesAndTheSingleColour)
{
    std::vector<std::string> shown;
    for (const ProgrammeFamily& family : catalog.GetProgrammeFamilies())
        shown.push_back(family.DisplayName);
    EXPECT_EQ(shown, (Numbers{"Lemra", "Tesvar", "Humeo IP44 Aufputz"}));
    std::string family, colour;
    // Programme 41 has a family name but an empty colour. Its flags are exactly
    // OffersCompleteDevices.
    EXPECT_TRUE(catalog.GetProgrammeNames(41, family, colour));
    EXPECT_EQ(family, "Humeo IP44");
    EXPECT_EQ(colour, "");
    EXPECT_EQ(catalog.GetProgramme(41)->Flags, OffersCompleteDevices);
    EXPECT_TRUE(catalog.GetProgrammeNames(32, family, colour)); // a hidden family's programme
    EXPECT_EQ(colour, "Glas schwarz");
    // A programme of a hidden family still has names but no family.
    EXPECT_EQ(catalog.GetProgramme(32)->Family, nullptr);

    const ProgrammeEntry& alu = *catalog.GetProgramme(12);
    // Programme 12 can be combined with five frames. The fourth is programme 31, which has no
    // picture, so GetPicture returns an empty string.
    ASSERT_EQ(alu.FramePairs.size(), 5u);
    EXPECT_EQ(alu.FramePairs[3].FrameProgrammeId, 31);
    EXPECT_EQ(catalog.GetPicture(alu.FramePairs[3].PictureOffset).substr(0, 2), "\xFF\xD8");
    EXPECT_EQ(catalog.GetPicture(alu.PictureOffset).substr(0, 2), "\xFF\xD8");
    EXPECT_EQ(catalog.GetPicture(catalog.GetProgramme(31)->PictureOffset), "");
    // The first insert and frame pair is programme 11 with itself.
    EXPECT_EQ(catalog.GetProgrammePairs().front(), (std::pair<std::int32_t, std::int32_t>{11, 11}));
}

TEST_F(DemoCatalogTest, DevicesOfAProgrammeDependOnTheOrientation)
{
    const ProgrammeEntry& humeo = *catalog.GetProgramme(41);
    const std::int32_t doubleSocket = catalog.FindDeviceOffset(60012);
    // Device 60012 is paired with programme 41 only horizontally, while the vertical orientation
    // has four devices.
    EXPECT_EQ(catalog.GetDevicePairs(humeo, Horizontal).count(doubleSocket), 1u);
    EXPECT_EQ(catalog.GetDevicePairs(humeo, Vertical).count(doubleSocket), 0u);
    EXPECT_EQ(catalog.GetDevicePairs(humeo, Vertical).size(), 4u);
    EXPECT_TRUE(catalog.IsInSelectableProgramme(doubleSocket));
    // An offset one byte into a device record is no device, so it is not selectable.
    EXPECT_FALSE(catalog.IsInSelectableProgramme(catalog.FindDeviceOffset(20000003) + 1));
}

TEST_F(DemoCatalogTest, VariantsCarryPartsSpansFrameCodesAndProperties)
{
    // The same device in the same programme can use different articles per orientation.
    EXPECT_EQ(ArticleNumbers(Variant(11, 301, Vertical, 0).Articles), Numbers{"OX 1522 RW S"});
    EXPECT_EQ(ArticleNumbers(Variant(11, 301, Horizontal, 0).Articles), Numbers{"OX 1522 RW W"});
    EXPECT_EQ(Variant(13, 301, Vertical, 0).Span, 2);
    EXPECT_EQ(Variant(13, 302, Vertical, 0).Span, 3);
    EXPECT_EQ(Variant(12, 311, Vertical, 0).FrameCode, 20009999);
    EXPECT_EQ(Variant(12, 321, Vertical, 0).FrameCode, 20000003);
    EXPECT_EQ(Variant(12, 141, Horizontal, 0).FrameAddend, 10);
    // A part list may repeat an article, and both copies are kept.
    EXPECT_EQ(ArticleNumbers(Variant(11, 102, Vertical, 1).Articles),
              (Numbers{"OX 2002 00", "OX 2103 RW", "OX 9001 00", "OX 9001 00"}));
    EXPECT_EQ(ArticleNumbers(Variant(22, 10000003, Vertical, 0).Articles), Numbers{"OX 3003 SM"});

    // A Klappdeckel exists only vertically.
    const std::int32_t sockets = catalog.FindVariantList(*catalog.GetProgramme(11), catalog.FindDeviceOffset(201));
    // Device 201 has no horizontal variant for mask 1. The extras value is 2 horizontally, with
    // two variants, and 3 vertically, with four.
    EXPECT_EQ(catalog.FindVariant(sockets, Horizontal, 1), 0);
    std::int32_t extras = 0;
    EXPECT_EQ(catalog.GetVariants(sockets, Horizontal, &extras).size(), 2u);
    EXPECT_EQ(extras, 2);
    EXPECT_EQ(catalog.GetVariants(sockets, Vertical, &extras).size(), 4u);
    EXPECT_EQ(extras, 3);

    // The push button: a choice of symbols, each adding its rocker, and a choice of lamp.
    const VariantRecord button = Variant(11, 111, Vertical, 0);
    // The push button carries two property lists. In the first, each choice names a property and
    // the variant whose articles it adds.
    ASSERT_EQ(button.PropertyLists.size(), 2u);
    const std::vector<PropertyChoice> symbols = catalog.ReadPropertyList(button.PropertyLists[0]);
    ASSERT_EQ(symbols.size(), 4u);
    std::int32_t id = 0;
    std::string text;
    EXPECT_TRUE(catalog.ReadProperty(symbols[1].PropertyOffset, id, text));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(text, "Symbol: Licht");
    VariantRecord added;
    ASSERT_TRUE(catalog.ReadVariantRecord(symbols[1].VariantOffset, added));
    EXPECT_EQ(ArticleNumbers(added.Articles), Numbers{"OX 2132 RW"});
    // A choice of the second list adds no variant, so its offset is 0.
    EXPECT_EQ(catalog.ReadPropertyList(button.PropertyLists[1])[0].VariantOffset, 0);

    const VariantRecord lit = Variant(11, 101, Horizontal, 1);
    ASSERT_EQ(lit.Properties.size(), 1u);
    // A variant's property offsets point at the same records that a lookup by property id finds.
    EXPECT_EQ(lit.Properties[0], catalog.FindPropertyOffset(6));
    ASSERT_EQ(lit.Texts.size(), 1u);
    EXPECT_TRUE(catalog.ReadTextRecord(lit.Texts[0], text));
    EXPECT_EQ(text, "Aus- oder Wechselschaltung");
}

TEST_F(DemoCatalogTest, TreesListArticlesAndDevices)
{
    const auto& articles = catalog.GetArticleTree();
    ASSERT_GE(articles.size(), 4u);
    EXPECT_EQ(articles[0].Label, "Lemra");
    EXPECT_EQ(articles[0].Value, 0);
    // The third node sits at level 3. Its value is the offset of an id list of five articles.
    EXPECT_EQ(articles[2].Level, 3);
    EXPECT_EQ(ArticleNumbers(catalog.ReadIdList(articles[2].Value)),
              (Numbers{"OX 2001 00", "OX 2002 00", "OX 2003 00", "OX 2031 00", "OX 2041 00"}));
    const auto& devices = catalog.GetDeviceTree();
    ASSERT_GE(devices.size(), 2u);
    // Device tree values are device record offsets, the same ones FindDeviceOffset returns.
    EXPECT_EQ(devices[1].Value, catalog.FindDeviceOffset(101));
    EXPECT_EQ(devices[1].Label, "Aus-/Wechselschalter");
}

TEST_F(DemoCatalogTest, EveryReferenceLeadsToSomething)
{
    // Walking the whole catalogue twice gives the same answers; every article can be read.
    const std::size_t found = WalkCatalog(catalog);
    // A second walk with the same count shows that reads do not change the catalogue's state.
    EXPECT_EQ(WalkCatalog(catalog), found);
    for (int index = 0; index < catalog.GetArticleCount(); ++index) {
        ArticleRecord article;
        ASSERT_TRUE(catalog.ReadArticle(index, article)) << index;
        // Each number finds its own index, so no number is repeated before it. Every EAN has 13
        // characters.
        EXPECT_EQ(catalog.FindArticle(article.ArticleNr), index);
        EXPECT_EQ(article.Ean.size(), 13u);
    }
}
