/*
 * Tests reading catalogue descriptions and writing products data from them. One test shows how a
 * colour placeholder expands one article into one article per listed colour, with the number,
 * text, colour and picture filled in. Another checks that each kind of mistake reports the line it
 * belongs to. The CatalogWriter tests cover made-up EANs and references to entries that do not
 * exist. The last test reads the shipped demo description whole and writes it.
 */
#include "demo/catalog/CatalogWriter.h"
#include "demo/catalog/DescriptionReader.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace democatalog;

TEST(DescriptionReader, ColoursFillArticleNumbersTextsAndPictureColours)
{
    const Description description = ReadDescription(R"(
Farbe | RW | reinweiß | 0xF0F0F0
Farbe | AN | anthrazit | 0x303030
Artikel | OX 2101 {F} | Wippe, {Farbe} | 4,1 | 10 | Zusatz
  Farben | RW AN
  Bild | wippe | 2 | png
Artikel | OX 1 | Teil | 12 | 30
  EAN | 4000000000017
)");
    // "Farben | RW AN" expands the first Artikel into two, with {F} replaced by the colour code
    // and {Farbe} by its name. With the plain article that makes three.
    ASSERT_EQ(description.Articles.size(), 3u);
    EXPECT_EQ(description.Articles[0].Number, "OX 2101 RW");
    EXPECT_EQ(description.Articles[1].Text, "Wippe, anthrazit");
    EXPECT_EQ(description.Articles[1].Rgb, 0x303030u);
    // Prices use a decimal comma: "4,1" becomes 410 cents and "12" becomes 1200.
    EXPECT_EQ(description.Articles[0].PriceCents, 410u);
    EXPECT_EQ(description.Articles[0].ExtraText, "Zusatz");
    // The indented Bild line applies to every colour expansion of its article, so the second one
    // has a picture too.
    ASSERT_TRUE(description.Articles[1].Picture);
    EXPECT_EQ(description.Articles[1].Picture->DeviationCode, 2);
    EXPECT_TRUE(description.Articles[1].Picture->Png);
    EXPECT_EQ(description.Articles[2].PriceCents, 1200u);
    EXPECT_EQ(description.Articles[2].Ean, "4000000000017");
    EXPECT_FALSE(description.Articles[2].Picture);
    EXPECT_EQ(description.Colours[0].Name, "reinwei\xDF"); // kept in Windows-1252
}

TEST(DescriptionReader, MistakesNameTheirLine)
{
    struct Case {
        std::string text;
        std::string message;
    };
    // Child lines must be indented by exactly two more blanks, so three blanks and four blanks are
    // both refused. An unknown colour is reported on the article's line, not on the Farben line.
    const std::vector<Case> cases = {
        {"Text | 1\n", "Zeile 1: 'Text' braucht 2 Felder"},
        {"\n# Kommentar\nArtikle | x\n", "Zeile 3: unbekannter Eintrag 'Artikle'"},
        {"Artikel | A | T | 1,234 | 10\n", "Zeile 1: Preis wie 6,85 erwartet: '1,234'"},
        {"Gerät | 1 | G\n   Extra | 1 | x\n", "Zeile 2: Einrückung passt nicht zur Zeile darüber"},
        {"Gerät | 1 | G\n    Extra | 1 | x\n", "Zeile 2: Einrückung passt nicht zur Zeile darüber"},
        {"Eigenschaft | sieben | x\n", "Zeile 1: Zahl erwartet: 'sieben'"},
        {"Artikel | A{F} | T | 1 | 10\n  Farben | XX\n", "Zeile 1: unbekannte Farbe 'XX'"},
    };
    for (const Case& c : cases) {
        try {
            ReadDescription(c.text);
            // This is reached only if nothing was thrown. An exception other than DescriptionError
            // escapes the loop and fails the test.
            ADD_FAILURE() << c.text;
        } catch (const DescriptionError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(CatalogWriter, MadeUpEansCarryTheirCheckDigit)
{
    // Seven fixed digits are followed by five digits holding the number plus one, modulo 100000,
    // so 99999 gives 00000. The last digit is the EAN-13 check digit.
    EXPECT_EQ(MadeUpEan(0), "4099999000012");
    EXPECT_EQ(MadeUpEan(99), "4099999001002");
    EXPECT_EQ(MadeUpEan(99999), "4099999000005"); // five digits, counted round
}

TEST(CatalogWriter, ReferencesToMissingThingsAreRefused)
{
    // This base defines one colour and device 1. Each case then refers to something the
    // description does not define.
    const std::string base = "Farbe | RW | reinweiß | 0xF0F0F0\nGerät | 1 | G\n";
    const std::vector<std::string> cases = {
        base + "Variante | V\n  Teil | fehlt\nGeräteliste | L\n  Gerät | 1\n    Variante | beide | 0 | V\n"
               "Familie | 1 | F | F | wählbar\n  Programm | 11 | RW |\n    Geräte | L\n",
        base + "Familie | 1 | F | F | wählbar\n  Programm | 11 | RW |\n    Geräte | fehlt\n",
        base + "Familie | 1 | F | F | wählbar\n  Programm | 11 | RW |\n    Rahmen | 99\n",
        base + "Gerätebaum\n  Gerät | 2\n",
    };
    // The throw may come from either call, since DescriptionError is a std::runtime_error too.
    for (const std::string& text : cases)
        EXPECT_THROW(WriteProductsDat(ReadDescription(text)), std::runtime_error) << text;
}

TEST(DemoCatalog, DescriptionReadsAndWrites)
{
    const auto text = platform::ReadWholeFile(std::filesystem::path(PLAVORA_SOURCE_DIR) / "demo/catalog/demo_catalog.txt");
    ASSERT_TRUE(text);
    const Description description = ReadDescription(*text);
    EXPECT_GT(description.Articles.size(), 150u);
    // Products data starts with a 16-byte signature.
    EXPECT_EQ(WriteProductsDat(description).substr(0, 16), "PLAVORAKATALOGV1");
}
