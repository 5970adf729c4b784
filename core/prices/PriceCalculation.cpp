#include "core/prices/PriceCalculation.h"

#include "core/prices/DiscountSettings.h"
#include "core/strings/ErrorMessage.h"

#include <cmath>
#include <filesystem>
#include <iterator>

namespace {

constexpr int kListBasis = 1;
constexpr int kPurchaseBasis = 2;

struct SellingFactor {
    double factor;
    bool onPurchasePrice;
};

// The factor and basis of a selling-price level; false for an unknown level or basis. Level 1 takes the
// purchase price for any basis with bit 2 set (3 too), levels 2 and 3 only for exactly 2.
bool FindSellingFactor(const DiscountEntry& entry, int level, SellingFactor& selling)
{
    double factor = 0.0;
    int basis = 0;
    switch (level) {
    case 1:
        selling = {entry.VK1, (entry.VK1Basis & kPurchaseBasis) != 0};
        return selling.onPurchasePrice || entry.VK1Basis == kListBasis;
    case 2:
        factor = entry.VK2;
        basis = entry.VK2Basis;
        break;
    case 3:
        factor = entry.VK3;
        basis = entry.VK3Basis;
        break;
    default:
        return false;
    }
    selling = {factor, basis == kPurchaseBasis};
    return basis == kPurchaseBasis || basis == kListBasis;
}

double VatFactor(const CDiscountSettings& discounts)
{
    return discounts.Tax * 0.01 + 1.0;
}

// 10 to the exponent. Every price is rounded, so the powers that a double holds exactly come from a table:
// they are the very values pow gives for them, without its cost.
double PowerOfTen(int exponent)
{
    static constexpr double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (exponent >= 0 && exponent < static_cast<int>(std::size(exact)))
        return exact[exponent];
    return std::pow(10.0, exponent);
}

} // namespace

double RoundValue(double x, int n)
{
    double y = x * PowerOfTen(n + 1);
    y += x >= 0 ? 5.0 : -5.0;
    y /= 10.0;
    return std::trunc(y) / PowerOfTen(n);
}

int CalcUnitPrice(const CDiscountSettings& discounts, int sellingLevel, const UnitData& unit, int flags,
                  double& price, double* net, double* gross)
{
    DiscountEntry entry = discounts.DefaultEntry;
    discounts.FindDiscountEntry(unit.DiscountGroup, unit.Producer, entry);
    // Typed-in prices come under the discount group "0" and are never converted.
    const double currency = discounts.NotEUR == 1 && unit.DiscountGroup != "0" ? discounts.EURfactor : 1.0;
    const double list = unit.ListPrice;

    if (flags & PriceFlags::ListPrice) {
        price = currency * list;
    } else if (flags & PriceFlags::PurchasePrice) {
        price = (entry.EK * list) * currency;
    } else if (flags & PriceFlags::SellingPrice) {
        SellingFactor selling{};
        if (!FindSellingFactor(entry, sellingLevel, selling))
            ErrorMessage(std::filesystem::path(__FILE__).filename().string(), __LINE__);
        else if (selling.onPurchasePrice)
            price = ((selling.factor * list) * entry.EK) * currency;
        else
            price = (selling.factor * list) * currency;
    }

    if (net)
        *net = RoundValue(price, 2);
    if (gross)
        *gross = RoundValue(VatFactor(discounts) * price, 2);
    if (flags & PriceFlags::WithVat)
        price = VatFactor(discounts) * price;
    price = RoundValue(price, 2);
    return 1;
}

int CalcUnitsTotal(const CDiscountSettings& discounts, int sellingLevel, const UnitDataArray& units, int flags,
                   double& total, std::vector<PriceGroupSum>* sums, double amountFactor)
{
    total = 0.0;
    for (const UnitData& unit : units) {
        double price = 0.0;
        double net = 0.0;
        double gross = 0.0;
        CalcUnitPrice(discounts, sellingLevel, unit, flags, price, &net, &gross);
        total += price * unit.Amount;
        if (sums) {
            PriceGroupSum sum;
            sum.PriceGroup = unit.DiscountGroup;
            sum.Producer = unit.Producer;
            sum.NetSum = RoundValue((net * unit.Amount) * amountFactor, 2);
            sum.GrossSum = RoundValue((gross * unit.Amount) * amountFactor, 2);
            sums->push_back(std::move(sum));
        }
    }
    total = RoundValue(total, 2);
    return 0;
}
