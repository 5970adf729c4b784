#pragma once

#include "plugins/combination/bulk/BulkChange.h"
#include "plugins/combination/bulk/ChangeRules.h"
#include "plugins/combination/ui/BulkChangeDialog.h"

namespace combination {

struct PageContext;

// Dialog 9016 "Geräte ändern": changes devices of the combinations and complete devices of the marked or of
// all positions by the rules of an action and sub-action of changefunctions.txt in the plug-in's folder. The
// file is read when the dialog opens; without it the lists stay empty.
class CDlgChangeFunctions : public CBulkChangeDialog {
public:
    CDlgChangeFunctions(const PageContext& context, const CColorScheme& scheme, QWidget* parent);

protected:
    void Execute() override;

private:
    // As wide as the longest sub-action of any action, so that choosing another action cuts none off.
    void FitSubActions();
    void FillSubActions();
    // The id of the chosen entry of a list; false when none is chosen.
    static bool ChosenId(const CColorComboBox& combo, std::int32_t& id);

    CBulkChange m_bulk;
    CChangeRulesFile m_rules;
    CColorComboBox* m_actions;
    CColorComboBox* m_subActions;
};

} // namespace combination
