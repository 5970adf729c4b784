#pragma once

#include "core/prices/DiscountSettings.h"

#include <string>
#include <utility>

// A discount group with the usual selling factors 1.3, 1.4 and 1.5 on the purchase price.
inline DiscountEntry TestDiscountEntry(std::string producer, std::string group, double ek)
{
    DiscountEntry entry;
    entry.Producer = std::move(producer);
    entry.DiscountGroup = std::move(group);
    entry.EKBasis = 1;
    entry.EK = ek;
    entry.VK1 = 1.3;
    entry.VK1Basis = 2;
    entry.VK2 = 1.4;
    entry.VK2Basis = 2;
    entry.VK3 = 1.5;
    entry.VK3Basis = 2;
    return entry;
}

// The settings that the price tests start from: 19 % VAT in EUR and three groups, one of them group "0".
inline void FillTestDiscounts(CDiscountSettings& settings, int notEur, double eurFactor)
{
    settings.Tax = 19.0;
    settings.Currency = "EUR";
    settings.NotEUR = notEur;
    settings.EURfactor = eurFactor;
    settings.Entries = {TestDiscountEntry("Jurn", "2", 0.5), TestDiscountEntry("Havek", "1", 0.6),
                        TestDiscountEntry("Falbor", "0", 1.0)};
}
