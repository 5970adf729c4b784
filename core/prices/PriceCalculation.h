#pragma once

#include "core/position/UnitData.h"
#include "core/prices/PriceGroupSum.h"

#include <vector>

class CDiscountSettings;

// Price flags, the bits of a price display mode.
namespace PriceFlags {
constexpr int ListPrice = 1;
constexpr int PurchasePrice = 2;
constexpr int SellingPrice = 4; // of the project's selling-price level
constexpr int WithVat = 8;
} // namespace PriceFlags

// x rounded half away from zero to n decimals, with one extra digit deciding: 1.005 (held as 1.00499...)
// gives 1.00, 2.345 gives 2.35, -2.345 gives -2.35. Every money value is rounded with n = 2.
double RoundValue(double x, int n);

// The price of one part under the price flags, from its list price and the factors of its (discount group,
// manufacturer) pair; price is the input for flags without a base price and the rounded result. net and gross,
// when given, receive the rounded price before VAT and with VAT. A pair without an entry is priced with the
// factors that a new discount group gets (DefaultEntry). Returns 1.
int CalcUnitPrice(const CDiscountSettings& discounts, int sellingLevel, const UnitData& unit, int flags,
                  double& price, double* net = nullptr, double* gross = nullptr);

// The price of a position's parts: the sum of each part's price times its amount, rounded once at the end.
// When sums is given, one PriceGroupSum per part is appended, its net and gross sums multiplied by the
// amount factor. Returns 0.
int CalcUnitsTotal(const CDiscountSettings& discounts, int sellingLevel, const UnitDataArray& units, int flags,
                   double& total, std::vector<PriceGroupSum>* sums, double amountFactor);
