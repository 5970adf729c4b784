#pragma once

#include "core/settings/ProgramSettings.h"

#include <array>
#include <string>

// One edit of the addresses dialog and the address field of the program settings it edits.
struct AddressField {
    int ControlId;
    std::string CProgramSettings::*Field;
};

// The company's six fields ("Firmendaten"), then the supplier's six ("Lieferant"), in the dialog's order.
const std::array<AddressField, 12>& AddressFields();

using AddressTexts = std::array<std::string, 12>;

// The fields' texts in the order of AddressFields().
AddressTexts LoadAddressTexts(const CProgramSettings& settings);
// Copies the texts into the settings and writes Base.ini: 1 when written, 0 when that failed (reported).
int StoreAddressTexts(const AddressTexts& texts, CProgramSettings& settings);
