/*
 * Keeps the process-wide list of entries, each a (type, number, function number) key with its
 * function, and serves it to plug-ins through a static table of two plain function pointers.
 * Registration refuses null functions and keys that are taken, so each key has at most one entry.
 * A call looks the key up and runs that entry's function, which may itself call back through the
 * table.
 */
#include "core/host/FunctionRegistry.h"

const ExeFunctionEntry* CFunctionRegistry::Find(int plugInTyp, int plugInNr, int functionNr) const
{
    // This is a linear scan in registration order. Because duplicates are refused on registration,
    // at most one entry can match.
    for (const ExeFunctionEntry& entry : m_entries)
        if (entry.PlugInTyp == plugInTyp && entry.PlugInNr == plugInNr && entry.FunctionNr == functionNr)
            return &entry;
    return nullptr;
}

int CFunctionRegistry::RegisterExeFunction(int plugInTyp, int plugInNr, int functionNr, ExeFunction function)
{
    if (function == nullptr || Find(plugInTyp, plugInNr, functionNr) != nullptr)
        return ExeResult::Missing;
    m_entries.push_back({plugInTyp, plugInNr, functionNr, function});
    return ExeResult::Done;
}

int CFunctionRegistry::CallExeFunction(int plugInTyp, int plugInNr, int functionNr, ExeArg a1, ExeArg a2,
                                       ExeArg a3, ExeArg a4) const
{
    const ExeFunctionEntry* entry = Find(plugInTyp, plugInNr, functionNr);
    if (entry == nullptr)
        return ExeResult::Missing;
    // Only the function is taken from the entry: while it runs it may register or remove entries.
    const ExeFunction function = entry->Function;
    return function(a1, a2, a3, a4);
}

CFunctionRegistry& ExeRegistry()
{
    // The function-local static is built on first use. It is the one registry that the host table
    // and the host's own code share.
    static CFunctionRegistry registry;
    return registry;
}

namespace {

// Reached from plug-ins: nothing may throw past them.
int HostRegisterExeFunction(int plugInTyp, int plugInNr, int functionNr, ExeFunction function)
{
    // push_back can throw, for example bad_alloc. The plug-in then gets -1 instead of an
    // exception.
    try {
        return ExeRegistry().RegisterExeFunction(plugInTyp, plugInNr, functionNr, function);
    } catch (...) {
        return ExeResult::Missing;
    }
}

int HostCallExeFunction(int plugInTyp, int plugInNr, int functionNr, ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    return ExeRegistry().CallExeFunction(plugInTyp, plugInNr, functionNr, a1, a2, a3, a4);
}

} // namespace

const ExeInterface& HostExeInterface()
{
    // The table lives for the whole process, so the pointer that a plug-in keeps stays valid. Both
    // slots point at the wrappers above.
    static const ExeInterface table{&HostRegisterExeFunction, &HostCallExeFunction};
    return table;
}
