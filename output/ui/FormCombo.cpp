/*
 * Fills a combo box with the names from the loaded form list and maps the combo's current index
 * back to a list entry, so the combo rows must keep the order of forms.Entries.
 */
#include "output/ui/FormCombo.h"

#include "core/strings/MainStrings.h"
#include "platform/Messages.h"
#include "platform/QtText.h"

#include <QComboBox>

void LoadFormCombo(CTemplateList& forms, QComboBox& combo)
{
    forms.Load();
    combo.clear();
    for (const TemplateEntry& form : forms.Entries)
        combo.addItem(platform::FromAnsi(form.Name));
    if (forms.Entries.empty())
        platform::ShowMessage(LoadMainString(4000));
    else
        combo.setCurrentIndex(0);
}

const TemplateEntry* ChosenForm(const CTemplateList& forms, const QComboBox& combo)
{
    const int index = combo.currentIndex();
    // An index of -1 (an empty combo) or one beyond the entries gives null instead of reading out
    // of range.
    if (index < 0 || static_cast<std::size_t>(index) >= forms.Entries.size())
        return nullptr;
    return &forms.Entries[static_cast<std::size_t>(index)];
}
