#pragma once

#include "plugins/combination/app/PlavoraDialogs.h"
#include "plugins/combination/pages/PageContext.h"
#include "plugins/combination/ui/PageDialogs.h"

class CColorScheme;

namespace combination {

// The plug-in's dialogs on Qt, modal over the host's window.
class CQtPlavoraDialogs : public IPlavoraDialogs {
public:
    CQtPlavoraDialogs(const PageContext& context, const CColorScheme& scheme) : m_context(context), m_scheme(scheme) {}

    // The main dialog 9000 with its pages; false, unshown, when the stored position cannot be loaded.
    bool RunMainDialog(const MainDialogRequest& request) override;
    void RunChangeProgramColor() override;
    void RunChangeFunctions() override;
    void RunAcknowledgeChanges() override;

    // The dialogs that the combination page opens from the other pages' parts of the plug-in.
    PageDialogs KombinationPageDialogs;

private:
    const PageContext& m_context;
    const CColorScheme& m_scheme;
};

} // namespace combination
