/*
 * Unit tests of price parsing, of the parsed list's lookup and of matching articles against the
 * list.
 */
#include "plugins/combination/pricelist/ExternalPriceList.h"

#include <gtest/gtest.h>

namespace {

using namespace combination;

// Leading blanks and a plus sign are skipped and reading stops at the first non-digit. An empty or
// non-numeric text reads as 0, while a negative value or one above 4294967295 is refused.
TEST(ExternalPriceList, PricesAreReadLikeAtoiButNeverWrapped)
{
    struct Case {
        const char* text;
        std::optional<std::uint32_t> cents;
    };
    const Case cases[] = {
        {"1250", 1250u},
        {"  +7x", 7u},
        {"\t12 34", 12u},
        {"", 0u},
        {"abc", 0u},
        {"-0", 0u},
        {"4294967295", 4294967295u},
        {"-1", std::nullopt},
        {" -250", std::nullopt},
        {"4294967296", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParsePriceCents(c.text), c.cents) << c.text;
}

TEST(ExternalPriceList, LinesGiveNumbersAndPrices)
{
    CExternalPriceList list;
    list.Parse("# Preisliste;1\r\n"
               "A-100;1250\r\n"
               "\r\n"
               "a-100;999\r\n"     // the first line of a number wins, whatever its case
               "  B-200;300\n"     // leading blanks belong to the number
               "C-300   ;400\r\n"  // trailing blanks do not
               "D-400;-5\r\n"      // refused: the later line counts
               "D-400;60\r\n"
               "E-500;4294967296\n"
               "F-600;12;13\n"
               "G-\xC4\xD6;7\n"
               "ohne Trenner 42\n"
               "H-700");
    struct Case {
        const char* number;
        std::optional<std::uint32_t> cents;
    };
    // Lookup ignores case and trailing blanks but keeps leading blanks, so B-200 is only found
    // with its blanks. Case is ignored for bytes above 127 too, and an empty number is found with
    // price 0.
    const Case cases[] = {
        {"A-100", 1250u}, {"a-100 ", 1250u}, {"B-200", std::nullopt}, {"  b-200", 300u},
        {"C-300", 400u},  {"D-400", 60u},    {"E-500", std::nullopt}, {"F-600", 12u},
        {"g-\xE4\xF6", 7u}, {"", 0u},        {"H-700", std::nullopt}, {"# Preisliste", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.Find(c.number), c.cents) << c.number;
    EXPECT_EQ(list.Size(), 7u);
}

TEST(ExternalPriceList, ArticlesTakeTheListPriceOrKeepTheirOwn)
{
    CExternalPriceList list;
    list.Parse("X1;100\nX3;0\n");
    // X2 appears twice and is counted twice as missing, each copy keeping its own price. x3 takes
    // the listed 0 although the list writes it in upper case.
    const CatalogArticlePrices articles{{"X1", 5}, {"X2", 6}, {"x3", 7}, {"X2", 8}};
    const ExternalPrices prices = MatchExternalPrices(list, articles);
    EXPECT_EQ(prices.Cents, (std::vector<std::uint32_t>{100, 6, 0, 8}));
    EXPECT_EQ(prices.Missing, 2);
}

} // namespace
