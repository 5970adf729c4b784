#pragma once

#include "plugins/combination/templates/VorlagenController.h"
#include "plugins/combination/templates/VorlagenView.h"
#include "plugins/combination/ui/ControllerControls.h"
#include "plugins/common/ui/PlugInDialog.h"

class QListWidget;

namespace platform {
class StringTable;
}

namespace combination {

// Dialog 9023 "Vorlagen": the user's combination templates. Accepted when a template was chosen to apply.
class CDlgVorlagen : public CPlugInDialog, public IVorlagenView {
public:
    CDlgVorlagen(const CColorScheme& scheme, const platform::StringTable& strings, CUserSettings& settings,
                 const std::string& current, QWidget* parent);

    const std::string& Chosen() const { return m_controller.Chosen(); }

    // Escape: every change since the dialog opened is dropped.
    void reject() override;

    // IVorlagenView
    void FillList(const std::vector<std::string>& names) override;
    int GetSelection() const override;
    bool RunName(std::string& name) override;
    void End(int result) override;

private:
    const CColorScheme& m_scheme;
    const platform::StringTable& m_strings;
    CControllerControls<CVorlagenController> m_controls;
    QListWidget* m_list;
    CVorlagenController m_controller;
};

} // namespace combination
