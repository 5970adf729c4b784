#pragma once

#include "templates/file/LogFont.h"

#include <cstdint>
#include <string>
#include <vector>

// A print template (*.tp1) as its file holds it. Lengths are tenths of a millimetre, font heights points,
// line widths pixels. Elements name their font by its index into Fonts.

// left, top, right, bottom; right = PosX + Width and bottom = PosY + Height of the file.
struct TemplateRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool operator==(const TemplateRect&) const = default;
};

// A fixed field of a page: a text with placeholders, or a picture whose file Value names.
struct TemplateField {
    TemplateRect rect;
    std::int32_t FontNr = 0;
    std::int32_t TextAdjust = 0; // 0 left-aligned, 1 right-aligned
    std::string Value;
    std::int32_t IsPicture = 0; // non-zero: a picture field

    bool operator==(const TemplateField&) const = default;
};

// A column of the position table, its edges measured from the left edge of the work area.
struct TemplateColumn {
    std::int32_t Typ = 0; // 0 fixed width, 1 the width the fixed columns leave
    std::int32_t left = 0;
    std::int32_t right = 0;

    bool operator==(const TemplateColumn&) const = default;
};

// A text of a row definition over the columns FromColumn to ToColumn (0-based).
struct TemplateRowText {
    std::int32_t FromColumn = 0;
    std::int32_t ToColumn = 0;
    std::int32_t Adjust = 0; // 0 left, 1 right
    std::int32_t FontNr = 0;
    std::string Value;

    bool operator==(const TemplateRowText&) const = default;
};

// A horizontal line of a row definition, PosY below the top of the row.
struct TemplateRowLine {
    std::int32_t FromColumn = 0;
    std::int32_t ToColumn = 0;
    std::int32_t PosY = 0;
    std::int32_t SizePixel = 0;

    bool operator==(const TemplateRowLine&) const = default;
};

// The row definition of one template row key (PlugInTyp, PlugInPositionID).
struct TemplateRowDef {
    std::int32_t PlugInTyp = 0;
    std::int32_t PlugInPositionID = 0;
    std::int32_t DistanceBefore = 0;
    std::int32_t DistanceAfter = 0;
    std::vector<TemplateRowText> Texts;
    std::vector<TemplateRowLine> Lines;

    bool operator==(const TemplateRowDef&) const = default;
};

struct TemplateFileContent {
    std::int32_t Width = 2100;  // sheet, A4 when the file names none
    std::int32_t Height = 2970;
    std::vector<LogFont> Fonts;
    std::vector<TemplateField> Site1Objects; // fields of the first page
    std::vector<TemplateField> Site2Objects; // fields of the following pages
    TemplateRect WorkAreaSite1;              // where the position table is printed on the first page
    TemplateRect WorkAreaSite2;              // ... and on the following pages
    std::vector<TemplateColumn> Columns;
    std::vector<TemplateRowDef> Rows;

    bool operator==(const TemplateFileContent&) const = default;
};
