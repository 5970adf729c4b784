#pragma once

// The price a form prints, as the form dialogs show it.

// The radio buttons of the form editor (dialog 166), by control id.
enum class FormPriceButton { Purchase = 1117, Selling = 1118, List = 1119, None = 1120 };

struct FormPriceSetting {
    FormPriceButton Button = FormPriceButton::List;
    bool WithVat = false;
};

// The button for a price mode: purchase before selling before list price; "inkl. MwSt." from the VAT flag.
FormPriceSetting FormPriceSettingOf(int priceMode);
// The price mode of the editor's choice; the VAT flag is kept also with "ohne Preise".
int PriceModeOf(const FormPriceSetting& setting);

// The entries of the form selection's price list (dialog 150), in list order.
enum FormSelectionPrice { SelectListPrice = 0, SelectPurchasePrice = 1, SelectSellingPrice = 2, SelectNoPrice = 3 };
inline constexpr int FormSelectionPriceCount = 4;
// The main strings that name them: "Listenpreis", "Einkaufspreis", "Verkaufspreis", "ohne Preis".
int FormSelectionPriceStringId(int entry);

// The entry for a price mode: list before purchase before selling price.
int FormSelectionPriceOf(int priceMode);
// The price mode of the selection; "ohne Preis" never carries the VAT flag.
int PriceModeOfSelection(int entry, bool withVat);
