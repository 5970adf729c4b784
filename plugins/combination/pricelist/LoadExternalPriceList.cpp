/*
 * Reads the external price list that the settings name and matches it against the catalogue
 * articles. A cleared flag returns an empty vector without reading or showing anything. An empty
 * path or a file that cannot be read shows the missing-list message once and also returns empty.
 * Otherwise the text is parsed and matched, and one message reports how many articles the list
 * lacks.
 */
#include "plugins/combination/pricelist/LoadExternalPriceList.h"

#include "core/strings/FormatText.h"
#include "platform/Files.h"
#include "plugins/combination/settings/UserSettings.h"
#include "plugins/combination/strings/PlavoraMessages.h"
#include "plugins/combination/strings/PlavoraStrings.h"

namespace {

// The file that the setting names, found ignoring case when the exact name is missing.
std::filesystem::path PriceListPath(const std::string& setting)
{
    const std::filesystem::path path = platform::PathFromAnsi(setting);
    if (!path.has_filename())
        return path;
    return platform::FindFileNoCase(path.parent_path(), platform::AnsiFromPath(path.filename()));
}

} // namespace

std::vector<std::uint32_t> LoadExternalPriceList(const CUserSettings& settings,
                                                 const std::vector<CatalogArticlePrice>& articles)
{
    if (settings.UseExternalPriceList == 0)
        return {};
    // An empty setting is never turned into a path, so it counts as an unreadable list.
    const std::optional<std::string> text =
        settings.ExternalPriceFile.empty() ? std::nullopt : platform::ReadWholeFile(PriceListPath(settings.ExternalPriceFile));
    if (!text) {
        PlavoraMessage(PlavoraStrings().Get(PlavoraString::PriceListMissing));
        return {};
    }
    CExternalPriceList list;
    list.Parse(*text);
    ExternalPrices prices = MatchExternalPrices(list, articles);
    if (prices.Missing > 0)
        PlavoraMessage(FormatText(PlavoraStrings().Get(PlavoraString::PricesMissing), prices.Missing));
    return std::move(prices.Cents);
}
