#pragma once

#include "plugins/common/ui/PlugInDialog.h"

namespace combination {

// Dialog 9012 "Änderungen bestätigen": asks whether the changes that a catalogue or programme change made to
// combinations (status "Geändert", yellow) are taken over. "Ja" accepts, "Nein" and Escape cancel.
class CDlgAckChanges : public CPlugInDialog {
public:
    CDlgAckChanges(const CColorScheme& scheme, QWidget* parent);
};

} // namespace combination
