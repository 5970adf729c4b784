#pragma once

#include <cstdint>

namespace combination {

class CBulkChange;

// "Ausführen" of the programme-and-colour dialog: every combination and complete device among the marked
// positions, or among all positions, takes the insert programme and colour and the frame programme (0: none)
// and is evaluated and saved anew; then the project is renumbered. Devices that the new programme does not
// offer show their error. Without a programme and colour nothing is changed, so no click can set every
// combination's programme to 0. Failures are reported as internal errors and the walk goes on.
void ChangeProgrammFarbe(CBulkChange& bulk, int scope, std::int32_t farbeId, std::int32_t rahmenId);

} // namespace combination
