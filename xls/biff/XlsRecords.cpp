#include "xls/biff/XlsRecords.h"

#include "xls/bytes/LittleEndian.h"

using namespace xls;

void CXlsBof::PutData(ByteWriter& out) const
{
    out.U16(0x0600); // BIFF8
    out.U16(m_type);
    out.U16(0x19A0); // build
    out.U16(0x07CD); // year
    out.U32(0xC0C9); // file history
    out.U32(0x0306); // lowest BIFF version
}

void CXlsWindow1::PutData(ByteWriter& out) const
{
    for (const std::uint16_t value : {120, 120, 15135, 9300, 0x0038, 0, 0, 1, 600})
        out.U16(value);
}

void CXlsFont::PutData(ByteWriter& out) const
{
    for (const std::uint16_t value : {200, 0, 0x7FFF, 400, 0}) // height, options, colour, weight, escapement
        out.U16(value);
    out.Zeros(4); // underline, family, character set, reserved
    m_name.Put(out);
}

void CXlsXf::PutData(ByteWriter& out) const
{
    out.U16(0);      // font
    out.U16(0);      // number format
    out.U16(0xFFF5); // type and protection
    out.U8(0x20);    // alignment
    out.Zeros(3); // rotation, indent, used attributes
    out.U32(0);      // border lines
    out.U32(0);      // border colours
    out.U16(0x20C0); // fill colours
}

void CXlsStyle::PutData(ByteWriter& out) const
{
    out.U16(0x8000); // built-in, XF 0
    out.U8(0);       // Normal
    out.U8(255);     // outline level
}

void CXlsBoundSheet::PutData(ByteWriter& out) const
{
    out.U32(m_position);
    out.U8(0); // visible
    out.U8(0); // worksheet
    m_nameString.Put(out);
}

void CXlsIndex::PutData(ByteWriter& out) const
{
    out.U32(0);
    out.U32(FirstRow);
    out.U32(LastRowPlusOne);
    out.U32(0);
    for (const std::uint32_t position : DbCellPositions)
        out.U32(position);
}

void CXlsDimensions::PutData(ByteWriter& out) const
{
    out.U32(FirstRow);
    out.U32(LastRowPlusOne);
    out.U16(FirstColumn);
    out.U16(LastColumnPlusOne);
    out.U16(0);
}

void CXlsRow::PutData(ByteWriter& out) const
{
    out.U16(m_row);
    out.U16(0); // first column
    out.U16(m_lastColumnPlusOne);
    out.U16(255); // height in twips
    out.U16(0);
    out.U16(0);
    out.U32(0); // options
}

void CXlsDbCell::PutData(ByteWriter& out) const
{
    out.U32(FirstRowOffset);
    for (const std::uint16_t offset : RowOffsets)
        out.U16(offset);
}

void CXlsWindow2::PutData(ByteWriter& out) const
{
    out.U16(Options);
    out.U16(0);  // first visible row
    out.U16(0);  // first visible column
    out.U16(64); // grid colour
    out.U16(0);
    out.U16(0);  // page-break preview zoom
    out.U16(0);  // normal zoom
    out.U32(0);
}
