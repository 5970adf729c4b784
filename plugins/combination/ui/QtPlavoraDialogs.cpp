/*
 * Runs the plug-in's dialogs modally over the host's window. RunMainDialog builds the tab dialog
 * and its combination page, loads an edited combination before the page is added, then starts the
 * page and selects the requested one before exec. The bulk-change dialogs are plain exec calls,
 * and RunAcknowledgeChanges lets CAckChanges ask its question through a callback.
 */
#include "plugins/combination/ui/QtPlavoraDialogs.h"

#include "platform/QtText.h"
#include "plugins/combination/bulk/AckChanges.h"
#include "plugins/combination/bulk/BulkChange.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/combination/ui/DlgAckChanges.h"
#include "plugins/combination/ui/DlgChangeFunctions.h"
#include "plugins/combination/ui/DlgChangeProgrammFarbe.h"
#include "plugins/combination/ui/DlgSubKombination.h"
#include "plugins/combination/ui/DlgTab.h"

namespace combination {

namespace {

// The catalogue's text that names the application: the main dialog's title.
constexpr std::int32_t kApplicationNameText = 1;

} // namespace

bool CQtPlavoraDialogs::RunMainDialog(const MainDialogRequest& request)
{
    std::string title;
    m_context.Katalog.GetFile().GetText(kApplicationNameText, title);
    CDlgTab dialog(m_scheme, platform::FromAnsi(title), PlugInDialogParent());
    // Parented to the dialog, which owns it; its close callback ends the dialog's exec with the
    // page's result.
    auto* kombination = new CDlgSubKombination(m_context, m_scheme, KombinationPageDialogs,
                                               [&dialog](int result) { dialog.CloseWithResult(result); }, &dialog);
    // When editing, the start page must be the combination page and the stored data must load;
    // otherwise false is returned before anything is shown.
    if (request.Editing) {
        if (request.InitialPage != MainDialogPage::Kombination || request.KombinationData == nullptr ||
            !kombination->Load(*request.KombinationData, request.Amount, request.ManualNrFlag, request.ManualNr))
            return false;
    }
    dialog.AddPage(MainDialogPage::Kombination, kombination,
                   platform::FromAnsi(m_context.Strings.Get(PlavoraString::TabKombination)));
    kombination->Start();
    dialog.SelectPage(request.InitialPage);
    dialog.exec();
    // True also when the user cancels; exec's result is not passed on.
    return true;
}

void CQtPlavoraDialogs::RunChangeProgramColor()
{
    CDlgChangeProgrammFarbe dialog(m_context, m_scheme, PlugInDialogParent());
    dialog.exec();
}

void CQtPlavoraDialogs::RunChangeFunctions()
{
    CDlgChangeFunctions dialog(m_context, m_scheme, PlugInDialogParent());
    dialog.exec();
}

void CQtPlavoraDialogs::RunAcknowledgeChanges()
{
    CBulkChange bulk(m_context.Katalog, m_context.Strings, m_context.Exe);
    // The callback answers true only when the confirmation dialog is accepted.
    CAckChanges(bulk).AcknowledgeAll([this] {
        CDlgAckChanges question(m_scheme, PlugInDialogParent());
        return question.exec() == QDialog::Accepted;
    });
}

} // namespace combination
