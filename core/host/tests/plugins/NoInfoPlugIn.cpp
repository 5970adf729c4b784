// A plug-in without the PlugInInfo export.

#include "core/host/tests/plugins/TestPlugIns.h"

PLUGIN_EXPORT int LoadPlugIn(const ExeInterface* exe)
{
    return BrokenPlugIn::Register(exe);
}
