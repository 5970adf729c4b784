/*
 * Tests CExeFunctions' catalogue single-part saves and article pricing against a catalogue written
 * into a temporary folder and a test host. The fixture loads the catalogue, points the save
 * context at the test host's table and registers a scripted host function 10 that doubles the
 * request's list price. Scripted messages capture any error that is shown. Each saving test first
 * picks its target with SetTarget: with Append and no out stream the position reaches the host,
 * and with Refresh and a stream it lands in the stream.
 */
#include "core/host/FunctionRegistry.h"
#include "core/hostfunctions/UnitPriceRequest.h"
#include "core/settings/tests/TempFolder.h"
#include "core/stream/MemStream.h"
#include "plugins/combination/catalog/tests/TestCatalog.h"
#include "platform/Messages.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/combination/functions/tests/SinglePartBytes.h"
#include "plugins/common/tests/TestHost.h"

#include <gtest/gtest.h>

namespace {

using namespace combination;

std::string BytesOf(const CMemStream& stream)
{
    return std::string(reinterpret_cast<const char*>(stream.GetBuffer()), stream.GetLength());
}

// Host function 10 as the test wants it: the request's list price doubled, or no price.
int g_priceResult = 0;
// Holds the last call's four arguments, and stays empty when function 10 was not called since
// SetUp.
std::vector<ExeArg> g_priceArgs;
std::string g_priceRequest;
// Writes twice the decoded list price into the output only when the result to give is 0 and the
// request decodes. Other results leave the price as it was.
int UnitPrice(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    g_priceArgs = {a1, a2, a3, a4};
    g_priceRequest.assign(ExeArgPointer<const char>(a2), static_cast<std::size_t>(a3));
    CMemStream request;
    request.LoadFromBytes(ExeArgPointer<const void>(a2), static_cast<std::size_t>(a3));
    UnitPriceRequest read;
    if (g_priceResult == 0 && ReadUnitPriceRequest(request, read))
        *ExeArgPointer<double>(a4) = read.ListPrice * 2;
    return g_priceResult;
}

class CatalogPositionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("products.dat", testcatalog::ProductsDat(kTestCatalog));
        ASSERT_EQ(katalog.Load(folder.Path()), 1);
        exe.Context.Host = host.Table();
        g_priceResult = 0;
        g_priceArgs.clear();
        // Registered again in each SetUp, so that the doubling function answers function 10 in
        // every test.
        ExeRegistry().RegisterExeFunction(0, 0, 10, &UnitPrice);
    }

    platform::ScriptedMessages messages;
    TempFolder folder;
    platform::StringTable strings = MakePlavoraStrings();
    CKatalog katalog{strings};
    std::vector<std::uint32_t> externalPrices;
    // exe keeps references to katalog, externalPrices and strings, so they are declared before it.
    // A test that changes externalPrices afterwards therefore changes the prices exe reads.
    CExeFunctions exe{katalog, externalPrices, strings};
    CTestHost host;
};

TEST_F(CatalogPositionTest, SinglePartArrivesWithItsPartPriceAndStatus)
{
    exe.Context.SetTarget(SaveMode::Append, -1);
    // Index 1 is the B200 article, and manual-number flag 1 with "7.1" makes 7.1 the position's
    // number.
    EXPECT_EQ(exe.SaveCatalogPosition(1, 3.0, nullptr, 1, "7.1"), 1);
    ASSERT_EQ(host.Positions.size(), 1u);
    EXPECT_EQ(host.Positions[0].Bytes, SinglePartBlob(TestArticleB200(), 3.0, 1, "7.1"));
    EXPECT_EQ(host.Positions[0].NumberText, "7.1");
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(CatalogPositionTest, RebuildWritesIntoTheStreamAndSendsNothing)
{
    exe.Context.SetTarget(SaveMode::Refresh, 0);
    CMemStream out;
    EXPECT_EQ(exe.SaveCatalogPosition(1, 2.0, &out, 0, ""), 1);
    EXPECT_EQ(BytesOf(out), SinglePartBlob(TestArticleB200(), 2.0));
    // With an out stream the bytes go into it and the host is never called.
    EXPECT_TRUE(host.Calls.empty());
}

TEST_F(CatalogPositionTest, ArticleThatCannotBeReadFailsSilently)
{
    exe.Context.SetTarget(SaveMode::Append, -1);
    // Index 2 lies past the test catalogue and −1 before it. Neither reaches the host or shows a
    // message.
    EXPECT_EQ(exe.SaveCatalogPosition(2, 1.0, nullptr, 0, ""), 0);
    EXPECT_EQ(exe.SaveCatalogPosition(-1, 1.0, nullptr, 0, ""), 0);
    EXPECT_TRUE(host.Positions.empty());
    EXPECT_TRUE(messages.Shown().empty());

    // A host that refuses the change makes Deliver report an error that names this file.
    host.RefuseChanges = true;
    EXPECT_EQ(exe.SaveCatalogPosition(1, 1.0, nullptr, 0, ""), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text.rfind("Error: File:ExeFunctions.cpp, Line:", 0), 0u);
}

TEST_F(CatalogPositionTest, ExternalPricesReplaceTheListPrices)
{
    // Index 0 costs 77 cents, and index 1 costs the largest uint32, 4294967295 cents.
    externalPrices = {77, 4294967295u};
    exe.Context.SetTarget(SaveMode::Refresh, 0);
    CMemStream out;
    ASSERT_EQ(exe.SaveCatalogPosition(1, 1.0, &out, 0, ""), 1);
    EXPECT_EQ(BytesOf(out), SinglePartBlob(TestArticleB200(4294967295.0 * 0.01), 1.0));

    PricedArticle article;
    // Reading at article 0's offset maps back to index 0, so its price is the external 77 cents.
    const std::int32_t offset = katalog.GetFile().GetArticleOffset(0);
    EXPECT_EQ(exe.ReadArticleAt(false, offset, 0, article), 0);
    EXPECT_EQ(article.Price, 0.77);
    // An offset at which no article starts keeps the price that was read there.
    EXPECT_EQ(exe.ReadArticleAt(false, 0, 0, article), 1);
}

TEST_F(CatalogPositionTest, HostPriceIsAskedInTheDocumentsMode)
{
    PricedArticle article;
    // Article 0 lists at 4.10 and the script doubles it to 8.2. The first argument, 2, selects the
    // document's price display mode.
    EXPECT_EQ(exe.ReadArticle(true, 0, 9, article), 0);
    EXPECT_EQ(article.Price, 8.2);
    ASSERT_EQ(g_priceArgs.size(), 4u);
    EXPECT_EQ(g_priceArgs[0], 2);
    EXPECT_EQ(g_priceRequest,
              ByteBuilder().Int(1).String("").String("").String("Orvex").String("10").Int(1).Double(4.1).Int(9).Bytes());

    // A result of 2 is passed back as the read's result. Read again without a host price, article
    // 1 gets its list price of 12.34.
    g_priceResult = 2;
    EXPECT_EQ(exe.ReadArticle(true, 1, 0, article), 2) << "the host shows no prices";
    EXPECT_EQ(exe.ReadArticle(false, 1, 0, article), 0);
    EXPECT_EQ(article.Price, 12.34);
}

TEST_F(CatalogPositionTest, UnitPriceNeedsTheMaker)
{
    // A catalogue of one article line and no maker.
    folder.Write("products.dat", testcatalog::ProductsDat(
                                     "Artikel | A-100 | Steckdose | 4,10 | 10\n"));
    ASSERT_EQ(katalog.Load(folder.Path()), 1);
    messages.Clear(); // the catalogue without maker is reported when it opens
    double price = 5;
    // Without a maker GetUnitPrice returns 1 before any host call, so the price stays 5 and no
    // arguments were recorded.
    EXPECT_EQ(exe.GetUnitPrice(true, 1, 4.1, "10", &price), 1);
    EXPECT_EQ(price, 5);
    EXPECT_TRUE(g_priceArgs.empty());
}

} // namespace
