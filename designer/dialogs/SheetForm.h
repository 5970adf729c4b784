#pragma once

#include "designer/document/DesignerDialogs.h"

#include <string>

// What the sheet dialog edits: the sheet size in whole millimetres, the zoom and a working copy of the
// default font, so that cancelling keeps the default font even after the font button was used.
class SheetForm {
public:
    explicit SheetForm(const SheetSettings& sheet);

    // Takes the typed values back: sizes in millimetres times ten, the zoom as typed, and the working font.
    // False, after a message that names the field, when a field holds no number; the dialog then stays open.
    bool Store(SheetSettings& sheet) const;

    std::string HeightText; // Windows-1252
    std::string WidthText;
    std::string ZoomText;
    LogFont Font;
};
