#pragma once

#include "core/stream/SharedBytes.h"

class CProjectData;

// A position remembered while the project may change, such as the one a double click will edit once the click
// is done with. An index is all a project addresses a position by, and positions inserted or removed before it
// give the index to another; the position's bytes are its own and change whenever it changes, so they find it
// wherever it moved to.
class CTrackedPosition {
public:
    // The position at the index; none for an index that holds none (an empty row's -1).
    CTrackedPosition(const CProjectData& project, int index);

    // Where the position is now; -1 once it was changed or removed, since what stands at its place now is
    // another position.
    int IndexIn(const CProjectData& project) const;

private:
    int m_index = -1;
    // Held, so that no position made meanwhile can get bytes at their address.
    CSharedBytes m_bytes;
};
