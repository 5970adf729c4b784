/*
 * Reads the external price list at a given path, looking up the file name ignoring case, and
 * matches it against the catalogue articles, with the message texts taken from the passed string
 * table. An empty path, a path with no file name part, or a file that cannot be read shows the
 * missing-list message and gives an empty vector. Otherwise the prices are parsed and matched, and
 * any lacking articles are reported in one message.
 */
#include "plugins/combination/pricelist/ReadExternalPrices.h"

#include "core/strings/FormatText.h"
#include "platform/Files.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/strings/PlavoraStrings.h"

namespace combination {

namespace {

std::optional<std::string> ReadPriceListText(const std::string& setting)
{
    if (setting.empty())
        return std::nullopt;
    const std::filesystem::path path = platform::PathFromAnsi(setting);
    if (!path.has_filename())
        return std::nullopt;
    return platform::ReadWholeFile(
        platform::FindFileNoCase(path.parent_path(), platform::AnsiFromPath(path.filename())));
}

} // namespace

std::vector<std::uint32_t> ReadExternalPrices(const std::string& path, const platform::StringTable& strings,
                                              const CatalogArticlePrices& articles)
{
    const std::optional<std::string> text = ReadPriceListText(path);
    if (!text) {
        PlavoraMessage(strings.Get(PlavoraString::PriceListMissing));
        return {};
    }
    CExternalPriceList list;
    list.Parse(*text);
    ExternalPrices prices = MatchExternalPrices(list, articles);
    if (prices.Missing > 0)
        PlavoraMessage(FormatText(strings.Get(PlavoraString::PricesMissing), prices.Missing));
    return std::move(prices.Cents);
}

} // namespace combination
