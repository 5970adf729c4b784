// Matching an external price list of 20,000 lines against a catalogue of 20,000 articles.

#include "plugins/combination/pricelist/ExternalPriceList.h"

#include <benchmark/benchmark.h>

namespace {

using namespace combination;

void ParseAndMatch(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CatalogArticlePrices articles;
    std::string text = "# Artikelnummer;Preis in Cent\r\n";
    for (int i = 0; i < count; ++i) {
        articles.push_back({"EB-" + std::to_string(1000000 + i * 7) + "-WS", static_cast<std::uint32_t>(i)});
        // The list in another order and case than the catalogue.
        const int j = count - 1 - i;
        text += "eb-" + std::to_string(1000000 + j * 7) + "-ws;" + std::to_string(2000 + j) + "\r\n";
    }
    for (auto _ : state) {
        CExternalPriceList list;
        list.Parse(text);
        ExternalPrices prices = MatchExternalPrices(list, articles);
        if (prices.Missing != 0)
            state.SkipWithError("articles missing");
        benchmark::DoNotOptimize(prices);
    }
}
BENCHMARK(ParseAndMatch)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
