#pragma once

#include "plugins/combination/bulk/BulkChange.h"
#include "plugins/combination/pages/ProgFarbeRahmen.h"
#include "plugins/combination/ui/BulkChangeDialog.h"
#include "plugins/combination/ui/ComboView.h"

namespace combination {

class CPictureStatic;
struct PageContext;

// Dialog 9011 "Programm und Farbe ändern": moves the combinations and complete devices of the marked or of
// all positions to another programme, colour and frame. "Ausführen" stays disabled until a programme and
// colour are chosen.
class CDlgChangeProgrammFarbe : public CBulkChangeDialog {
public:
    CDlgChangeProgrammFarbe(const PageContext& context, const CColorScheme& scheme, QWidget* parent);

protected:
    void Execute() override;

private:
    // After each change of a selection by the user.
    void Changed(void (CProgFarbeRahmen::*handler)());

    CBulkChange m_bulk;
    CColorComboBox* m_programm;
    CColorComboBox* m_farbe;
    CColorComboBox* m_rahmen;
    CPictureStatic* m_picture;
    CComboView m_programmView;
    CComboView m_farbeView;
    CComboView m_rahmenView;
    CProgFarbeRahmen m_selector;
};

} // namespace combination
