/*
 * Prices one position of a printed form. An amount row takes its unit price from the parts list
 * through CalcUnitsTotal, or from its stored price with VAT added, and rounds it to cents. A sum
 * row totals a range of row totals or takes its stored price. An error status leaves every price
 * 0. PriceCellsOf and FormatPriceCell then turn the numbers into display cells and text. Of the
 * results, RowTotal is what later range sums add up and AddedToTotal is what the project total
 * adds.
 */
#include "core/printdata/PositionPrices.h"

#include "core/position/PositionCodes.h"
#include "core/prices/DiscountSettings.h"
#include "core/prices/PriceCalculation.h"
#include "core/printdata/PriceDisplay.h"
#include "core/strings/MainStrings.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int ErrorTextId = 4026; // "Fehler"

bool IsError(const PositionCommon& common)
{
    return (common.Status & PositionStatus::Error) != 0;
}

double UnitPriceOf(const PositionCommon& common, const UnitDataArray& parts, const PricingContext& pricing,
                   std::vector<PriceGroupSum>* sums)
{
    double price = 0.0;
    // A parts list passes the position amount as the final factor, so its group sums cover the
    // whole quantity. The function's return value is not checked.
    if (common.Flags & PositionFlags::PartsList) {
        CalcUnitsTotal(pricing.Discounts, pricing.SellingLevel, parts, pricing.PriceFlags, price, sums, common.Amount);
    } else {
        price = common.Price;
        if (pricing.PriceFlags & PriceFlags::WithVat)
            price *= pricing.Discounts.Tax * 0.01 + 1.0;
    }
    // Always 2 decimals here, whatever PriceDecimals is used for display.
    return RoundValue(price, 2);
}

PositionPrices PriceAmountRow(const PositionCommon& common, const UnitDataArray& parts, const PricingContext& pricing,
                              std::vector<PriceGroupSum>* sums)
{
    PositionPrices prices;
    // The quantity is set even for an error position.
    prices.Quantity = common.Amount;
    if (IsError(common))
        return prices;

    const double unitPrice = UnitPriceOf(common, parts, pricing, sums);
    // The total is taken from the rounded unit price: 2.79 × 2.5 = 6.975 gives 6.98.
    const double rowTotal = RoundValue(unitPrice * common.Amount, 2);
    // When prices are hidden, UnitPrice and Total stay 0 but the totals below still count the row.
    if (IsPriceShown(pricing.PriceFlags)) {
        prices.UnitPrice = unitPrice;
        prices.Total = rowTotal;
    }
    // A range sum covering this position counts it even when the project total does not.
    prices.RowTotal = rowTotal;
    prices.AddedToTotal = (common.Flags & PositionFlags::NotInTotal) ? 0.0 : rowTotal;
    return prices;
}

PositionPrices PriceSumRow(const PositionCommon& common, const PricingContext& pricing,
                           std::span<const double> rowTotals)
{
    PositionPrices prices;
    if (IsError(common))
        return prices;

    // Under RangeSum the AmountDecimals field holds the end of the range.
    const double sum = (common.Flags & PositionFlags::RangeSum)
                           ? RangeSum(rowTotals, common.RangeStart, common.AmountDecimals)
                           : common.Price;
    if (IsPriceShown(pricing.PriceFlags))
        prices.Total = sum;
    // A sum kept out of the total (a title sum) has no row total either, so no enclosing sum counts it twice.
    if (!(common.Flags & PositionFlags::NotInTotal)) {
        prices.RowTotal = sum;
        prices.AddedToTotal = sum;
    }
    return prices;
}

PriceCell NumberCell(double value, int decimals, bool bracketed = false)
{
    return {PriceCell::Kind::Number, value, decimals, bracketed};
}

constexpr PriceCell ErrorCell{PriceCell::Kind::Error};

} // namespace

PositionPrices PricePosition(const PositionCommon& common, const UnitDataArray& parts, const PricingContext& pricing,
                             std::span<const double> rowTotals, std::vector<PriceGroupSum>* sums)
{
    // A position with both flags is priced as an amount row; one with neither gets all-zero
    // prices.
    if (common.Flags & PositionFlags::AmountAndPrice)
        return PriceAmountRow(common, parts, pricing, sums);
    if (common.Flags & PositionFlags::SumRow)
        return PriceSumRow(common, pricing, rowTotals);
    return {};
}

double RangeSum(std::span<const double> rowTotals, int rangeStart, int rangeEnd)
{
    // The range is inclusive and clamped to the span: with 5 totals, 3 to 10 adds indices 3 and 4.
    // An empty span or a start past the end gives 0. The 64-bit type lets size - 1 become -1 for
    // an empty span instead of wrapping.
    const std::int64_t first = std::max(rangeStart, 0);
    const std::int64_t last = std::min<std::int64_t>(rangeEnd, static_cast<std::int64_t>(rowTotals.size()) - 1);
    double sum = 0.0;
    for (std::int64_t i = first; i <= last; ++i)
        sum += rowTotals[static_cast<std::size_t>(i)];
    return sum;
}

PositionPriceCells PriceCellsOf(const PositionCommon& common, const PositionPrices& prices, int priceFlags)
{
    PositionPriceCells cells;
    const bool shown = IsPriceShown(priceFlags);
    // The amount cell is filled even for error positions; error cells appear whether or not prices
    // are shown.
    if (common.Flags & PositionFlags::AmountAndPrice) {
        cells.Amount = NumberCell(common.Amount, common.AmountDecimals);
        if (IsError(common)) {
            cells.UnitPrice = cells.Total = ErrorCell;
        } else if (shown) {
            cells.UnitPrice = NumberCell(prices.UnitPrice, common.PriceDecimals);
            // Totals kept out of the project total are shown in parentheses.
            cells.Total = NumberCell(prices.Total, common.PriceDecimals,
                                     (common.Flags & PositionFlags::NotInTotal) != 0);
        }
    } else if (common.Flags & PositionFlags::SumRow) {
        if (IsError(common))
            cells.Total = ErrorCell;
        else if (shown)
            cells.Total = NumberCell(prices.Total, common.PriceDecimals);
    }
    return cells;
}

std::string FormatPriceCell(const PriceCell& cell)
{
    switch (cell.Shown) {
    case PriceCell::Kind::Error:
        return LoadMainString(ErrorTextId);
    case PriceCell::Kind::Number: {
        std::string text = platform::FormatFixed(cell.Value, cell.Decimals);
        return cell.Bracketed ? "(" + text + ")" : text;
    }
    case PriceCell::Kind::Empty:
        break;
    }
    // Reached for empty cells and for any value outside the listed kinds.
    return {};
}
