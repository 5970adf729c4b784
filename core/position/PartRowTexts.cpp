/*
 * Turns each part, in order, into five display texts: amount with the part's decimals, article
 * number, description, producer and discount group joined by a space, and list price unless
 * hidden.
 */
#include "core/position/PartRowTexts.h"

#include "core/strings/FormatText.h"
#include "platform/Numbers.h"

std::vector<PartsListRow> MakePartsListRows(const UnitDataArray& parts, bool hidePrices)
{
    std::vector<PartsListRow> rows;
    rows.reserve(parts.size());
    for (const UnitData& part : parts) {
        rows.push_back({platform::FormatFixed(part.Amount, part.AmountDecimals), part.ArticleNr, part.Description,
                        part.Producer + ' ' + part.DiscountGroup,
                        hidePrices ? std::string() : FormatPrice(part.ListPrice)});
    }
    return rows;
}
