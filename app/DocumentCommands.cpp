/*
 * Maps a fixed set of command ids onto the project document's handlers. HandlesCommand answers
 * whether an id is handled, so the application can enable or disable it; OnCommand runs the
 * handler. The two switches must therefore list the same ids. The button and menu ids of project
 * info share one handler, and so do those of the parts list. The three print ids reach the same
 * OnPrint and differ only in the print mode passed.
 */
#include "app/DocumentCommands.h"

#include "core/document/PlavoraExeDoc.h"
#include "widgets/shell/CommandIds.h"

// True for exactly the ids that OnCommand acts on; the application's IsCommandEnabled relies on
// this to enable menu and tool bar actions.
bool DocumentCommands::HandlesCommand(int id) const
{
    switch (id) {
    case CommandId::ProjectInfoButton:
    case CommandId::ProjectInfoMenu:
    case CommandId::ProjectPartsButton:
    case CommandId::ProjectPartsMenu:
    case CommandId::PriceDisplayMode:
    case CommandId::ToggleVat:
    case CommandId::ExportText:
    case CommandId::ExportGaeb:
    case CommandId::ExportExcel:
    case CommandId::FilePrint:
    case CommandId::FilePrintDirect:
    case CommandId::FilePrintPreview:
        return true;
    default:
        return false;
    }
}

// Any other id returns false, so RouteCommand goes on to the application's own handlers.
bool DocumentCommands::OnCommand(int id)
{
    switch (id) {
    case CommandId::ProjectInfoButton:
    case CommandId::ProjectInfoMenu:
        m_document.OnProjectInfo();
        return true;
    case CommandId::ProjectPartsButton:
    case CommandId::ProjectPartsMenu:
        m_document.OnShowProjectParts();
        return true;
    case CommandId::PriceDisplayMode:
        m_document.OnPriceDisplayMode();
        return true;
    case CommandId::ToggleVat:
        m_document.OnToggleVat();
        return true;
    case CommandId::ExportText:
        m_document.OnExportText();
        return true;
    case CommandId::ExportGaeb:
        m_document.OnExportGaeb();
        return true;
    case CommandId::ExportExcel:
        m_document.OnExportExcel();
        return true;
    case CommandId::FilePrint:
        m_document.OnPrint(ProjectDialogs::PrintMode::WithDialog);
        return true;
    case CommandId::FilePrintDirect:
        m_document.OnPrint(ProjectDialogs::PrintMode::Direct);
        return true;
    case CommandId::FilePrintPreview:
        m_document.OnPrint(ProjectDialogs::PrintMode::Preview);
        return true;
    default:
        return false;
    }
}
