#include "plugins/combination/settingspage/PriceListExport.h"

#include "platform/Files.h"
#include "plugins/combination/catalog/FileHersteller.h"

namespace combination {

std::string InternalPriceListText(const std::vector<std::pair<std::string, std::uint32_t>>& articles)
{
    std::string text = "#UnitNr;ListPrice100\r\n";
    for (const auto& [number, cents] : articles) {
        // The cents are written as a signed number, the form in which the external price list reads them.
        text += number + ";" + std::to_string(static_cast<std::int32_t>(cents)) + "\r\n";
    }
    return text;
}

bool ExportInternalPriceList(const CFileHersteller& catalog, const std::filesystem::path& file)
{
    return platform::WriteFileAtomic(file, InternalPriceListText(catalog.GetArticlePrices()));
}

} // namespace combination
