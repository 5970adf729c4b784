/*
 * Maps a clicked price display button to its price mode and VAT flag.
 */
#include "core/dialogs/PriceDisplayChoice.h"

#include "core/prices/PriceCalculation.h"

PriceDisplayChoice ChoiceOfButton(PriceDisplayButton button, bool vatBoxChecked, bool withVatBefore)
{
    switch (button) {
    case PriceDisplayButton::PurchasePrice:
        return {PriceFlags::PurchasePrice, vatBoxChecked};
    case PriceDisplayButton::SellingPrice:
        return {PriceFlags::SellingPrice, vatBoxChecked};
    case PriceDisplayButton::ListPrice:
        return {PriceFlags::ListPrice, vatBoxChecked};
    case PriceDisplayButton::NoPrice:
        break;
    }
    // NoPrice, and any value outside the enum, falls through to mode 0 with the VAT choice
    // unchanged.
    return {0, withVatBefore};
}
