#include "xls/biff/XlsCellRecord.h"

#include "xls/bytes/LittleEndian.h"

using namespace xls;

namespace {
constexpr std::uint16_t CellXf = 0;

void PutCellStart(std::string& out, std::uint16_t row, std::uint16_t column)
{
    PutU16(out, row);
    PutU16(out, column);
    PutU16(out, CellXf);
}
} // namespace

void CXlsLabelSst::PutData(std::string& out) const
{
    PutCellStart(out, m_row, m_column);
    PutU32(out, m_sstIndex);
}

void CXlsNumber::PutData(std::string& out) const
{
    PutCellStart(out, m_row, m_column);
    PutDouble(out, m_value);
}

void CXlsRk::PutData(std::string& out) const
{
    PutCellStart(out, m_row, m_column);
    PutU32(out, m_rkValue);
}

void CXlsMulRk::PutData(std::string& out) const
{
    PutU16(out, m_row);
    PutU16(out, m_firstColumn);
    for (const std::uint32_t rkValue : m_rkValues) {
        PutU16(out, CellXf);
        PutU32(out, rkValue);
    }
    PutU16(out, static_cast<std::uint16_t>(m_firstColumn + m_rkValues.size() - 1));
}
