#pragma once

#include "xls/biff/XlsBiffRecord.h"
#include "xls/biff/XlsRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// Up to 32 rows of a worksheet: their ROW records, their cell records in row order, and a DBCELL that
// points back at them. Records are kept as the bytes they write, so a block of many cells stays compact.
class CXlsRowBlock {
public:
    static constexpr int RowsPerBlock = 32;

    // Opens a row: its ROW record, and the row that the following cells belong to.
    void AddRow(std::uint16_t row, std::uint16_t lastColumnPlusOne);
    // A cell record of the row opened last.
    void AddCell(const CXlsBiffRecord& cell);

    // The ROW and cell records; the DBCELL follows them.
    int RowsAndCellsSize() const;
    int RecordSize() const;
    int Write(std::string& out) const;

private:
    CXlsDbCell DbCell() const;

    std::string m_rows;
    std::string m_cells;
    std::vector<int> m_cellBytesPerRow;
};
