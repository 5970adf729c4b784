/*
 * Lays the export onto one worksheet: an optional header row, then each print row spread over as
 * many sheet rows as its tallest column has lines, then, if asked, the price-group sums after an
 * empty row. A SheetWriter stands between the loops and the sheet and remembers whether any cell
 * fell outside it. After that the loops stop writing, and FillExcelSheet ends with a single
 * message and false. The row counter is passed on from stage to stage, so each starts where the
 * last ended.
 */
#include "xls/export/ExcelExport.h"

#include "core/strings/MainStrings.h"
#include "output/formexport/ExportColumns.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "templates/model/PrintTemplate.h"
#include "xls/workbook/XlsWorksheet.h"

#include <algorithm>

namespace {

// Cell gives none beyond the sheet's last row or column.
class SheetWriter {
public:
    explicit SheetWriter(CXlsWorksheet& sheet) : m_sheet(sheet) {}

    CXlsCell* Cell(int row, int column)
    {
        CXlsCell* cell = m_sheet.Cell(row, column);
        // The flag latches: once a cell came back null it stays false, so later cells that fit
        // cannot hide the overflow.
        m_fits = m_fits && cell;
        return cell;
    }
    // False once a cell did not fit.
    bool Fits() const { return m_fits; }

private:
    CXlsWorksheet& m_sheet;
    bool m_fits = true;
};

int FormatOfColumn(const ExcelSheetLayout& layout, std::size_t column)
{
    // Template columns past the ones the user typed get format 0, which is not Number, so they
    // take texts.
    return column < layout.Columns.size() ? layout.Columns[column].Format : 0;
}

// Line k of every column that has one, for each k while some column has one; at least one row.
void PutRowLines(const std::vector<std::vector<std::string>>& columns, const ExcelSheetLayout& layout,
                 SheetWriter& sheet, int& row)
{
    // Starting at one makes a print row whose columns have no lines still take a sheet row;
    // columns with 1, 2 and 0 lines give two rows, the second holding only the two-line column.
    std::size_t lineCount = 1;
    for (const auto& lines : columns)
        lineCount = std::max(lineCount, lines.size());
    // Checking Fits on each line stops a text of tens of thousands of lines from asking for cells
    // past the sheet again and again.
    for (std::size_t k = 0; k < lineCount && sheet.Fits(); ++k, ++row) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (k >= columns[c].size())
                continue;
            if (CXlsCell* cell = sheet.Cell(row, static_cast<int>(c)))
                SetExportCell(*cell, columns[c][k], FormatOfColumn(layout, c));
        }
    }
}

void PutPriceGroupSums(const std::vector<PriceGroupSum>& sums, SheetWriter& sheet, int row)
{
    // The row is taken by value and skipped once, leaving the empty row between the last print row
    // and the first sum.
    ++row; // one empty row before them
    for (const PriceGroupSum& sum : sums) {
        if (CXlsCell* cell = sheet.Cell(row, 0))
            cell->SetString(sum.Producer);
        if (CXlsCell* cell = sheet.Cell(row, 1))
            cell->SetString(sum.PriceGroup);
        if (CXlsCell* cell = sheet.Cell(row, 2))
            cell->SetDouble(sum.ShownSum);
        ++row;
    }
}

} // namespace

void SetExportCell(CXlsCell& cell, std::string_view text, int format)
{
    // Only the Number format parses the text; any other format, 0 included, stores the text, and
    // an empty text leaves the cell empty.
    if (format == ExportColumn::Number)
        cell.SetDouble(platform::ParseDecimal(text));
    else
        cell.SetString(text);
}

bool FillExcelSheet(const CPrintTemplate& printTemplate, const std::vector<PrintRow>& rows,
                    const std::vector<PriceGroupSum>& sums, const ExcelSheetLayout& layout,
                    const PlaceholderSources& sources, CXlsWorksheet& sheet)
{
    SheetWriter writer(sheet);
    int row = 0;
    if (layout.HeaderRow) {
        for (std::size_t c = 0; c < layout.Columns.size(); ++c) {
            if (CXlsCell* cell = writer.Cell(row, static_cast<int>(c)))
                SetExportCell(*cell, layout.Columns[c].Name, ExportColumn::Text);
        }
        ++row;
    }
    for (const PrintRow& printRow : rows) {
        if (!writer.Fits())
            break;
        std::size_t index = 0;
        // The first print row without a definition aborts the whole fill; cells already written
        // stay on the sheet, but the caller never saves it.
        if (!printTemplate.FindRowDefinition(printRow.PlugInTyp, printRow.PlugInPositionID, index, false)) {
            platform::ShowMessage(LoadMainString(4002));
            return false;
        }
        PutRowLines(RowColumnLines(printTemplate, printTemplate.Rows[index], printRow, sources, false), layout,
                    writer, row);
    }
    // The sums are skipped once the rows overflowed, so the overflow message below appears only
    // once.
    if (layout.PriceGroupSums && writer.Fits())
        PutPriceGroupSums(sums, writer, row);
    // This one check covers the header, the rows and the sums, since each of them writes through
    // the same writer.
    if (!writer.Fits()) {
        platform::ShowMessage(platform::AnsiFromUtf8(
                                  "Das Projekt ergibt mehr Zeilen oder Spalten, als ein Excel-Arbeitsblatt fasst "
                                  "(65.536 Zeilen, 256 Spalten). Es wurde keine Datei geschrieben."),
                              platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    return true;
}
