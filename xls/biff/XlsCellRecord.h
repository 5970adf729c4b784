#pragma once

#include "xls/biff/XlsBiffRecord.h"

#include <cstdint>
#include <string>
#include <span>

// The cell records this system writes, every cell on XF 0.

// A text cell: an index into the shared string table.
class CXlsLabelSst : public CXlsBiffRecord {
public:
    CXlsLabelSst(std::uint16_t row, std::uint16_t column, std::uint32_t sstIndex)
        : CXlsBiffRecord(0x00FD), m_row(row), m_column(column), m_sstIndex(sstIndex)
    {
    }
    int DataSize() const override { return 10; }

private:
    void PutData(xls::ByteWriter& out) const override;
    std::uint16_t m_row;
    std::uint16_t m_column;
    std::uint32_t m_sstIndex;
};

class CXlsNumber : public CXlsBiffRecord {
public:
    CXlsNumber(std::uint16_t row, std::uint16_t column, double value)
        : CXlsBiffRecord(0x0203), m_row(row), m_column(column), m_value(value)
    {
    }
    int DataSize() const override { return 14; }

private:
    void PutData(xls::ByteWriter& out) const override;
    std::uint16_t m_row;
    std::uint16_t m_column;
    double m_value;
};

// A number in 30 bits: bit 0 set divides by 100; bit 1 clear means the upper 30 bits of a double.
class CXlsRk : public CXlsBiffRecord {
public:
    CXlsRk(std::uint16_t row, std::uint16_t column, std::uint32_t rkValue)
        : CXlsBiffRecord(0x027E), m_row(row), m_column(column), m_rkValue(rkValue)
    {
    }
    int DataSize() const override { return 10; }

private:
    void PutData(xls::ByteWriter& out) const override;
    std::uint16_t m_row;
    std::uint16_t m_column;
    std::uint32_t m_rkValue;
};

// RK values of adjacent cells of one row. The values are not copied: the record is written while they live.
class CXlsMulRk : public CXlsBiffRecord {
public:
    CXlsMulRk(std::uint16_t row, std::uint16_t firstColumn, std::span<const std::uint32_t> rkValues)
        : CXlsBiffRecord(0x00BD), m_row(row), m_firstColumn(firstColumn), m_rkValues(rkValues)
    {
    }
    int DataSize() const override { return 6 + 6 * static_cast<int>(m_rkValues.size()); }

private:
    void PutData(xls::ByteWriter& out) const override;
    std::uint16_t m_row;
    std::uint16_t m_firstColumn;
    std::span<const std::uint32_t> m_rkValues;
};
