/*
 * Routes the project information, project parts, price display and VAT commands to the document's
 * handlers. HandlesCommand and OnCommand list the same six ids, so every id HandlesCommand accepts
 * is forwarded by OnCommand. Any other id gets false from both, and nothing is done for it.
 */
#include "core/ui/DocumentCommands.h"

#include "core/document/PlavoraExeDoc.h"
#include "core/ui/CommandIds.h"

bool DocumentCommands::HandlesCommand(int id) const
{
    switch (id) {
    case CommandId::ProjectInfoButton:
    case CommandId::ProjectInfoMenu:
    case CommandId::ProjectPartsButton:
    case CommandId::ProjectPartsMenu:
    case CommandId::PriceDisplayMode:
    case CommandId::ToggleVat:
        return true;
    default:
        return false;
    }
}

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
    default:
        return false;
    }
}
