/*
 * Tests of loading the external price list through the user settings: the missing-articles
 * message, the case-insensitive file lookup, unreadable paths and the cleared flag.
 */
#include "core/settings/tests/TempFolder.h"
#include "platform/Messages.h"
#include "plugins/combination/pricelist/LoadExternalPriceList.h"
#include "plugins/combination/settings/UserSettings.h"

#include <gtest/gtest.h>

namespace {

// Every test starts with the list switched on and pointing at Preise.txt in a fresh temporary
// folder; messages records what would have been shown.
class LoadExternalPriceListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings.UseExternalPriceList = 1;
        settings.ExternalPriceFile = (folder / "Preise.txt").string();
    }

    platform::ScriptedMessages messages;
    TempFolder folder;
    CUserSettings settings;
};

TEST_F(LoadExternalPriceListTest, ArticlesMissingFromTheListAreCountedOnce)
{
    std::vector<CatalogArticlePrice> articles;
    std::string list = "# 990 von 1000 Artikeln\r\n";
    for (int i = 0; i < 1000; ++i) {
        articles.push_back({"ART" + std::to_string(i), static_cast<std::uint32_t>(i)});
        // Every hundredth article (0, 100, ..., 900) is left out of the list, so 10 are missing.
        // The list writes the numbers in lower case.
        if (i % 100 != 0)
            list += "art" + std::to_string(i) + ";" + std::to_string(100000 + i) + "\r\n";
    }
    folder.Write("Preise.txt", list);
    const std::vector<std::uint32_t> prices = LoadExternalPriceList(settings, articles);
    ASSERT_EQ(prices.size(), 1000u);
    // ART0 is missing and keeps its catalogue price 0, and ART500 keeps 500, while listed articles
    // get 100000 plus their index.
    EXPECT_EQ(prices[0], 0u);
    EXPECT_EQ(prices[1], 100001u);
    EXPECT_EQ(prices[500], 500u);
    EXPECT_EQ(prices[999], 100999u);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "10 Artikel sind nicht in der externen Preisliste enthalten. F\xFCr diese "
                                        "werden die internen Listenpreise verwendet");
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
}

TEST_F(LoadExternalPriceListTest, CompleteListSaysNothingAndIsFoundIgnoringTheNamesCase)
{
    folder.Write("preise.TXT", "A;1\nB;2\n");
    EXPECT_EQ(LoadExternalPriceList(settings, {{"A", 10}, {"B", 20}}), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(LoadExternalPriceListTest, UnreadableListLeavesTheCatalogPrices)
{
    // A file that does not exist, an empty setting and the folder itself each give an empty result
    // and exactly one message.
    for (const std::string& path : {(folder / "fehlt.txt").string(), std::string(), folder.Path().string()}) {
        settings.ExternalPriceFile = path;
        messages.Clear();
        EXPECT_TRUE(LoadExternalPriceList(settings, {{"A", 10}}).empty()) << path;
        ASSERT_EQ(messages.Shown().size(), 1u) << path;
        EXPECT_EQ(messages.Shown()[0].text, "Externe Preisdatei konnte nicht ge\xF6" "ffnet werden");
    }
}

TEST_F(LoadExternalPriceListTest, NotInUseReadsNothing)
{
    settings.UseExternalPriceList = 0;
    folder.Write("Preise.txt", "A;1\n");
    EXPECT_TRUE(LoadExternalPriceList(settings, {{"A", 10}}).empty());
    EXPECT_TRUE(messages.Shown().empty());
}

} // namespace
