#include "xls/biff/XlsRecords.h"

#include "xls/bytes/LittleEndian.h"

using namespace xls;

void CXlsBof::PutData(std::string& out) const
{
    PutU16(out, 0x0600); // BIFF8
    PutU16(out, m_type);
    PutU16(out, 0x19A0); // build
    PutU16(out, 0x07CD); // year
    PutU32(out, 0xC0C9); // file history
    PutU32(out, 0x0306); // lowest BIFF version
}

void CXlsWindow1::PutData(std::string& out) const
{
    for (const std::uint16_t value : {120, 120, 15135, 9300, 0x0038, 0, 0, 1, 600})
        PutU16(out, value);
}

void CXlsFont::PutData(std::string& out) const
{
    for (const std::uint16_t value : {200, 0, 0x7FFF, 400, 0}) // height, options, colour, weight, escapement
        PutU16(out, value);
    out.append(4, '\0'); // underline, family, character set, reserved
    m_name.Put(out);
}

void CXlsXf::PutData(std::string& out) const
{
    PutU16(out, 0);      // font
    PutU16(out, 0);      // number format
    PutU16(out, 0xFFF5); // type and protection
    PutU8(out, 0x20);    // alignment
    out.append(3, '\0'); // rotation, indent, used attributes
    PutU32(out, 0);      // border lines
    PutU32(out, 0);      // border colours
    PutU16(out, 0x20C0); // fill colours
}

void CXlsStyle::PutData(std::string& out) const
{
    PutU16(out, 0x8000); // built-in, XF 0
    PutU8(out, 0);       // Normal
    PutU8(out, 255);     // outline level
}

void CXlsBoundSheet::PutData(std::string& out) const
{
    PutU32(out, m_position);
    PutU8(out, 0); // visible
    PutU8(out, 0); // worksheet
    m_nameString.Put(out);
}

void CXlsIndex::PutData(std::string& out) const
{
    PutU32(out, 0);
    PutU32(out, FirstRow);
    PutU32(out, LastRowPlusOne);
    PutU32(out, 0);
    for (const std::uint32_t position : DbCellPositions)
        PutU32(out, position);
}

void CXlsDimensions::PutData(std::string& out) const
{
    PutU32(out, FirstRow);
    PutU32(out, LastRowPlusOne);
    PutU16(out, FirstColumn);
    PutU16(out, LastColumnPlusOne);
    PutU16(out, 0);
}

void CXlsRow::PutData(std::string& out) const
{
    PutU16(out, m_row);
    PutU16(out, 0); // first column
    PutU16(out, m_lastColumnPlusOne);
    PutU16(out, 255); // height in twips
    PutU16(out, 0);
    PutU16(out, 0);
    PutU32(out, 0); // options
}

void CXlsDbCell::PutData(std::string& out) const
{
    PutU32(out, FirstRowOffset);
    for (const std::uint16_t offset : RowOffsets)
        PutU16(out, offset);
}

void CXlsWindow2::PutData(std::string& out) const
{
    PutU16(out, Options);
    PutU16(out, 0);  // first visible row
    PutU16(out, 0);  // first visible column
    PutU16(out, 64); // grid colour
    PutU16(out, 0);
    PutU16(out, 0);  // page-break preview zoom
    PutU16(out, 0);  // normal zoom
    PutU32(out, 0);
}
