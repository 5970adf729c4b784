#pragma once

#include "core/host/PlugInInterface.h"

class CMemStream;

// Hands a finished position blob to the host: save mode 1 appends it (host function 1), 2 inserts it
// before the index (host function 1), 3 replaces the position at the index (host function 2, passing the
// no-refresh flag as 0 or 1). Any other mode sends nothing. 1 when the host accepted the bytes (answered
// 0), else 0. The host copies the bytes during the call.
int SendToHost(int saveMode, int index, int noRefresh, const ExeInterface* host, CMemStream* blob);
