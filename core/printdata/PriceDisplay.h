#pragma once

// Price flags are the price display mode: 1 list, 2 purchase, 4 selling price, plus 8 with VAT.
// With 0 or VAT alone no price is shown: price texts are empty and exported prices 0.
inline bool IsPriceShown(int priceFlags)
{
    return priceFlags != 0 && priceFlags != 8;
}
