#pragma once

#include "xls/biff/XlsCellRecord.h"
#include "xls/biff/XlsRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// Up to 32 rows of a worksheet: their ROW records, their cell records in row order, and a DBCELL that
// points back at them.
class CXlsRowBlock {
public:
    static constexpr int RowsPerBlock = 32;

    // Opens a row: its ROW record, and the row that the following cells belong to.
    void AddRow(std::uint16_t row, std::uint16_t lastColumnPlusOne);
    void AddCell(CXlsCellRecord cell);

    // The ROW and cell records; the DBCELL follows them.
    int RowsAndCellsSize() const;
    int RecordSize() const;
    int Write(std::string& out) const;

private:
    CXlsDbCell DbCell() const;

    std::vector<CXlsRow> m_rows;
    std::vector<CXlsCellRecord> m_cells;
    std::vector<int> m_cellBytesPerRow;
    int m_cellBytes = 0;
};
