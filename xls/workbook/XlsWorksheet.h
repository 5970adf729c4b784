#pragma once

#include "xls/workbook/XlsCell.h"

#include <vector>

// The cells of one worksheet: a grid of RowCount × ColumnCount cells that grows as cells are asked for.
// Each row keeps only the cells up to its last one asked for; the others are empty.
class CXlsWorksheet {
public:
    static constexpr int MaxRow = 65535;
    static constexpr int MaxColumn = 255;

    // The cell, the grid grown to hold it; nullptr beyond row 65535 or column 255 (or below 0). The pointer
    // stays valid until the next call that grows the grid.
    CXlsCell* Cell(int row, int column);

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int ColumnCount() const { return m_columnCount; }
    // Row r's cells from column 0; shorter than ColumnCount when its last cells are empty.
    const std::vector<CXlsCell>& Row(int row) const { return m_rows[static_cast<std::size_t>(row)]; }

private:
    std::vector<std::vector<CXlsCell>> m_rows;
    int m_columnCount = 0;
};
