/*
 * Fills the format and orientation combo boxes from the string table, and maps orientation values
 * to combo indexes and back.
 */
#include "plugins/combination/pages/FormatCombos.h"

#include "core/strings/FormatText.h"
#include "platform/Resources.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/pages/ControlViews.h"
#include "plugins/combination/strings/PlavoraStrings.h"

namespace combination {

namespace {

constexpr int kVerticalIndex = 0;
constexpr int kHorizontalIndex = 1;

} // namespace

void FillFormatCombo(IComboView& format, const platform::StringTable& strings)
{
    format.Clear();
    format.AddItem(strings.Get(PlavoraString::OneGang));
    // Item i is formatted with i+1 gangs, so the combo index plus one gives the number of gangs.
    for (int gangs = 2; gangs <= CKombination::MaxGangs; ++gangs)
        format.AddItem(FormatText(strings.Get(PlavoraString::Gangs), gangs));
}

void FillAusrichtungCombo(IComboView& orientation, const platform::StringTable& strings)
{
    orientation.Clear();
    orientation.AddItem(strings.Get(PlavoraString::Vertical));
    orientation.AddItem(strings.Get(PlavoraString::Horizontal));
}

int AusrichtungIndex(std::int32_t orientation)
{
    // Any value other than Vertical, including an unknown one, maps to index 1.
    return orientation == Vertical ? kVerticalIndex : kHorizontalIndex;
}

std::int32_t OrientationAtIndex(int index)
{
    // Any index other than 1, including -1 for no selection, maps to Vertical. The two mappings
    // are therefore inverses only for Vertical and Horizontal.
    return index == kHorizontalIndex ? Horizontal : Vertical;
}

} // namespace combination
