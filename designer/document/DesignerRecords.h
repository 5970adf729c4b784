#pragma once

#include "templates/file/TemplateFileContent.h"

#include <vector>

// The designer's forms of a template's elements: every field and row text carries its own complete font,
// which the font table of the file replaces only while the file is read or written.

// A field of a page; its FontNr is set only when the template is written.
struct SiteObject : TemplateField {
    LogFont Font;

    bool operator==(const SiteObject&) const = default;
};

struct RowText : TemplateRowText {
    LogFont Font;

    bool operator==(const RowText&) const = default;
};

using RowLine = TemplateRowLine;

// The row definition of one template row key; the document holds at most one per key.
struct RowDefinition {
    int PlugInTyp = 0;
    int PlugInPositionID = 0;
    int DistanceBefore = 0;
    int DistanceAfter = 0;
    std::vector<RowText> Texts;
    std::vector<RowLine> Lines;

    bool operator==(const RowDefinition&) const = default;
};
