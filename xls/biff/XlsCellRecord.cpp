/*
 * Writes the data part of the cell records; the header is added by CXlsBiffRecord::Write. Every
 * single-cell record starts with row, column and XF index through PutCellStart.
 */
#include "xls/biff/XlsCellRecord.h"

#include "xls/bytes/LittleEndian.h"

using namespace xls;

namespace {
// Every cell refers to the first XF record.
constexpr std::uint16_t CellXf = 0;

void PutCellStart(ByteWriter& out, std::uint16_t row, std::uint16_t column)
{
    out.U16(row);
    out.U16(column);
    out.U16(CellXf);
}
} // namespace

void CXlsLabelSst::PutData(ByteWriter& out) const
{
    PutCellStart(out, m_row, m_column);
    out.U32(m_sstIndex);
}

void CXlsNumber::PutData(ByteWriter& out) const
{
    PutCellStart(out, m_row, m_column);
    out.Double(m_value);
}

void CXlsRk::PutData(ByteWriter& out) const
{
    PutCellStart(out, m_row, m_column);
    out.U32(m_rkValue);
}

void CXlsMulRk::PutData(ByteWriter& out) const
{
    out.U16(m_row);
    out.U16(m_firstColumn);
    for (const std::uint32_t rkValue : m_rkValues) {
        out.U16(CellXf);
        out.U32(rkValue);
    }
    // The last column follows from the first column and the number of values. For example, first
    // column 3 with four values gives column 6 and a DataSize of 30.
    out.U16(static_cast<std::uint16_t>(m_firstColumn + m_rkValues.size() - 1));
}
