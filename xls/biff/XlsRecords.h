#pragma once

#include "xls/biff/XlsBiffRecord.h"
#include "xls/biff/XlsStrings.h"

#include <cstdint>
#include <string>
#include <vector>

// The BIFF8 records of the workbook globals and of a worksheet's frame, with the values this system writes.

class CXlsBof : public CXlsBiffRecord {
public:
    static constexpr std::uint16_t WorkbookGlobals = 0x0005;
    static constexpr std::uint16_t Worksheet = 0x0010;

    explicit CXlsBof(std::uint16_t type) : CXlsBiffRecord(0x0809), m_type(type) {}
    int DataSize() const override { return 16; }

private:
    void PutData(xls::ByteWriter& out) const override;
    std::uint16_t m_type;
};

class CXlsEof : public CXlsBiffRecord {
public:
    CXlsEof() : CXlsBiffRecord(0x000A) {}
    int DataSize() const override { return 0; }

private:
    void PutData(xls::ByteWriter&) const override {}
};

class CXlsWindow1 : public CXlsBiffRecord {
public:
    CXlsWindow1() : CXlsBiffRecord(0x003D) {}
    int DataSize() const override { return 18; }

private:
    void PutData(xls::ByteWriter& out) const override;
};

// Arial, 10 points.
class CXlsFont : public CXlsBiffRecord {
public:
    CXlsFont() : CXlsBiffRecord(0x0031), m_name(CXlsShortString::FromUtf16(u"Arial")) {}
    int DataSize() const override { return 14 + m_name.Size(); }

private:
    void PutData(xls::ByteWriter& out) const override;
    CXlsShortString m_name;
};

class CXlsXf : public CXlsBiffRecord {
public:
    CXlsXf() : CXlsBiffRecord(0x00E0) {}
    int DataSize() const override { return 20; }

private:
    void PutData(xls::ByteWriter& out) const override;
};

// The built-in style Normal on XF 0.
class CXlsStyle : public CXlsBiffRecord {
public:
    CXlsStyle() : CXlsBiffRecord(0x0293) {}
    int DataSize() const override { return 4; }

private:
    void PutData(xls::ByteWriter& out) const override;
};

class CXlsBoundSheet : public CXlsBiffRecord {
public:
    explicit CXlsBoundSheet(std::string name)
        : CXlsBiffRecord(0x0085), m_name(std::move(name)), m_nameString(CXlsShortString::FromAnsi(m_name))
    {
    }
    int DataSize() const override { return 6 + m_nameString.Size(); }
    const std::string& Name() const { return m_name; }
    // The stream position of the sheet's BOF record.
    void SetPosition(std::uint32_t position) { m_position = position; }

private:
    void PutData(xls::ByteWriter& out) const override;
    std::string m_name;
    CXlsShortString m_nameString;
    std::uint32_t m_position = 0;
};

class CXlsIndex : public CXlsBiffRecord {
public:
    CXlsIndex() : CXlsBiffRecord(0x020B) {}
    int DataSize() const override { return 16 + 4 * static_cast<int>(DbCellPositions.size()); }

    std::uint32_t FirstRow = 0;
    std::uint32_t LastRowPlusOne = 0;
    // The stream position of each row block's DBCELL record.
    std::vector<std::uint32_t> DbCellPositions;

private:
    void PutData(xls::ByteWriter& out) const override;
};

class CXlsDimensions : public CXlsBiffRecord {
public:
    CXlsDimensions() : CXlsBiffRecord(0x0200) {}
    int DataSize() const override { return 14; }

    std::uint32_t FirstRow = 0;
    std::uint32_t LastRowPlusOne = 0;
    std::uint16_t FirstColumn = 0;
    std::uint16_t LastColumnPlusOne = 0;

private:
    void PutData(xls::ByteWriter& out) const override;
};

class CXlsRow : public CXlsBiffRecord {
public:
    static constexpr int Size = 20;

    CXlsRow(std::uint16_t row, std::uint16_t lastColumnPlusOne)
        : CXlsBiffRecord(0x0208), m_row(row), m_lastColumnPlusOne(lastColumnPlusOne)
    {
    }
    int DataSize() const override { return Size - 4; }

private:
    void PutData(xls::ByteWriter& out) const override;
    std::uint16_t m_row;
    std::uint16_t m_lastColumnPlusOne;
};

class CXlsDbCell : public CXlsBiffRecord {
public:
    CXlsDbCell() : CXlsBiffRecord(0x00D7) {}
    int DataSize() const override { return 4 + 2 * static_cast<int>(RowOffsets.size()); }

    // From this record back to the block's first ROW record.
    std::uint32_t FirstRowOffset = 0;
    // Per row: where its first cell record starts, counted from the end of the first ROW record for the
    // first row and from the previous row's first cell record for the others.
    std::vector<std::uint16_t> RowOffsets;

private:
    void PutData(xls::ByteWriter& out) const override;
};

class CXlsWindow2 : public CXlsBiffRecord {
public:
    static constexpr std::uint16_t Selected = 0x06B6;
    static constexpr std::uint16_t NotSelected = 0x04B6;

    CXlsWindow2() : CXlsBiffRecord(0x023E) {}
    int DataSize() const override { return 18; }

    std::uint16_t Options = Selected;

private:
    void PutData(xls::ByteWriter& out) const override;
};
