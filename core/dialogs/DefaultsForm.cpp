/*
 * Converts the defaults settings to dialog items and back. Loading derives a price item and a VAT
 * flag from StandardPriceMode, and clamps the window size to a valid item. Storing checks both
 * item indexes against the text-id lists, rebuilds the price mode, and writes Base.ini.
 */
#include "core/dialogs/DefaultsForm.h"

#include "core/prices/PriceCalculation.h"
#include "core/settings/ProgramSettings.h"
#include "core/strings/ErrorMessage.h"

#include <array>

namespace {

// The price of each price item, in item order.
constexpr std::array<int, 4> kPriceOfItem{PriceFlags::PurchasePrice, PriceFlags::SellingPrice, PriceFlags::ListPrice,
                                          0};
// Used when the stored window size has no item; StoreDefaultsForm writes it back only if the
// dialog is saved.
constexpr int kNormalWindowItem = 1;

// The first set flag in the order purchase, selling, list wins: a mode with both purchase and
// selling bits gives item 0. No price bit gives item 3.
int PriceItemOf(int mode)
{
    if (mode & PriceFlags::PurchasePrice)
        return 0;
    if (mode & PriceFlags::SellingPrice)
        return 1;
    if (mode & PriceFlags::ListPrice)
        return 2;
    return 3;
}

// True only for a valid index into items, e.g. 0 to 6 for the seven window-size texts.
bool IsItemOf(int item, const std::vector<int>& items)
{
    return item >= 0 && static_cast<std::size_t>(item) < items.size();
}

} // namespace

const std::vector<int>& PriceItemTextIds()
{
    static const std::vector<int> ids{4010, 4011, 4012, 4060};
    return ids;
}

const std::vector<int>& WindowSizeItemTextIds()
{
    static const std::vector<int> ids{4061, 4062, 4063, 4064, 4065, 4066, 4067};
    return ids;
}

DefaultsForm LoadDefaultsForm(const CProgramSettings& settings)
{
    DefaultsForm form;
    form.PriceItem = PriceItemOf(settings.StandardPriceMode);
    form.WithVat = (settings.StandardPriceMode & PriceFlags::WithVat) != 0;
    form.SimplePriceModeSwitch = settings.SimplePriceModeSwitch != 0;
    // A stored size of -1 or 7 shows as item 1.
    form.WindowSizeItem =
        IsItemOf(settings.WindowSize, WindowSizeItemTextIds()) ? settings.WindowSize : kNormalWindowItem;
    return form;
}

int StoreDefaultsForm(const DefaultsForm& form, CProgramSettings& settings)
{
    // An out-of-range index reports an error and returns -1 before any setting is touched.
    if (!IsItemOf(form.PriceItem, PriceItemTextIds()) || !IsItemOf(form.WindowSizeItem, WindowSizeItemTextIds())) {
        ErrorMessage("DlgPropertyVorgaben", __LINE__);
        return -1;
    }
    // Item 3 maps to 0, so the mode then holds at most the VAT flag.
    settings.StandardPriceMode = kPriceOfItem[static_cast<std::size_t>(form.PriceItem)];
    if (form.WithVat)
        settings.StandardPriceMode += PriceFlags::WithVat;
    settings.SimplePriceModeSwitch = form.SimplePriceModeSwitch ? 1 : 0;
    settings.WindowSize = form.WindowSizeItem;
    // Returns the result of writing Base.ini, or -1 above when an index was invalid.
    return settings.WriteBaseIni();
}
