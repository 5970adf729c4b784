#include "plugins/combination/singlepart/PartRows.h"

#include "core/strings/FormatText.h"
#include "platform/Numbers.h"

namespace combination {

std::vector<EinzelteileRow> BuildEinzelteileRows(const UnitDataArray& parts, int priceMode)
{
    std::vector<EinzelteileRow> rows;
    rows.reserve(parts.size());
    for (const UnitData& part : parts) {
        rows.push_back({platform::FormatFixed(part.Amount, 0), part.ArticleNr, part.Description,
                        part.Producer + " " + part.DiscountGroup,
                        priceMode != 0 ? FormatPrice(part.ListPrice) : std::string()});
    }
    return rows;
}

std::vector<std::string> PartPictureKeys(const UnitDataArray& parts)
{
    std::vector<std::string> keys;
    keys.reserve(parts.size());
    for (const UnitData& part : parts)
        keys.push_back(part.ArticleNr);
    return keys;
}

} // namespace combination
