/*
 * Builds an edit that sets the insert and frame programmes and evaluates, hands it to the bulk
 * walk, and renumbers at the end; each failure is reported as an internal error naming this file
 * and line.
 */
#include "plugins/combination/bulk/ChangeProgrammFarbe.h"

#include "plugins/combination/bulk/BulkChange.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/model/Kombination.h"

namespace combination {

void ChangeProgrammFarbe(CBulkChange& bulk, int scope, std::int32_t farbeId, std::int32_t rahmenId)
{
    // Checked before the scope, so a zero colour with an unknown scope shows no message.
    if (farbeId == 0)
        return;
    if (!IsBulkScope(scope)) {
        PlavoraError(__FILE_NAME__, __LINE__);
        return;
    }
    const auto change = [farbeId, rahmenId](CKombination& kombination) {
        kombination.SetInsertProgramme(farbeId);
        kombination.SetFrameProgramme(rahmenId);
        kombination.Evaluate();
        return true;
    };
    // False from the walk means nothing was changed, so there is no renumbering and no message.
    if (!bulk.Walk(scope, change, [] { PlavoraError(__FILE_NAME__, __LINE__); }))
        return;
    if (!bulk.UpdatePositions())
        PlavoraError(__FILE_NAME__, __LINE__);
}

} // namespace combination
