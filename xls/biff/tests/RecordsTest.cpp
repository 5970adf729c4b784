/*
 * Checks the bytes each BIFF record writes against hexadecimal listings, and, through Written,
 * that Write's count and RecordSize agree with them. Besides the table of fixed records, it checks
 * that empty short strings still write their flags byte, that long record data is cut into
 * CONTINUE records every 8,224 bytes, and that a row block's DBCELL offsets match the ROW and cell
 * records before it.
 */
#include "xls/biff/XlsCellRecord.h"
#include "xls/biff/XlsRecords.h"
#include "xls/biff/XlsRowBlock.h"
#include "xls/biff/tests/RecordBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One case of the table: a name shown on failure, a call producing the bytes, and the expected
// bytes in the form HexBytes reads.
struct RecordCase {
    const char* name;
    std::function<std::string()> write;
    const char* expected;
};

// Two DBCELL positions give 24 data bytes, 0x18 in the header: 16 before the positions and 4 per
// position.
CXlsIndex IndexOfTwoBlocks()
{
    CXlsIndex index;
    index.FirstRow = 3;
    index.LastRowPlusOne = 40;
    index.DbCellPositions = {0x0400, 0x1234};
    return index;
}

// A row bound of 70000 needs all four bytes of its field: 70 11 01 00.
CXlsDimensions DimensionsOf(std::uint32_t firstRow, std::uint32_t lastRowPlusOne, std::uint16_t firstColumn,
                            std::uint16_t lastColumnPlusOne)
{
    CXlsDimensions dimensions;
    dimensions.FirstRow = firstRow;
    dimensions.LastRowPlusOne = lastRowPlusOne;
    dimensions.FirstColumn = firstColumn;
    dimensions.LastColumnPlusOne = lastColumnPlusOne;
    return dimensions;
}

CXlsBoundSheet SheetAt(const std::string& name, std::uint32_t position)
{
    CXlsBoundSheet sheet(name);
    sheet.SetPosition(position);
    return sheet;
}

CXlsWindow2 Window2With(std::uint16_t options)
{
    CXlsWindow2 window;
    window.Options = options;
    return window;
}

// A record of any length, to see the data cut into CONTINUE records.
class LongRecord : public CXlsBiffRecord {
public:
    explicit LongRecord(int size) : CXlsBiffRecord(0x1234), m_size(size) {}
    int DataSize() const override { return m_size; }

private:
    void PutData(xls::ByteWriter& out) const override
    {
        // Byte i of the data is i % 251, so a byte found after a CONTINUE header tells which data
        // offset it came from.
        for (int i = 0; i < m_size; ++i)
            out.U8(static_cast<std::uint8_t>(i % 251));
    }
    int m_size;
};

} // namespace

TEST(BiffRecords, BytesOfEveryRecord)
{
    const std::vector<RecordCase> cases = {
        {"BOF globals", [] { return Written(CXlsBof(CXlsBof::WorkbookGlobals)); },
         "09 08 10 00  00 06 05 00 A0 19 CD 07 C9 C0 00 00 06 03 00 00"},
        {"BOF worksheet", [] { return Written(CXlsBof(CXlsBof::Worksheet)); },
         "09 08 10 00  00 06 10 00 A0 19 CD 07 C9 C0 00 00 06 03 00 00"},
        {"EOF", [] { return Written(CXlsEof()); }, "0A 00 00 00"},
        {"WINDOW1", [] { return Written(CXlsWindow1()); },
         "3D 00 12 00  78 00 78 00 1F 3B 54 24 38 00 00 00 00 00 01 00 58 02"},
        {"FONT", [] { return Written(CXlsFont()); },
         "31 00 1A 00  C8 00 00 00 FF 7F 90 01 00 00 00 00 00 00 05 01 41 00 72 00 69 00 61 00 6C 00"},
        {"XF", [] { return Written(CXlsXf()); },
         "E0 00 14 00  00 00 00 00 F5 FF 20 00 00 00 00 00 00 00 00 00 00 00 C0 20"},
        {"STYLE", [] { return Written(CXlsStyle()); }, "93 02 04 00  00 80 00 FF"},
        {"BOUNDSHEET", [] { return Written(SheetAt("Sheet1", 0x0A0B0C0D)); },
         "85 00 0E 00  0D 0C 0B 0A 00 00 06 00 53 68 65 65 74 31"},
        // A name with a character outside Latin-1 goes out as UTF-16.
        {"BOUNDSHEET wide", [] { return Written(SheetAt("\x80 1", 0)); },
         "85 00 0E 00  00 00 00 00 00 00 03 01 AC 20 20 00 31 00"},
        {"INDEX", [] { return Written(IndexOfTwoBlocks()); },
         "0B 02 18 00  00 00 00 00 03 00 00 00 28 00 00 00 00 00 00 00 00 04 00 00 34 12 00 00"},
        {"DIMENSIONS", [] { return Written(DimensionsOf(2, 70000, 1, 256)); },
         "00 02 0E 00  02 00 00 00 70 11 01 00 01 00 00 01 00 00"},
        {"ROW", [] { return Written(CXlsRow(0x0102, 7)); },
         "08 02 10 00  02 01 00 00 07 00 FF 00 00 00 00 00 00 00 00 00"},
        {"LABELSST", [] { return Written(CXlsLabelSst(1, 2, 0x030201)); },
         "FD 00 0A 00  01 00 02 00 00 00 01 02 03 00"},
        {"NUMBER", [] { return Written(CXlsNumber(3, 4, 1.234)); },
         "03 02 0E 00  03 00 04 00 00 00 58 39 B4 C8 76 BE F3 3F"},
        {"RK", [] { return Written(CXlsRk(5, 6, 0x40934801)); }, "7E 02 0A 00  05 00 06 00 00 00 01 48 93 40"},
        {"MULRK",
         [] {
             // Three RK values from column 2, so the record ends with the last column, 4 = 2 + 3 -
             // 1.
             const std::uint32_t values[] = {0x3FF00000, 0x40000000, 0x40080000};
             return Written(CXlsMulRk(7, 2, values));
         },
         "BD 00 18 00  07 00 02 00 00 00 00 00 F0 3F 00 00 00 00 00 40 00 00 00 00 08 40 04 00"},
        {"WINDOW2 first sheet", [] { return Written(Window2With(CXlsWindow2::Selected)); },
         "3E 02 12 00  B6 06 00 00 00 00 40 00 00 00 00 00 00 00 00 00 00 00"},
        {"WINDOW2 later sheet", [] { return Written(Window2With(CXlsWindow2::NotSelected)); },
         "3E 02 12 00  B6 04 00 00 00 00 40 00 00 00 00 00 00 00 00 00 00 00"},
    };
    for (const RecordCase& c : cases)
        EXPECT_EQ(HexBytes(c.expected), c.write()) << c.name;
}

TEST(BiffRecords, EmptyShortStringKeepsItsFlag)
{
    // The buffer starts as four '?' bytes, so any byte the two strings leave unwritten would show
    // in the comparison.
    std::string out(4, '?');
    xls::ByteWriter writer(out.data());
    CXlsShortString::FromAnsi("").Put(writer);
    CXlsShortString::FromUtf16(u"").Put(writer);
    // Each empty string writes exactly its count and flags: 00 00 for the 8-bit one, 00 01 for the
    // UTF-16 one.
    EXPECT_EQ(4u, writer.Offset());
    EXPECT_EQ(HexBytes("00 00 00 01"), out);
}

TEST(BiffRecords, LongDataContinuesEvery8224Bytes)
{
    // 20,000 data bytes go out as 8,224, 8,224 and 3,552 (0x0DE0) bytes, each behind a 4-byte
    // header, 12 header bytes in all.
    const LongRecord record(20000);
    const std::string out = Written(record);
    ASSERT_EQ(20000u + 12, out.size());
    EXPECT_EQ(HexBytes("34 12 20 20"), out.substr(0, 4));
    EXPECT_EQ(HexBytes("3C 00 20 20"), out.substr(4 + 8224, 4));
    EXPECT_EQ(HexBytes("3C 00 E0 0D"), out.substr(8 + 2 * 8224, 4));
    // The first data byte of the first CONTINUE lies after the 4-byte record header, 8,224 data
    // bytes and the 4-byte CONTINUE header, at 8 + 8224, and carries data offset 8224.
    EXPECT_EQ(static_cast<char>(8224 % 251), out[8 + 8224]);
    // No data gives a bare header of size 0 and no CONTINUE.
    EXPECT_EQ(HexBytes("34 12 00 00"), Written(LongRecord(0)));
    // Exactly 8,224 bytes fit one record, 4 + 8224, with no empty CONTINUE after it.
    EXPECT_EQ(8228, LongRecord(8224).RecordSize());
}

// Rows 10 and 12 of a block: two ROW records, then the cells of row 10 (two records) and of row 12.
TEST(BiffRecords, RowBlockPointsItsDbCellAtRowsAndCells)
{
    CXlsRowBlock block;
    block.AddRow(10, 3);
    block.AddCell(CXlsRk(10, 0, 0x3FF00000));
    block.AddCell(CXlsNumber(10, 2, 1.234));
    block.AddRow(12, 3);
    block.AddCell(CXlsLabelSst(12, 1, 0));
    std::string out;
    const int written = block.Write(out);

    // Two ROW records of 20 bytes, then RK 14, NUMBER 18 and LABELSST 14: 86 bytes before the
    // DBCELL.
    EXPECT_EQ(2 * 20 + 14 + 18 + 14, block.RowsAndCellsSize());
    EXPECT_EQ(written, block.RecordSize());
    ASSERT_EQ(static_cast<std::size_t>(written), out.size());
    // DBCELL: 86 bytes back to the first ROW; row 10's cells 20 bytes after the first ROW's end, row 12's 32
    // bytes after row 10's.
    EXPECT_EQ(HexBytes("D7 00 08 00  56 00 00 00 14 00 20 00"), out.substr(86));

    // A block without rows writes only a DBCELL whose single field, the offset back to the first
    // ROW, is 0.
    CXlsRowBlock empty;
    std::string emptyOut;
    EXPECT_EQ(8, empty.Write(emptyOut));
    EXPECT_EQ(HexBytes("D7 00 04 00  00 00 00 00"), emptyOut);
}
