#pragma once

#include "core/dialogs/DiscountTable.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Which factor a "Setze" button sets in the selected rows.
enum class FactorColumn { Purchase, Selling1, Selling2, Selling3 };

// The items of a selling price's basis combo box.
enum BasisItem { kPurchaseBasisItem = 0, kListBasisItem = 1 };

// What the price dialog edits: a working copy of the discount table in display order, so that cancelling
// discards every change, and the VAT, currency and conversion as the edits show them. Numbers are read as
// typed, with "," or "." as the decimal point; the dialog refuses a text that is no number before it comes
// here (such a text would give 0).
class PriceSettingsForm {
public:
    explicit PriceSettingsForm(const CDiscountSettings& settings);

    const std::vector<DiscountEntry>& Entries() const { return m_entries; }

    // Sets the factor typed into factorText in every listed row; a selling price also takes the basis of its
    // combo box item. Without a basis item message 4014 is shown and nothing changes: false. Rows past the end
    // are ignored.
    bool SetFactor(FactorColumn column, const std::vector<std::size_t>& rows, std::string_view factorText,
                   int basisItem);

    // Conversion off resets the factor's text to "1.0".
    void SetConversion(bool on);
    bool Conversion() const { return m_conversion; }

    // The working copy replaces the table, the edits' texts give VAT, currency and conversion, and
    // Discounts.ini is written. 1 when written; 0 when it could not be (reported).
    int Store(CDiscountSettings& settings) const;

    std::string TaxText;
    std::string Currency;
    std::string FactorText; // the conversion factor, only read while the conversion is on

private:
    std::vector<DiscountEntry> m_entries;
    bool m_conversion = false;
};
