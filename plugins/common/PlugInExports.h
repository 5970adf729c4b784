#pragma once

#include "core/host/PlugInInterface.h"

// The bodies of a plug-in's exports PlugInInfo and LoadPlugIn: each makes sure the library has started
// (Start, run once) and lets no exception out. UnLoadPlugIn does nothing and answers 0.
template <auto Start, auto Info, auto Load>
struct PlugInExports {
    static const PlugInInfoRecord* PlugInInfo(int n) noexcept
    {
        try {
            Start();
            return Info(n);
        } catch (...) {
            return nullptr;
        }
    }
    static int LoadPlugIn(const ExeInterface* exe) noexcept
    {
        try {
            Start();
            return Load(exe);
        } catch (...) {
            return 1;
        }
    }
};
