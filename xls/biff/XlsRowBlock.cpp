#include "xls/biff/XlsRowBlock.h"

#include "xls/biff/RecordSequence.h"

void CXlsRowBlock::AddRow(std::uint16_t row, std::uint16_t lastColumnPlusOne)
{
    m_rows.emplace_back(row, lastColumnPlusOne);
    m_cellBytesPerRow.push_back(0);
}

void CXlsRowBlock::AddCell(CXlsCellRecord cell)
{
    const int size = cell.RecordSize();
    m_cellBytesPerRow.back() += size;
    m_cellBytes += size;
    m_cells.push_back(std::move(cell));
}

int CXlsRowBlock::RowsAndCellsSize() const
{
    return CXlsRow::Size * static_cast<int>(m_rows.size()) + m_cellBytes;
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
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        const int offset = row == 0 ? CXlsRow::Size * (static_cast<int>(m_rows.size()) - 1) : m_cellBytesPerRow[row - 1];
        dbCell.RowOffsets.push_back(static_cast<std::uint16_t>(offset));
    }
    return dbCell;
}

int CXlsRowBlock::Write(std::string& out) const
{
    return WriteAll(m_rows, out) + WriteAll(m_cells, out) + DbCell().Write(out);
}
