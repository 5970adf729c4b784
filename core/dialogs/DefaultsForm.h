#pragma once

#include <vector>

class CProgramSettings;

// What the defaults dialog edits: the price display at start as an item of its combo box ("Einkaufspreis",
// "Verkaufspreis", "Listenpreis", "ohne Preis") with the VAT box, the simple price switch and the window size
// at start as an item of its combo box.
struct DefaultsForm {
    int PriceItem = 0;
    bool WithVat = false;
    bool SimplePriceModeSwitch = false;
    int WindowSizeItem = 0;
};

// String ids of the two combo boxes' items, in item order.
const std::vector<int>& PriceItemTextIds();
const std::vector<int>& WindowSizeItemTextIds();

// The settings as the dialog shows them. The first price bit of purchase, selling and list price chooses the
// price item. A stored window size that is no item shows "Normal", which is what the main window makes of
// it, so that the dialog can always be confirmed.
DefaultsForm LoadDefaultsForm(const CProgramSettings& settings);

// Puts the form into the settings and writes Base.ini: 1 when written, 0 when that failed (reported). An
// item outside its combo box is an internal error: -1, nothing changed or written.
int StoreDefaultsForm(const DefaultsForm& form, CProgramSettings& settings);
