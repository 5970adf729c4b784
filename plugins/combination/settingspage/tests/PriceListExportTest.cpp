/*
 * Tests the price-list export at two levels. The first is the text built from number and cents
 * pairs. The second is the file written from a catalogue loaded from described test records, which
 * is then read back through the external-price-list reader. The messages member collects what is
 * shown, so a test can check that nothing appeared.
 */
#include "core/settings/tests/TempFolder.h"
#include "plugins/combination/catalog/tests/TestCatalog.h"
#include "platform/Messages.h"
#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/pricelist/ReadExternalPrices.h"
#include "plugins/combination/settingspage/PriceListExport.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include <gtest/gtest.h>

namespace {

using namespace combination;

TEST(PriceListExportTest, HeaderThenNumberAndCentsPerArticleWithCrLf)
{
    // With no articles, the header line is the whole text.
    EXPECT_EQ(InternalPriceListText({}), "#UnitNr;ListPrice100\r\n");
    // An empty number still yields a line, ";0". 3000000000 cents exceed the signed 32-bit range,
    // so they print as 3000000000 − 4294967296 = −1294967296.
    EXPECT_EQ(InternalPriceListText({{"OX 2001 00", 790}, {"", 0}, {"B-1", 3000000000u}}),
              "#UnitNr;ListPrice100\r\n"
              "OX 2001 00;790\r\n"
              ";0\r\n"
              "B-1;-1294967296\r\n");
}

class PriceListExportFileTest : public ::testing::Test {
protected:
    void Open(const char* description)
    {
        ASSERT_EQ(catalog.OpenBytes(testcatalog::ProductsDat(description)), 1);
    }

    platform::ScriptedMessages messages;
    TempFolder folder;
    platform::StringTable strings = MakePlavoraStrings();
    CFileHersteller catalog{strings};
};

TEST_F(PriceListExportFileTest, TheExportIsAnExternalPriceListOfTheCatalogue)
{
    // The decimal prices with commas, 4,10, 12,34 and 2,95, are expected in the file as 410, 1234
    // and 295 cents.
    Open(R"(
Text | 2 | Orvex
Artikel | AB-100 | Steckdose | 4,10 | 10
Artikel | AB-200 | Wippe | 12,34 | 20 | mit Symbol
Artikel | CD 300 | Rahmen | 2,95 | 20
)");
    const std::filesystem::path file = folder / "preise.csv";
    // The existing, longer content checks that the file is replaced whole and that no tail of the
    // old text remains.
    folder.Write("preise.csv", "older and longer content that is replaced whole\r\n");
    ASSERT_TRUE(ExportInternalPriceList(catalog, file));
    EXPECT_EQ(folder.Read("preise.csv"), "#UnitNr;ListPrice100\r\nAB-100;410\r\nAB-200;1234\r\nCD 300;295\r\n");
    // Read back as the external price list, every article finds its own price.
    EXPECT_EQ(ReadExternalPrices(file.string(), strings, catalog.GetArticlePrices()),
              (std::vector<std::uint32_t>{410, 1234, 295}));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PriceListExportFileTest, ACatalogueWithoutArticlesGivesTheHeaderAloneAndAFailedWriteIsSaid)
{
    Open("Text | 2 | Orvex\n");
    ASSERT_TRUE(ExportInternalPriceList(catalog, folder / "leer.csv"));
    EXPECT_EQ(folder.Read("leer.csv"), "#UnitNr;ListPrice100\r\n");
    // The folder "fehlt" does not exist, so the write fails and the call answers false.
    EXPECT_FALSE(ExportInternalPriceList(catalog, folder / "fehlt" / "preise.csv"));
}

} // namespace
