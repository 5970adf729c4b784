#pragma once

#include "output/forms/TemplateList.h"

class QComboBox;

// Loads the form list and offers its names in the combo box, the first chosen; without forms says so
// (message 4000), as every dialog that works through a form does when it opens.
void LoadFormCombo(CTemplateList& forms, QComboBox& combo);

// The form chosen in the combo box; null when none is.
const TemplateEntry* ChosenForm(const CTemplateList& forms, const QComboBox& combo);
