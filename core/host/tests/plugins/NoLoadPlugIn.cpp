// A plug-in with a valid record but without the LoadPlugIn export.

#include "core/host/tests/plugins/TestPlugIns.h"

PLUGIN_EXPORT const PlugInInfoRecord* PlugInInfo(int)
{
    static const PlugInInfoRecord record{1, BrokenPlugIn::Typ, BrokenPlugIn::Nr, "Ohne LoadPlugIn", 0, 0};
    return &record;
}
