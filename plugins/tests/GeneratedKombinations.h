#pragma once

namespace combination {
class CKombination;
}

namespace projectgen {

// How many different combinations and complete devices SetUpKombination makes.
int KombinationVarietyCount();

// Sets up the n-th (modulo the variety) of a fixed variety of combinations and complete devices of the demo
// catalogue: one to five gangs, both orientations, Linea, Quadra and Aqua, frames with and without
// extras, devices with extras and chosen properties, and devices that span several gangs. The
// combination is new (no type yet) and is evaluated afterwards by the caller.
void SetUpKombination(int n, combination::CKombination& kombination);

} // namespace projectgen
