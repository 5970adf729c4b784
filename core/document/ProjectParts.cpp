/*
 * Gathers the single parts of every position into one list and scales each part's amount by its
 * position's amount. Equal parts are merged with AddSameUnits, then each merged part is priced for
 * the display mode and the project's selling level, and the price is stored in ListPrice. Returns
 * false as soon as a position's data cannot be read, leaving parts only partly filled.
 */
#include "core/document/ProjectParts.h"

#include "core/position/PositionData.h"
#include "core/prices/PriceCalculation.h"
#include "core/printdata/AddSameUnits.h"
#include "core/project/ProjectData.h"

bool CollectProjectParts(const CProjectData& project, const CDiscountSettings& discounts, int priceDisplayMode,
                         UnitDataArray& parts)
{
    parts.clear();
    for (const PositionEntry& entry : project.GetPositions()) {
        PositionCommon common;
        UnitDataArray positionParts;
        if (!CPositionData::ReadPositionBlob(entry.Data, nullptr, &common, nullptr, &positionParts))
            return false;
        for (UnitData& part : positionParts) {
            // For example, a part of amount 2 in a position of amount 3 counts as 6.
            part.Amount *= common.Amount;
            parts.push_back(std::move(part));
        }
    }
    // Merging comes before pricing, so each price is computed once, for the merged part.
    AddSameUnits(parts, false);
    for (UnitData& part : parts) {
        double price = 0.0;
        CalcUnitPrice(discounts, project.SellingLevel, part, priceDisplayMode, price);
        part.ListPrice = price;
    }
    return true;
}
