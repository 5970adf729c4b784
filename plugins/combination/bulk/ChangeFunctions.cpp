/*
 * Turns a list of change rules into an edit for the bulk walk, so that only combinations a rule
 * matched are evaluated and saved, and reports every failure with the same "Error" message.
 */
#include "plugins/combination/bulk/ChangeFunctions.h"

#include "plugins/combination/bulk/BulkChange.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/model/Kombination.h"

namespace combination {

namespace {

void ReportError()
{
    PlavoraMessage("Error");
}

} // namespace

void ChangeFunctions(CBulkChange& bulk, int scope, const std::vector<ChangeRule>& rules)
{
    if (!IsBulkScope(scope)) {
        PlavoraMessage("Selection is not correct");
        return;
    }
    const auto change = [&rules](CKombination& kombination) {
        // No match returns false, so the walk leaves that position's bytes alone.
        if (!ApplyChangeRules(rules, kombination))
            return false;
        kombination.Evaluate();
        return true;
    };
    // Renumbering runs only when the walk ran; a host that cannot tell the marked positions ends
    // it here with no message.
    if (bulk.Walk(scope, change, &ReportError) && !bulk.UpdatePositions())
        ReportError();
}

} // namespace combination
