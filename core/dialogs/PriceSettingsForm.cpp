/*
 * Holds the price dialog's editable state: VAT and factor texts formatted so they read back
 * exactly, and a sorted copy of the discount entries. SetFactor and SetConversion change only this
 * copy and the texts. Store is the only step that writes them back, parsing the texts and writing
 * the discount file.
 */
#include "core/dialogs/PriceSettingsForm.h"

#include "core/dialogs/ExactDecimalText.h"
#include "core/strings/MainStrings.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

namespace {

// Shown as the factor text while the conversion is off; Store then stores 1.0 without reading the
// text.
constexpr const char* kNoConversionText = "1.0";

// The dialog has refused every text that is no number before.
double TypedNumber(std::string_view text)
{
    return platform::ParseTypedNumber(text).value_or(0.0);
}

// The basis a selling price gets from its combo box item; 0 for no item.
int BasisOfItem(int basisItem)
{
    // Item 0 gives basis 2 and item 1 gives basis 1, the values BasisName shows as purchase price
    // and list price.
    switch (basisItem) {
    case kPurchaseBasisItem:
        return 2;
    case kListBasisItem:
        return 1;
    default:
        return 0;
    }
}

void SetFactorOf(DiscountEntry& entry, FactorColumn column, double factor, int basis)
{
    switch (column) {
    case FactorColumn::Purchase:
        // The purchase factor keeps its stored basis; only its value is set.
        entry.EK = factor;
        break;
    case FactorColumn::Selling1:
        entry.VK1 = factor;
        entry.VK1Basis = basis;
        break;
    case FactorColumn::Selling2:
        entry.VK2 = factor;
        entry.VK2Basis = basis;
        break;
    case FactorColumn::Selling3:
        entry.VK3 = factor;
        entry.VK3Basis = basis;
        break;
    }
}

} // namespace

PriceSettingsForm::PriceSettingsForm(const CDiscountSettings& settings)
    : TaxText(ExactDecimalText(settings.Tax, 2)), Currency(settings.Currency), m_entries(settings.Entries),
      m_conversion(settings.NotEUR == 1)
{
    FactorText = m_conversion ? ExactDecimalText(settings.EURfactor, 4) : kNoConversionText;
    SortDiscountEntries(m_entries);
}

bool PriceSettingsForm::SetFactor(FactorColumn column, const std::vector<std::size_t>& rows,
                                  std::string_view factorText, int basisItem)
{
    const double factor = TypedNumber(factorText);
    const int basis = BasisOfItem(basisItem);
    // The purchase column ignores the basis item, so only selling columns can fail here.
    if (column != FactorColumn::Purchase && basis == 0) {
        platform::ShowMessage(LoadMainString(4014));
        return false;
    }
    for (const std::size_t row : rows) {
        if (row < m_entries.size())
            SetFactorOf(m_entries[row], column, factor, basis);
    }
    return true;
}

void PriceSettingsForm::SetConversion(bool on)
{
    m_conversion = on;
    if (!on)
        FactorText = kNoConversionText;
}

int PriceSettingsForm::Store(CDiscountSettings& settings) const
{
    settings.Entries = m_entries;
    settings.Tax = TypedNumber(TaxText);
    settings.Currency = Currency;
    settings.EURfactor = m_conversion ? TypedNumber(FactorText) : 1.0;
    settings.NotEUR = m_conversion ? 1 : 0;
    return settings.WriteDiscounts();
}
