#include "plugins/combination/singlepart/PartRows.h"

#include "plugins/combination/functions/ExeFunctions.h"

#include "platform/Numbers.h"

namespace combination {

std::vector<PartRow> BuildPartRows(const UnitDataArray& parts, int priceMode)
{
    std::vector<PartRow> rows;
    rows.reserve(parts.size());
    for (const UnitData& part : parts) {
        std::string price;
        if (priceMode != 0)
            FormatPrice(part.ListPrice, price);
        rows.push_back({platform::FormatFixed(part.Amount, 0), part.ArticleNr, part.Description,
                        part.Producer + " " + part.DiscountGroup, price});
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
