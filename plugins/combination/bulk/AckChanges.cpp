/*
 * Marks changes in combinations as acknowledged through the bulk walker. AcknowledgeAll asks for
 * confirmation, runs Acknowledge over every position and then writes the positions back, reporting
 * failures as messages. AcknowledgePosition applies the same step to the bytes of one position.
 */
#include "plugins/combination/bulk/AckChanges.h"

#include "plugins/combination/bulk/BulkChange.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/model/Kombination.h"

namespace combination {

namespace {

// Every combination is rewritten, also when none of its segments had changed.
bool Acknowledge(CKombination& kombination)
{
    kombination.AcknowledgeChanges();
    return true;
}

} // namespace

int CAckChanges::AcknowledgeAll(const std::function<bool()>& confirm)
{
    // Set before the confirmation, so even a cancel leaves replace mode in the context.
    m_bulk.GetExe().Context.SaveMode = SaveMode::Replace;
    if (!confirm())
        return 0;
    m_bulk.Walk(BulkScope::All, &Acknowledge, [] { PlavoraMessage("Ein Fehler ist aufgetreten"); });
    if (!m_bulk.UpdatePositions())
        PlavoraMessage("Aktualisieren der Positionen ist Fehlgeschlagen");
    return 0;
}

int CAckChanges::AcknowledgePosition(int index, const std::string& bytes)
{
    // ChangeAt's success gives 1 and its failure gives 0.
    return m_bulk.ChangeAt(index, bytes, &Acknowledge) ? 1 : 0;
}

} // namespace combination
