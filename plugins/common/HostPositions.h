#pragma once

#include "core/host/PlugInInterface.h"

#include <string>
#include <vector>

// A plug-in's walk over the host's project. Without a host table each fails.

// Host function 4: the indices of the positions marked in the active list, in list order. False when the
// host refuses or its reply does not hold the count of indices it states; the list is then empty.
bool GetHostSelection(const ExeInterface* host, std::vector<int>& indices);

// Host function 5: a copy of the blob of the position at the index. False past the last position (or when
// the host refuses); the bytes are then empty.
bool GetHostPosition(const ExeInterface* host, int index, std::string& bytes);

// Host function 6: the host renumbers the project with every position rebuilt by its plug-in. False when
// it refuses.
bool UpdateHostPositions(const ExeInterface* host);
