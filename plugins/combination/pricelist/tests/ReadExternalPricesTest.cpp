/*
 * Tests of reading an external price list from an explicit path with the plug-in's string table:
 * the count of missing articles, the case-insensitive file lookup and unreadable paths.
 */
#include "core/settings/tests/TempFolder.h"
#include "platform/Messages.h"
#include "plugins/combination/pricelist/ReadExternalPrices.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include <gtest/gtest.h>

namespace {

using namespace combination;

class ReadExternalPricesTest : public ::testing::Test {
protected:
    platform::ScriptedMessages messages;
    TempFolder folder;
    platform::StringTable strings = MakePlavoraStrings();
    // Declared after folder, so the folder exists when the path is built from it.
    std::string path = (folder / "Preise.txt").string();
};

TEST_F(ReadExternalPricesTest, ArticlesMissingFromTheListAreCountedOnce)
{
    CatalogArticlePrices articles;
    std::string list = "# 990 von 1000 Artikeln\r\n";
    for (int i = 0; i < 1000; ++i) {
        articles.push_back({"ART" + std::to_string(i), static_cast<std::uint32_t>(i)});
        // Articles 0, 100, ..., 900 are left out, giving 10 missing ones that are reported in a
        // single message.
        if (i % 100 != 0)
            list += "art" + std::to_string(i) + ";" + std::to_string(100000 + i) + "\r\n";
    }
    folder.Write("Preise.txt", list);
    const std::vector<std::uint32_t> prices = ReadExternalPrices(path, strings, articles);
    ASSERT_EQ(prices.size(), 1000u);
    // Missing articles keep their catalogue price, which here equals their index.
    EXPECT_EQ(prices[0], 0u);
    EXPECT_EQ(prices[1], 100001u);
    EXPECT_EQ(prices[500], 500u);
    EXPECT_EQ(prices[999], 100999u);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "10 Artikel sind nicht in der externen Preisliste enthalten. F\xFCr diese "
                                        "werden die internen Listenpreise verwendet");
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
}

TEST_F(ReadExternalPricesTest, CompleteListSaysNothingAndIsFoundIgnoringTheNamesCase)
{
    // Only the lower-case preise.TXT exists, yet the path naming Preise.txt finds it.
    folder.Write("preise.TXT", "A;1\nB;2\n");
    EXPECT_EQ(ReadExternalPrices(path, strings, {{"A", 10}, {"B", 20}}), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ReadExternalPricesTest, UnreadableListLeavesTheCatalogPrices)
{
    // A missing file, an empty path and a folder each give an empty vector and one message.
    for (const std::string& unreadable : {(folder / "fehlt.txt").string(), std::string(), folder.Path().string()}) {
        path = unreadable;
        messages.Clear();
        EXPECT_TRUE(ReadExternalPrices(path, strings, {{"A", 10}}).empty()) << path;
        ASSERT_EQ(messages.Shown().size(), 1u) << path;
        EXPECT_EQ(messages.Shown()[0].text, "Externe Preisdatei konnte nicht ge\xF6" "ffnet werden");
    }
}

} // namespace
