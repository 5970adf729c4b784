#pragma once

#include "plugins/common/ui/PlugInDialog.h"

namespace title {

// Dialog 11001 "Bitte auswählen": "Titel" ends it with 5, "Titelsumme" with 6; closing it cancels.
class CTitelAuswahlDlg : public CPlugInDialog {
public:
    CTitelAuswahlDlg(const CColorScheme& scheme, QWidget* parent);
};

} // namespace title
