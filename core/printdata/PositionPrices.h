#pragma once

#include "core/position/PositionData.h"
#include "core/prices/PriceGroupSum.h"

#include <span>
#include <string>
#include <vector>

class CDiscountSettings;

// The price part of one position's row as numbers: the values its export row shows, the row total that
// range sums read and what it adds to the project total.
struct PositionPrices {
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
                             std::span<const double> rowTotals, std::vector<PriceGroupSum>* sums);

// The sum of rowTotals[rangeStart] to rowTotals[rangeEnd], both included; indexes outside the list count 0.
double RangeSum(std::span<const double> rowTotals, int rangeStart, int rangeEnd);

// One amount or price text before it is written: empty, "Fehler", or a number with its decimals, in brackets
// when the position stays out of the project total. Lists compare cells to find their widest texts.
struct PriceCell {
    enum class Kind { Empty, Error, Number };
    Kind Shown = Kind::Empty;
    double Value = 0.0;
    int Decimals = 0;
    bool Bracketed = false;
};

// The amount, unit price and total cells of a position's row.
struct PositionPriceCells {
    PriceCell Amount;
    PriceCell UnitPrice;
    PriceCell Total;
};

PositionPriceCells PriceCellsOf(const PositionCommon& common, const PositionPrices& prices, int priceFlags);
std::string FormatPriceCell(const PriceCell& cell);
