#pragma once

#include "plugins/combination/bulk/ChangeRules.h"

#include <vector>

namespace combination {

class CBulkChange;

// "Ausführen" of the function change: the rules of the chosen sub-action are applied to every combination
// and complete device among the marked positions, or among all positions; each that a rule matched is
// evaluated and saved anew, the others stay as they are. Then the project is renumbered. Every failure
// shows "Error" and the walk goes on.
void ChangeFunctions(CBulkChange& bulk, int scope, const std::vector<ChangeRule>& rules);

} // namespace combination
