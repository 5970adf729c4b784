#pragma once

#include "xls/biff/XlsGlobals.h"
#include "xls/biff/XlsSheetRecords.h"
#include "xls/compound/XlsCompoundFile.h"
#include "xls/workbook/XlsWorksheet.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// An Excel 97 workbook: worksheets of cells, saved as BIFF8 records in the stream "Workbook" of a compound
// file. Every save builds the worksheets' records and the shared strings anew from the cells.
class CXlsWorkbook {
public:
    // A fresh workbook with max(count, 1) empty worksheets, named Sheet1, Sheet2, ...
    void New(int count);
    int WorksheetCount() const { return static_cast<int>(m_worksheets.size()); }
    // index must be below WorksheetCount().
    CXlsWorksheet& GetWorksheet(int index) { return m_worksheets.at(static_cast<std::size_t>(index)); }
    // Adds a sheet named "Sheet<n>" with the first free n from the sheet count + 1 on; index -1 appends.
    CXlsWorksheet* AddWorksheet(int index);
    // nullptr when a sheet of that name exists.
    CXlsWorksheet* AddWorksheet(const std::string& name, int index);

    // Writes the workbook as a new file at the path; false when it could not be written completely (an
    // existing file then stays as it was).
    bool SaveAs(const std::filesystem::path& path);
    // Writes the file given to SaveAs again; false when none is open.
    bool Save();

    // The stream "Workbook" as Save writes it.
    std::string StreamBytes();

private:
    std::vector<CXlsSheetRecords> UpdateWorksheets();

    CXlsCompoundFile m_compoundFile;
    CXlsGlobals m_globals;
    std::vector<CXlsWorksheet> m_worksheets;
};
