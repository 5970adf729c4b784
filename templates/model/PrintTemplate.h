#pragma once

#include "templates/file/TemplateFileContent.h"
#include "templates/file/TemplateFileReader.h"

#include <cstddef>

// The template row keys that are not position kinds.
namespace TemplateRowKey {
inline constexpr int General = 0;
inline constexpr int ColumnHeader = 800;
inline constexpr int ClosingNet = 1000;
inline constexpr int ClosingVat = 1001;
inline constexpr int ClosingGross = 1002;
inline constexpr int ClosingText = 1003;
inline constexpr int PriceGroupSums = 1005;
} // namespace TemplateRowKey

// The main program's form of a print template (*.tp1), read through the template file reader it shares with the
// designer: the font table, the fields and work areas of the first and the following pages, the table's columns
// and a row definition per kind of row. A project document holds one and refills it from the chosen form's
// file before every print and export.
class CPrintTemplate : public TemplateFileContent {
public:
    // Empties the template and fills it from the file; acceptHeader decides on a file with a wrong ID or
    // version. False when it was refused: fonts, fields, columns and rows are then empty, the work areas keep
    // their values.
    bool Read(const platform::IniFile& file, const AcceptTemplateHeader& acceptHeader);

    // The index of the row definition of a template row key: the first of that key; with exact false the
    // first general row (0, 0) when the key has none. False when none is found.
    bool FindRowDefinition(int plugInTyp, int plugInPositionId, std::size_t& index, bool exact) const;

    // The extent of the columns from to to: the left edge of column from and the right edge of column to,
    // top and bottom 0, relative to the work area's left edge. False when either index names no column: such
    // an element is skipped by every user of the template.
    bool GetColumnRect(int from, int to, TemplateRect& rect) const;

    // Empties the fonts, fields, columns and row definitions.
    void Clear();

    // Some row text names the source position number ("#POS_UNITS_SOURCEPOSNR#"), so merged single parts
    // must also agree in it.
    bool UsesSourcePosNr = false;
};
