/*
 * Helpers for the plug-in exports: a record lookup by number and registration of a list of
 * functions with the host.
 */
#include "plugins/common/PlugInEntry.h"

const PlugInInfoRecord* PlugInInfoFor(int n, const PlugInInfoRecord& record)
{
    // The unsigned cast turns any negative n into a huge value, e.g. -1 into UINT_MAX, so only 0
    // and 1 return the record.
    return static_cast<unsigned>(n) < 2 ? &record : nullptr;
}

void RegisterPlugInFunctions(const ExeInterface* host, int plugInTyp, int plugInNr,
                             std::initializer_list<PlugInFunctionEntry> functions)
{
    if (host == nullptr || host->RegisterExeFunction == nullptr)
        return;
    for (const PlugInFunctionEntry& entry : functions)
        host->RegisterExeFunction(plugInTyp, plugInNr, entry.FunctionNr, entry.Function);
}
