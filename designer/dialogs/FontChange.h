#pragma once

#include "templates/file/LogFont.h"

#include <string>

// A font as the standard font dialog shows and returns it.
struct DialogFont {
    std::string Family; // Windows-1252
    int PointSize = 0;  // whole points
    int Weight = 400;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
};

// The template font after OK in the font dialog, from what the dialog showed as it opened and what it returned.
// Only what the user changed there is taken: the family as the face name, the size, the style (weight and
// italic together) and each effect. The rest stays as stored, so a face name that this machine lacks, which the
// dialog can only show as a substitute, is kept unless another family is picked.
LogFont FontAfterDialog(const LogFont& stored, const DialogFont& opened, const DialogFont& chosen);
