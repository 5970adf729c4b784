#pragma once

// The buttons of the price display dialog, by control id.
enum class PriceDisplayButton { PurchasePrice = 1133, SellingPrice = 1134, ListPrice = 1135, NoPrice = 1136 };

// The dialog's answer: the chosen price (0 none, 1 list, 2 purchase, 4 selling price) and its VAT choice.
struct PriceDisplayChoice {
    int Mode = 0;
    bool WithVat = false;
};

// The answer to a button. The three price buttons take over the VAT box; "ohne Preis" does not read it, so
// the VAT choice stays as the dialog was opened with.
PriceDisplayChoice ChoiceOfButton(PriceDisplayButton button, bool vatBoxChecked, bool withVatBefore);
