/*
 * Converts price modes (bit flags) to and from the form dialog's price buttons with the VAT box,
 * and to and from the entries of the selection price list. The two tables are parallel: entry i
 * has mode kSelectionModes[i] and name kSelectionStrings[i], and the last entry stands for no
 * price.
 */
#include "output/forms/FormPriceChoice.h"

#include "core/prices/PriceCalculation.h"

namespace {

constexpr int kSelectionModes[FormSelectionPriceCount] = {PriceFlags::ListPrice, PriceFlags::PurchasePrice,
                                                          PriceFlags::SellingPrice, 0};
constexpr int kSelectionStrings[FormSelectionPriceCount] = {4012, 4010, 4011, 4060};

} // namespace

FormPriceSetting FormPriceSettingOf(int priceMode)
{
    FormPriceSetting setting;
    // When several price bits are set, Purchase wins over Selling and Selling over List;
    // FormSelectionPriceOf checks List first instead, so List|Purchase gives the Purchase button
    // but the list-price entry.
    if (priceMode & PriceFlags::PurchasePrice)
        setting.Button = FormPriceButton::Purchase;
    else if (priceMode & PriceFlags::SellingPrice)
        setting.Button = FormPriceButton::Selling;
    else if (priceMode & PriceFlags::ListPrice)
        setting.Button = FormPriceButton::List;
    else
        setting.Button = FormPriceButton::None;
    setting.WithVat = (priceMode & PriceFlags::WithVat) != 0;
    return setting;
}

int PriceModeOf(const FormPriceSetting& setting)
{
    int mode = 0;
    switch (setting.Button) {
    case FormPriceButton::Purchase:
        mode = PriceFlags::PurchasePrice;
        break;
    case FormPriceButton::Selling:
        mode = PriceFlags::SellingPrice;
        break;
    case FormPriceButton::List:
        mode = PriceFlags::ListPrice;
        break;
    case FormPriceButton::None:
        break;
    }
    // The VAT bit is added even with no price button, so None with VAT gives WithVat alone.
    return setting.WithVat ? mode | PriceFlags::WithVat : mode;
}

int FormSelectionPriceStringId(int entry)
{
    // Entries outside the list give 0 instead of a string id.
    return entry >= 0 && entry < FormSelectionPriceCount ? kSelectionStrings[entry] : 0;
}

int FormSelectionPriceOf(int priceMode)
{
    if (priceMode & PriceFlags::ListPrice)
        return SelectListPrice;
    if (priceMode & PriceFlags::PurchasePrice)
        return SelectPurchasePrice;
    if (priceMode & PriceFlags::SellingPrice)
        return SelectSellingPrice;
    return SelectNoPrice;
}

int PriceModeOfSelection(int entry, bool withVat)
{
    if (entry < 0 || entry >= FormSelectionPriceCount)
        return 0;
    const int mode = kSelectionModes[entry];
    // The no-price entry never gets the VAT bit, and an out-of-range entry gives 0.
    return withVat && entry != SelectNoPrice ? mode | PriceFlags::WithVat : mode;
}
