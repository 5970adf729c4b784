#include "plugins/combination/pages/FormatCombos.h"

#include "core/strings/FormatText.h"
#include "platform/Resources.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/pages/ControlViews.h"
#include "plugins/combination/strings/PlavoraStrings.h"

namespace combination {

void FillFormatCombo(IComboView& format, const platform::StringTable& strings)
{
    format.Clear();
    format.AddItem(strings.Get(PlavoraString::OneGang));
    for (int gangs = 2; gangs <= CKombination::MaxGangs; ++gangs)
        format.AddItem(FormatText(strings.Get(PlavoraString::Gangs), gangs));
}

void FillAusrichtungCombo(IComboView& orientation, const platform::StringTable& strings)
{
    orientation.Clear();
    orientation.AddItem(strings.Get(PlavoraString::Vertical));
    orientation.AddItem(strings.Get(PlavoraString::Horizontal));
}

} // namespace combination
