#pragma once

#include "core/host/PlugInInterface.h"

#include <string>

// Host function 9: the number text of the position at the index, or with proposal the number the host
// proposes for a new position. False when the host has none (or no host table is given); the text is then
// unchanged.
bool GetHostPositionNumber(const ExeInterface* host, int index, bool proposal, std::string& number);
