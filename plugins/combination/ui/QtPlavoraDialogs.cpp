#include "plugins/combination/ui/QtPlavoraDialogs.h"

#include "platform/QtText.h"
#include "plugins/combination/bulk/AckChanges.h"
#include "plugins/combination/bulk/BulkChange.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/combination/ui/DlgAckChanges.h"
#include "plugins/combination/ui/DlgChangeFunctions.h"
#include "plugins/combination/ui/DlgChangeProgrammFarbe.h"
#include "plugins/combination/ui/DlgEinzelteile.h"
#include "plugins/combination/ui/DlgPreise.h"
#include "plugins/combination/ui/DlgSubEinstellungen.h"
#include "plugins/combination/ui/DlgSubEinzelteile.h"
#include "plugins/combination/ui/DlgSubKombination.h"
#include "plugins/combination/ui/DlgVorlagen.h"
#include "plugins/combination/ui/DlgTab.h"

namespace combination {

namespace {

// The catalogue's text that names the application: the main dialog's title.
constexpr std::int32_t kApplicationNameText = 1;

} // namespace

CQtPlavoraDialogs::CQtPlavoraDialogs(const PageContext& context, const CColorScheme& scheme)
    : m_context(context), m_scheme(scheme)
{
    KombinationPageDialogs.Prices = [this](CKombination& copy, QWidget* parent) {
        CDlgPreise dialog(m_context, m_scheme, copy, parent);
        dialog.exec();
    };
    KombinationPageDialogs.Parts = [this](const UnitDataArray& parts, QWidget* parent) {
        CDlgEinzelteile dialog(m_context, m_scheme, parts, parent);
        dialog.exec();
    };
    KombinationPageDialogs.Templates = [this](const std::string& current, std::string& chosen, QWidget* parent) {
        CDlgVorlagen dialog(m_scheme, m_context.Strings, m_context.Settings, current, parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        chosen = dialog.Chosen();
        return true;
    };
}

bool CQtPlavoraDialogs::RunMainDialog(const MainDialogRequest& request)
{
    std::string title;
    m_context.Katalog.GetFile().GetText(kApplicationNameText, title);
    CDlgTab dialog(m_scheme, platform::FromAnsi(title), PlugInDialogParent());
    const auto close = [&dialog](int result) { dialog.CloseWithResult(result); };
    auto* kombination = new CDlgSubKombination(m_context, m_scheme, KombinationPageDialogs, close, &dialog);
    auto* einzelteile = new CDlgSubEinzelteile(m_context, m_scheme, close, &dialog);
    auto* einstellungen = new CDlgSubEinstellungen(m_context, m_scheme, close, &dialog);
    if (request.Editing) {
        if (request.InitialPage == MainDialogPage::Kombination) {
            if (request.KombinationData == nullptr ||
                !kombination->Load(*request.KombinationData, request.Amount, request.ManualNrFlag, request.ManualNr))
                return false;
        } else if (request.InitialPage == MainDialogPage::Einzelteile) {
            einzelteile->Load(request.ArticleNr, request.Amount, request.ManualNrFlag, request.ManualNr);
        } else {
            return false;
        }
    }
    const platform::StringTable& strings = m_context.Strings;
    dialog.AddPage(MainDialogPage::Kombination, kombination, platform::FromAnsi(strings.Get(PlavoraString::TabKombination)));
    dialog.AddPage(MainDialogPage::Einzelteile, einzelteile, platform::FromAnsi(strings.Get(PlavoraString::TabEinzelteile)));
    dialog.AddPage(MainDialogPage::Einstellungen, einstellungen,
                   platform::FromAnsi(strings.Get(PlavoraString::TabEinstellungen)));
    kombination->Start();
    einzelteile->Start();
    einstellungen->Start();
    dialog.SelectPage(request.InitialPage);
    dialog.exec();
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
    CAckChanges(bulk).AcknowledgeAll([this] {
        CDlgAckChanges question(m_scheme, PlugInDialogParent());
        return question.exec() == QDialog::Accepted;
    });
}

} // namespace combination
