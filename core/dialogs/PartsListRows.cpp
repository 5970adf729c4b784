#include "core/dialogs/PartsListRows.h"

#include "core/strings/FormatText.h"
#include "platform/Numbers.h"

const std::vector<ListColumn>& PartsListColumns()
{
    static const std::vector<ListColumn> columns{
        {4015, "", true}, {4016}, {4017}, {4009}, {4018, "", true}};
    return columns;
}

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
