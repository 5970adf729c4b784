#pragma once

#include "xls/biff/XlsBiffRecord.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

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
    void PutData(std::string& out) const override;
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
    void PutData(std::string& out) const override;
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
    void PutData(std::string& out) const override;
    std::uint16_t m_row;
    std::uint16_t m_column;
    std::uint32_t m_rkValue;
};

// RK values of adjacent cells of one row.
class CXlsMulRk : public CXlsBiffRecord {
public:
    CXlsMulRk(std::uint16_t row, std::uint16_t firstColumn, std::vector<std::uint32_t> rkValues)
        : CXlsBiffRecord(0x00BD), m_row(row), m_firstColumn(firstColumn), m_rkValues(std::move(rkValues))
    {
    }
    int DataSize() const override { return 6 + 6 * static_cast<int>(m_rkValues.size()); }

private:
    void PutData(std::string& out) const override;
    std::uint16_t m_row;
    std::uint16_t m_firstColumn;
    std::vector<std::uint32_t> m_rkValues;
};

// One cell record of whichever kind.
class CXlsCellRecord {
public:
    template <typename Record>
    explicit CXlsCellRecord(Record record) : m_record(std::move(record))
    {
    }

    int Write(std::string& out) const { return Record().Write(out); }
    int RecordSize() const { return Record().RecordSize(); }
    std::uint16_t Code() const { return Record().Code(); }

private:
    const CXlsBiffRecord& Record() const
    {
        return std::visit([](const auto& record) -> const CXlsBiffRecord& { return record; }, m_record);
    }

    std::variant<CXlsLabelSst, CXlsNumber, CXlsRk, CXlsMulRk> m_record;
};
