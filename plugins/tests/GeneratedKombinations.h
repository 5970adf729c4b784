#pragma once

namespace combination {
class CKombination;
}

namespace projectgen {

// How many different combinations and complete devices SetUpKombination makes.
int KombinationVarietyCount();

// Sets up the n-th (modulo the variety) of a fixed variety of combinations and complete devices of the demo
// catalogue, mostly single switches and sockets as in a dwelling: one to three gangs, both orientations,
// Lemra, Tesvar and Humeo, frames with and without extras, devices with extras and chosen properties, a device
// that spans two gangs and one that widens the frame. The combination is new (no type yet) and is evaluated
// afterwards by the caller.
void SetUpKombination(int n, combination::CKombination& kombination);

} // namespace projectgen
