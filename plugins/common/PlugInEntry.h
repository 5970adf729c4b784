#pragma once

#include "core/host/PlugInInterface.h"

#include <initializer_list>

// Helpers for the exports and registered functions of a position plug-in.

// The plug-in's record for n = 0 or 1 (compared unsigned), else null.
const PlugInInfoRecord* PlugInInfoFor(int n, const PlugInInfoRecord& record);

struct PlugInFunctionEntry {
    int FunctionNr;
    ExeFunction Function;
};

// Registers the functions under (plug-in type, plug-in number) in the order given; the results are not
// looked at. Nothing without a host table.
void RegisterPlugInFunctions(const ExeInterface* host, int plugInTyp, int plugInNr,
                             std::initializer_list<PlugInFunctionEntry> functions);

// A registered function that lets no exception cross the module boundary: one that escapes gives the
// protocol's error result.
template <int (*Function)(ExeArg, ExeArg, ExeArg, ExeArg)>
int Guarded(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4) noexcept
{
    try {
        return Function(a1, a2, a3, a4);
    } catch (...) {
        return ExeResult::Error;
    }
}
