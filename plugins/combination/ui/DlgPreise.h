#pragma once

#include "plugins/common/ui/PlugInDialog.h"

namespace combination {

class CKombination;
struct PageContext;

// Dialog 9014 "Preis für einige Schalterprogramme und Farben": the price of a copy of the current
// combination in every programme pair of the catalogue, for one piece.
class CDlgPreise : public CPlugInDialog {
public:
    CDlgPreise(const PageContext& context, const CColorScheme& scheme, CKombination& copy, QWidget* parent);
};

} // namespace combination
