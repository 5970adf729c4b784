#include "xls/biff/XlsRowBlock.h"

void CXlsRowBlock::AddRow(std::uint16_t row, std::uint16_t lastColumnPlusOne)
{
    CXlsRow(row, lastColumnPlusOne).Write(m_rows);
    m_cellBytesPerRow.push_back(0);
}

void CXlsRowBlock::AddCell(const CXlsBiffRecord& cell)
{
    m_cellBytesPerRow.back() += cell.Write(m_cells);
}

int CXlsRowBlock::RowsAndCellsSize() const
{
    return static_cast<int>(m_rows.size() + m_cells.size());
}

int CXlsRowBlock::RecordSize() const
{
    return RowsAndCellsSize() + DbCell().RecordSize();
}

// The first row's cells start after all ROW records, counted from the end of the first one; each further
// row's first cell lies the previous row's cell records further on.
CXlsDbCell CXlsRowBlock::DbCell() const
{
    CXlsDbCell dbCell;
    dbCell.FirstRowOffset = static_cast<std::uint32_t>(RowsAndCellsSize());
    for (std::size_t row = 0; row < m_cellBytesPerRow.size(); ++row) {
        const int offset = row == 0 ? static_cast<int>(m_rows.size()) - CXlsRow::Size : m_cellBytesPerRow[row - 1];
        dbCell.RowOffsets.push_back(static_cast<std::uint16_t>(offset));
    }
    return dbCell;
}

int CXlsRowBlock::Write(std::string& out) const
{
    out += m_rows;
    out += m_cells;
    return RowsAndCellsSize() + DbCell().Write(out);
}
