/*
 * Steps the simple price switch and turns a dialog answer into a mode. NextSimpleMode tests the
 * purchase bit first, then selling, then list, so a mode with none of them moves to purchase. For
 * example, 10 (purchase with VAT) becomes 12, 9 (list with VAT) becomes 0, and 8 becomes 10.
 */
#include "core/document/PriceDisplayMode.h"

#include "core/prices/PriceCalculation.h"

namespace PriceDisplayMode {

int NextSimpleMode(int mode)
{
    int next = PriceFlags::PurchasePrice;
    if (mode & PriceFlags::PurchasePrice)
        next = PriceFlags::SellingPrice;
    else if (mode & PriceFlags::SellingPrice)
        next = PriceFlags::ListPrice;
    else if (mode & PriceFlags::ListPrice)
        next = 0;
    if (next != 0 && (mode & PriceFlags::WithVat))
        next += PriceFlags::WithVat;
    return next;
}

int FromDialog(int price, bool withVat)
{
    // Price 0 gives 0 even when the VAT box is ticked.
    if (price == 0)
        return 0;
    return withVat ? price + PriceFlags::WithVat : price;
}

} // namespace PriceDisplayMode
