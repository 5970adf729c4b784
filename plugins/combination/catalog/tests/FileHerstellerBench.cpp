// Opening a large generated catalogue, and lookups by article number and record offset.
#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include "plugins/combination/catalog/tests/TestCatalog.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

using namespace combination;

namespace {

// A catalogue of the given number of articles: ten programmes in two families, 400 devices with two
// variants each, an article tree with a list per hundred articles, and an extra text on every tenth article.
const std::string& CatalogBytes(int articles)
{
    // Catalogues are cached per article count and are built once for all benchmarks. An empty
    // entry means it has not been made yet.
    static std::map<int, std::string> made;
    std::string& bytes = made[articles];
    if (!bytes.empty())
        return bytes;
    std::string text = "Text | 1 | Orvex Kombinationsplaner\nText | 2 | Orvex\nRabattgruppen | 10 | 11 | 12\n";
    for (int c = 0; c < 10; ++c)
        text += "Farbe | C" + std::to_string(c) + " | Farbe " + std::to_string(c) + " | 0x808080\n";
    // Article a gets the number OX 100000+a, a price from 1,95 to 90,95, and a discount group from
    // 10 to 12, matching the groups declared above.
    for (int a = 0; a < articles; ++a) {
        text += "Artikel | OX " + std::to_string(100000 + a) + " | Einzelteil Nummer " + std::to_string(a) +
                " mit längerer Beschreibung | " + std::to_string(1 + a % 90) + ",95 | 1" + std::to_string(a % 3);
        text += a % 10 == 0 ? " | Zusatztext " + std::to_string(a) + "\n" : "\n";
    }
    for (int d = 0; d < 400; ++d) {
        text += "Gerät | " + std::to_string(100 + d) + " | Gerät " + std::to_string(d) + "\n  Extra | 1 | beleuchtet\n";
        // The parts wrap around the article count, so they name existing articles for any count of
        // at least one. For d = 3 and 2000 articles they are OX 100021 and OX 100040.
        text += "Variante | V" + std::to_string(d) + "\n  Teil | OX " + std::to_string(100000 + d * 7 % articles) +
                "\n  Teil | OX " + std::to_string(100000 + (d * 13 + 1) % articles) + "\n";
    }
    text += "Geräteliste | Alle\n";
    // Each device of the list gets the same variant twice: for both orientations with mask 0, and
    // vertically with mask 1.
    for (int d = 0; d < 400; ++d)
        text += "  Gerät | " + std::to_string(100 + d) + "\n    Variante | beide | 0 | V" + std::to_string(d) +
                "\n    Variante | senkrecht | 1 | V" + std::to_string(d) + "\n";
    for (int f = 0; f < 2; ++f) {
        text += "Familie | " + std::to_string(f + 1) + " | Serie " + std::to_string(f) + " | Serie " +
                std::to_string(f) + " | wählbar\n";
        // The programmes are 11 to 15 and 21 to 25, and each uses one of the ten colours.
        for (int p = 0; p < 5; ++p)
            text += "  Programm | " + std::to_string(f * 10 + p + 11) + " | C" + std::to_string(f * 5 + p) +
                    " | Zentralplatten\n    ohne Bild\n    Geräte | Alle\n";
    }
    text += "Artikelbaum\n";
    for (int a = 0; a < articles; a += 100)
        text += "  Liste | ab " + std::to_string(a) + " | OX " + std::to_string(1000 + a / 100) + "??\n";
    text += "Gerätebaum\n  Ordner | Geräte\n";
    for (int d = 0; d < 400; ++d)
        text += "    Gerät | " + std::to_string(100 + d) + "\n";
    bytes = testcatalog::ProductsDat(text);
    return bytes;
}

const std::string& DemoCatalogBytes()
{
    // A missing demo description yields the bytes of an empty description.
    static const std::string bytes = testcatalog::ProductsDat(testcatalog::DemoDescription().value_or(""));
    return bytes;
}

// Argument 0: the demo catalogue of the program folder; else a generated one of that many articles.
void OpenCatalog(benchmark::State& state)
{
    const int articles = static_cast<int>(state.range(0));
    const std::string& bytes = articles == 0 ? DemoCatalogBytes() : CatalogBytes(articles);
    const platform::StringTable strings = MakePlavoraStrings();
    // Each iteration builds a new catalogue, so construction is measured together with the open.
    for (auto _ : state) {
        CFileHersteller catalog(strings);
        benchmark::DoNotOptimize(catalog.OpenBytes(bytes));
    }
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(OpenCatalog)->Arg(0)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void FindArticleByNumber(benchmark::State& state)
{
    const int articles = static_cast<int>(state.range(0));
    const platform::StringTable strings = MakePlavoraStrings();
    CFileHersteller catalog(strings);
    catalog.OpenBytes(CatalogBytes(articles));
    int a = 0;
    for (auto _ : state) {
        // The query is in lower case with trailing spaces. Stepping by 7919 modulo the count
        // spreads the lookups over the articles.
        benchmark::DoNotOptimize(catalog.FindArticle("ox " + std::to_string(100000 + a) + "  "));
        a = (a + 7919) % articles;
    }
}
BENCHMARK(FindArticleByNumber)->Arg(2000)->Arg(20000)->Arg(200000);

void ArticleIndexByOffset(benchmark::State& state)
{
    const int articles = static_cast<int>(state.range(0));
    const platform::StringTable strings = MakePlavoraStrings();
    CFileHersteller catalog(strings);
    catalog.OpenBytes(CatalogBytes(articles));
    // The offset of the last article, so each lookup asks for the last index.
    const std::int32_t last = catalog.GetArticleOffset(articles - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog.GetArticleIndex(last));
}
BENCHMARK(ArticleIndexByOffset)->Arg(2000)->Arg(20000);

} // namespace
