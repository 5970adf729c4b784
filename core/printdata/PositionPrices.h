#pragma once

#include "core/position/PositionData.h"
#include "core/printdata/PriceGroupSum.h"

#include <string>
#include <vector>

class CDiscountSettings;

// The price part of one position's row: its texts, the values its export row shows, the row total that
// range sums read and what it adds to the project total.
struct PositionPrices {
    std::string AmountText;
    std::string UnitPriceText;
    std::string TotalText;
    double Quantity = 0.0;
    double UnitPrice = 0.0;
    double Total = 0.0;
    double RowTotal = 0.0;
    double AddedToTotal = 0.0;
};

// What pricing a position needs besides the position itself.
struct PricingContext {
    const CDiscountSettings& Discounts;
    int SellingLevel = 1;
    int PriceFlags = 0;
};

// Prices one position under the price flags. A position with amount and price takes its unit price from its
// parts (appending one price-group sum per part when sums are given) or from its own price; a sum row sums
// the row totals of its range or shows its own price. rowTotals holds the row total of every position
// before this one.
PositionPrices PricePosition(const PositionCommon& common, const UnitDataArray& parts, const PricingContext& pricing,
                             const std::vector<double>& rowTotals, std::vector<PriceGroupSum>* sums);

// The sum of rowTotals[rangeStart] to rowTotals[rangeEnd], both included; indexes outside the list count 0.
double RangeSum(const std::vector<double>& rowTotals, int rangeStart, int rangeEnd);
