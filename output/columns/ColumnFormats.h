#pragma once

#include "core/printdata/ExportColumn.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The exports whose columns the user names and types in the column-types dialog.
enum class ColumnTypesMode { TextExport = 1, ExcelExport = 2 };

// One entry of the dialog's format lists: the format code and the main string that names it.
struct ColumnFormatEntry {
    int Format;
    int StringId;
};

// The formats a mode offers, in list order: the text export four, the Excel export "Text" and "Zahl".
std::span<const ColumnFormatEntry> ColumnFormatsOf(ColumnTypesMode mode);

// How the text export encloses fields of the format "Text"; the index into the dialog's qualifier list.
enum TextQualifier { NoQualifier = 0, DoubleQuote = 1, Apostrophe = 2 };
inline constexpr int TextQualifierCount = 3;

// The qualifier list's entry: "kein" (main string 4048), the double quote or the apostrophe.
std::string QualifierText(int qualifier);

// One field of the text export in its column's format: "Text" enclosed in the qualifier (a qualifier inside
// the text is not doubled), "Zahl mit Komma" with its one point made a comma, "Zahl mit Punkt" with its one
// comma made a point; a number with both signs, or with more than one, and every other format stay as they are.
std::string FormatExportValue(std::string_view text, int format, int qualifier);

// What the column-types dialog answers besides the columns.
struct ColumnTypesChoice {
    int Qualifier = DoubleQuote;
    bool NamesAsFirstLine = true;
};

// The dialog has this many rows; later columns are not offered.
inline constexpr int ColumnTypeRowCount = 10;

// One row of the dialog as the user left it: the typed name and the index of the chosen format entry
// (-1 when none is chosen).
struct ColumnTypeRow {
    std::string Name;
    int SelectedEntry = -1;
};

// Takes the rows into the columns: row i names column i and gives it the code of its chosen entry (0 when
// none). A column without a row keeps its name and gets 0, so it is written as it stands.
void ApplyColumnTypeRows(std::vector<ExportColumn>& columns, std::span<const ColumnTypeRow> rows, ColumnTypesMode mode);

// Asks for the names and formats of the export columns (the column-types dialog), behind an interface so that
// the exports are tested without it.
class ColumnTypesAsker {
public:
    virtual ~ColumnTypesAsker() = default;
    // The columns come with the template's names; true for OK, after which they hold the chosen names and
    // formats and the choice holds the qualifier and the header-line flag. Anything else ends the export.
    virtual bool AskColumnTypes(ColumnTypesMode mode, std::vector<ExportColumn>& columns, ColumnTypesChoice& choice) = 0;
};
