#pragma once

#include "designer/document/DesignerRecords.h"

#include <vector>

// The sheet-wide settings that the sheet dialog edits: sheet size in tenths of a millimetre, the zoom of
// the views and the font that new fields and row texts get.
struct SheetSettings {
    int Width = 0;
    int Height = 0;
    double Zoom = 1.0;
    LogFont DefaultFont;
};

// The designer's dialogs as the document opens them; tests put scripted ones in their place.
class DesignerDialogs {
public:
    virtual ~DesignerDialogs() = default;
    // The sheet dialog; true on OK with the edited settings.
    virtual bool EditSheet(SheetSettings& sheet) = 0;
    // The work-area dialog on the document's columns and rows themselves, which it changes at once; the
    // columns share workWidth. Returns when it is closed.
    virtual void EditWorkArea(std::vector<TemplateColumn>& columns, std::vector<RowDefinition>& rows, int workWidth,
                              const LogFont& defaultFont) = 0;
};
