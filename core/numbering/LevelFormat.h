#pragma once

#include <string>

// The numbering rule of one outline level.
struct LevelFormat {
    // A run of '#' stands for the digits of the number (as many digits at least as there are '#');
    // every other character is shown as typed.
    std::string Format;
    int Start = 0;
    int Step = 0;
    // Put in front of this level's number when it follows the number of the level above.
    std::string Separator;
};
