// The external price list as the plug-in reads it at loading: its text, then the match against the
// catalogue's articles.

#include "plugins/combination/pricelist/ExternalPriceList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace combination;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CExternalPriceList list;
    list.Parse(text);
    static const CatalogArticlePrices articles{
        {"", 1}, {"A-100", 2}, {"a-100", 3}, {"EB 2201 WS", 4}, {"\xC4\xD6\xDC-1", 5}, {"0", 6}};
    const ExternalPrices prices = MatchExternalPrices(list, articles);
    if (prices.Cents.size() != articles.size() || prices.Missing < 0 ||
        static_cast<std::size_t>(prices.Missing) > articles.size())
        std::abort();
    // Every line's own number finds a price unless its price was refused.
    const std::size_t end = text.find('\n');
    const std::string_view first = text.substr(0, end);
    const std::size_t separator = first.find(';');
    if (separator != std::string_view::npos && !first.empty() && first.front() != '#' &&
        ParsePriceCents(first.substr(separator + 1)) && !list.Find(first.substr(0, separator)))
        std::abort();
    return 0;
}
