// A plug-in whose PlugInInfo returns no record.

#include "core/host/tests/plugins/TestPlugIns.h"

PLUGIN_EXPORT const PlugInInfoRecord* PlugInInfo(int)
{
    return nullptr;
}

PLUGIN_EXPORT int LoadPlugIn(const ExeInterface* exe)
{
    return BrokenPlugIn::Register(exe);
}
