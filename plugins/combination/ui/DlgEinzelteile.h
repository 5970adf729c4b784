#pragma once

#include "core/position/UnitData.h"
#include "plugins/common/ui/PlugInDialog.h"

namespace combination {

struct PageContext;

// Dialog 9015 "Einzelteile": the single parts of the current combination for one piece, with their pictures.
class CDlgEinzelteile : public CPlugInDialog {
public:
    CDlgEinzelteile(const PageContext& context, const CColorScheme& scheme, const UnitDataArray& parts,
                    QWidget* parent);
};

} // namespace combination
