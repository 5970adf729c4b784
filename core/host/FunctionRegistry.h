#pragma once

#include "core/host/PlugInInterface.h"

#include <vector>

// The registry through which the main program and the plug-ins call each other's functions by
// (plug-in type, plug-in number, function number). Entries keep their registration order.
class CFunctionRegistry {
public:
    // 0 appended; -1 when an entry with the same three keys exists or the function is null (nothing changes).
    int RegisterExeFunction(int plugInTyp, int plugInNr, int functionNr, ExeFunction function);
    // Calls the first entry with the three keys and returns its result; -1 when there is none.
    int CallExeFunction(int plugInTyp, int plugInNr, int functionNr, ExeArg a1, ExeArg a2, ExeArg a3,
                        ExeArg a4) const;
    void RemoveAll() { m_entries.clear(); }
    const std::vector<ExeFunctionEntry>& Entries() const { return m_entries; }

private:
    const ExeFunctionEntry* Find(int plugInTyp, int plugInNr, int functionNr) const;

    std::vector<ExeFunctionEntry> m_entries;
};

// The program's registry. The host table carries plain function pointers without a context, so the
// registry that it serves is one per process.
CFunctionRegistry& ExeRegistry();

// The host table handed to every plug-in: RegisterExeFunction and CallExeFunction on ExeRegistry().
const ExeInterface& HostExeInterface();
