// Built twice with different TWIN_ANSWER values: two plug-ins that report the same type and number.

#include "core/host/PlugInInterface.h"
#include "core/host/tests/plugins/TestPlugIns.h"

namespace {

const PlugInInfoRecord Record{1, TwinPlugIn::Typ, TwinPlugIn::Nr, "Zwilling", 0, 0};

int Answer(ExeArg, ExeArg, ExeArg, ExeArg)
{
    return TWIN_ANSWER;
}

} // namespace

PLUGIN_EXPORT const PlugInInfoRecord* PlugInInfo(int)
{
    return &Record;
}

PLUGIN_EXPORT int LoadPlugIn(const ExeInterface* exe)
{
    exe->RegisterExeFunction(TwinPlugIn::Typ, TwinPlugIn::Nr, PlugInFunction::NewPosition, &Answer);
    return 0;
}
