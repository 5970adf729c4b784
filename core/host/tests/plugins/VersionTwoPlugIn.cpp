// A plug-in whose record has version 2.

#include "core/host/tests/plugins/TestPlugIns.h"

// Reports record version 2 under the broken keys, so the host must refuse it before calling
// LoadPlugIn.
PLUGIN_EXPORT const PlugInInfoRecord* PlugInInfo(int)
{
    static const PlugInInfoRecord record{2, BrokenPlugIn::Typ, BrokenPlugIn::Nr, "Version 2", 0, 0};
    return &record;
}

PLUGIN_EXPORT int LoadPlugIn(const ExeInterface* exe)
{
    return BrokenPlugIn::Register(exe);
}
