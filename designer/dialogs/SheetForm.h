#pragma once

#include "designer/document/DesignerDialogs.h"

#include <string>

// What the sheet dialog edits: the sheet size in whole millimetres, the zoom and a working copy of the
// default font, so that cancelling keeps the default font even after the font button was used.
class SheetForm {
public:
    explicit SheetForm(const SheetSettings& sheet);

    // Takes the typed values back: sizes in millimetres times ten, the zoom as typed ("," or "." as the decimal
    // point), and the working font. The dialog refuses a field without a number before.
    void Store(SheetSettings& sheet) const;

    std::string HeightText; // Windows-1252
    std::string WidthText;
    std::string ZoomText;
    LogFont Font;
};
