#pragma once

#include "core/host/PlugInInterface.h"

#include <string>

// What a plug-in does with the next position it saves.
namespace SaveMode {
inline constexpr int Append = 1;  // host function 1, appended
inline constexpr int Insert = 2;  // host function 1, inserted before SaveIndex
inline constexpr int Replace = 3; // host function 2, replacing the position at SaveIndex
inline constexpr int Refresh = 4; // nothing is sent: the bytes go back to the host's rebuild call
} // namespace SaveMode

// A position plug-in's save context: set by the function that opens a dialog or rebuilds a position and
// read by the code that saves, until the next such call. A dialog that saves several times saves every
// time into the same context.
struct CSaveContext {
    const ExeInterface* Host = nullptr; // stored by LoadPlugIn
    int SaveMode = 0;
    int SaveIndex = 0;
    // The typed-in number that the host proposes for a new position.
    int PresetFlag = 0;
    std::string PresetNumber;

    void SetTarget(int mode, int index)
    {
        SaveMode = mode;
        SaveIndex = index;
    }
    // A null text clears the preset.
    void SetPreset(const char* number)
    {
        PresetFlag = number != nullptr ? 1 : 0;
        PresetNumber = number != nullptr ? number : "";
    }
};
