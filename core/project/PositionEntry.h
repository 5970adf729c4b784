#pragma once

#include "core/stream/SharedBytes.h"

#include <string>

// One position of a project: its PositionBlob bytes and what the last renumbering gave it.
struct PositionEntry {
    // Shared, never changed: a position that changes gets new bytes.
    CSharedBytes Data;
    // The number of the last renumbering; empty before the first one and for positions without a number.
    std::string NumberText;
    // 1 when the entry was inserted or replaced since the last renumbering.
    int Changed = 0;
    // The selection flag of the entry's list row, set before a plug-in command.
    int Selected = 0;
    // The blob's typed-in number as the last renumbering read it; cleared when the bytes change.
    int CachedManualNrFlag = 0;
    std::string CachedManualNr;
};
