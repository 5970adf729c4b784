#pragma once

#include "core/prices/PriceGroupSum.h"
#include "core/printdata/ExportColumn.h"
#include "core/printdata/PrintRow.h"

#include <string_view>
#include <vector>

class CPrintTemplate;
class CXlsCell;
class CXlsWorksheet;
class ColumnTypesAsker;
class ExportFileAsker;
struct ExportSource;
struct PlaceholderSources;
struct TemplateEntry;

// Puts one value of the export into a cell: in a "Zahl" column the number the text begins with (0 when it
// begins with none, so "(12.50)" and "Fehler" give 0; never infinity or NaN), in every other column the text,
// an empty text leaving the cell empty.
void SetExportCell(CXlsCell& cell, std::string_view text, int format);

// How the rows are laid out on the sheet.
struct ExcelSheetLayout {
    // The export columns as the user typed them; a template column without one takes texts.
    std::vector<ExportColumn> Columns;
    // The column names as texts in the first row.
    bool HeaderRow = false;
    // After the rows, an empty row and one row per price-group sum (the form's EndPGSum).
    bool PriceGroupSums = false;
};

// Fills the sheet: the header row, then per print row as many sheet rows as its columns have lines (at least
// one), the columns being the template's, filled from the texts of the row's definition; then the sums.
// False after message 4002 at the first print row without a row definition, or after a message when the rows
// or columns do not fit on a sheet (65,536 rows, 256 columns).
bool FillExcelSheet(const CPrintTemplate& printTemplate, const std::vector<PrintRow>& rows,
                    const std::vector<PriceGroupSum>& sums, const ExcelSheetLayout& layout,
                    const PlaceholderSources& sources, CXlsWorksheet& sheet);

// The Excel export of a project through a form (null when none is chosen): its template, the column types,
// the rows and sums, the sheet, the file. True when the file was written; every other end has been reported,
// or was the user's cancel.
bool WriteExcelExport(const ExportSource& source, const TemplateEntry* form, ColumnTypesAsker& columnTypes,
                      ExportFileAsker& files);
