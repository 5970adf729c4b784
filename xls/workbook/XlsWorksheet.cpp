/*
 * Hands out cells of a growing grid and refuses positions outside the sheet limits without growing
 * anything.
 */
#include "xls/workbook/XlsWorksheet.h"

#include <algorithm>

CXlsCell* CXlsWorksheet::Cell(int row, int column)
{
    if (row < 0 || row > MaxRow || column < 0 || column > MaxColumn)
        return nullptr;
    const auto rowIndex = static_cast<std::size_t>(row);
    const auto columnIndex = static_cast<std::size_t>(column);
    if (m_rows.size() <= rowIndex)
        m_rows.resize(rowIndex + 1);
    std::vector<CXlsCell>& cells = m_rows[rowIndex];
    if (cells.size() <= columnIndex)
        cells.resize(columnIndex + 1);
    // Tracks the widest column asked for, even when that cell stays empty.
    m_columnCount = std::max(m_columnCount, column + 1);
    return &cells[columnIndex];
}
