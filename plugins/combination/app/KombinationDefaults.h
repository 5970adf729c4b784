#pragma once

namespace combination {

// What a new combination starts from, taken from the settings once at the library's start; the combination
// page sets it to each combination it saves.
struct KombinationDefaults {
    int InsertProgramm = 0; // programme-and-colour id of the inserts
    int FrameProgramm = 0;  // programme-and-colour id of the frame
    int Orientation = 0;
    int Gangs = 0;
};

} // namespace combination
