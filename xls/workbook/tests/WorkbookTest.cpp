/*
 * Tests the workbook's output byte for byte against hand-built records, and after saving through
 * the listing of XlrdCells and the record summary of WalkRecords. Record builds one BIFF record
 * from its two-byte code in hex, a little-endian 16-bit length and the data; Repeated and the Set
 * helpers shorten the setup. The cases cover the record form chosen for each cell, shared strings,
 * row blocks, sheet limits, several sheets and saving again.
 */
#include "xls/workbook/XlsWorkbook.h"

#include "platform/tests/TestFiles.h"
#include "xls/biff/tests/RecordBytes.h"
#include "xls/tests/WorkbookOracles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace workbookoracles;

namespace {

// Record("0A 00", "") gives the four bytes 0A 00 00 00.
std::string Record(const char* codeHex, const std::string& data)
{
    const auto size = static_cast<unsigned>(data.size());
    return HexBytes(codeHex) + std::string{static_cast<char>(size & 0xFF), static_cast<char>(size >> 8)} + data;
}

std::string Repeated(const std::string& bytes, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += bytes;
    return out;
}

void SetText(CXlsWorksheet& sheet, int row, int column, const std::string& text)
{
    CXlsCell* cell = sheet.Cell(row, column);
    // A failed ASSERT ends only this helper; the test goes on.
    ASSERT_NE(nullptr, cell);
    cell->SetString(text);
}

void SetNumber(CXlsWorksheet& sheet, int row, int column, double value)
{
    CXlsCell* cell = sheet.Cell(row, column);
    ASSERT_NE(nullptr, cell);
    cell->SetDouble(value);
}

} // namespace

// "Rahmen", 12.5 and 7 in row 0, 1.234 in row 1: the whole stream from the record tables.
TEST(Workbook, StreamByteForByte)
{
    CXlsWorkbook book;
    book.New(1);
    CXlsWorksheet& sheet = book.GetWorksheet(0);
    SetText(sheet, 0, 0, "Rahmen");
    SetNumber(sheet, 0, 1, 12.5);
    SetNumber(sheet, 0, 2, 7);
    SetNumber(sheet, 1, 1, 1.234);

    std::string expected;
    expected += Record("09 08", HexBytes("00 06 05 00 A0 19 CD 07 C9 C0 00 00 06 03 00 00"));
    expected += Record("3D 00", HexBytes("78 00 78 00 1F 3B 54 24 38 00 00 00 00 00 01 00 58 02"));
    expected += Repeated(Record("31 00", HexBytes("C8 00 00 00 FF 7F 90 01 00 00 00 00 00 00 05 01") +
                                             HexBytes("41 00 72 00 69 00 61 00 6C 00")),
                         4);
    expected += Repeated(Record("E0 00", HexBytes("00 00 00 00 F5 FF 20 00 00 00 00 00 00 00 00 00 00 00 C0 20")), 21);
    expected += Repeated(Record("93 02", HexBytes("00 80 00 FF")), 6);
    expected += Record("85 00", HexBytes("F5 02 00 00 00 00 06 00") + "Sheet1"); // the sheet's BOF at 757
    expected += Record("FC 00", HexBytes("01 00 00 00 01 00 00 00 06 00 00") + "Rahmen");
    expected += Record("0A 00", "");
    // The globals end at 757, the offset written in the BOUNDSHEET above.
    ASSERT_EQ(757u, expected.size());
    expected += Record("09 08", HexBytes("00 06 10 00 A0 19 CD 07 C9 C0 00 00 06 03 00 00"));
    // rows 0 to 2, the DBCELL at 913
    expected += Record("0B 02", HexBytes("00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 91 03 00 00"));
    // DIMENSIONS: rows 0 to 2, columns 0 to 3.
    expected += Record("00 02", HexBytes("00 00 00 00 02 00 00 00 00 00 03 00 00 00"));
    expected += Record("08 02", HexBytes("00 00 00 00 03 00 FF 00 00 00 00 00 00 00 00 00"));
    // Row 1 also spans columns 0 to 3, though its only cell is in column 1.
    expected += Record("08 02", HexBytes("01 00 00 00 03 00 FF 00 00 00 00 00 00 00 00 00"));
    // LABELSST: row 0, column 0, SST entry 0.
    expected += Record("FD 00", HexBytes("00 00 00 00 00 00 00 00 00 00"));
    // One MULRK for columns 1 and 2: the RK values of 12.5 and 7, then the last column, 2.
    expected += Record("BD 00", HexBytes("00 00 01 00 00 00 01 88 93 40 00 00 00 00 1C 40 02 00"));
    // 1.234 has no RK form, so it gets a NUMBER with the full double.
    expected += Record("03 02", HexBytes("01 00 01 00 00 00 58 39 B4 C8 76 BE F3 3F"));
    // 94 bytes back to the first ROW; row 0's cells 20 bytes after the first ROW, row 1's 36 after row 0's
    expected += Record("D7 00", HexBytes("5E 00 00 00 14 00 24 00"));
    // The only sheet stays selected, with options B6 06.
    expected += Record("3E 02", HexBytes("B6 06 00 00 00 00 40 00 00 00 00 00 00 00 00 00 00 00"));
    expected += Record("0A 00", "");
    EXPECT_EQ(expected, book.StreamBytes());
}

TEST(Workbook, CellsReadBackByXlrd)
{
    TempFolder folder;
    CXlsWorkbook book;
    book.New(1);
    CXlsWorksheet& sheet = book.GetWorksheet(0);
    SetText(sheet, 0, 0, "Pos");
    SetText(sheet, 0, 1, "Beschreibung");
    SetText(sheet, 0, 3, "Preis");
    for (int column = 0; column < 3; ++column) // one MULRK
        SetNumber(sheet, 1, column, column + 1);
    SetNumber(sheet, 2, 0, 1);                 // RK, LABELSST, RK
    SetText(sheet, 2, 1, "Rahmen wei\xDF");
    SetNumber(sheet, 2, 2, 3);
    SetNumber(sheet, 2, 3, 5300.75);           // NUMBER
    SetNumber(sheet, 3, 0, 300000.5);
    SetNumber(sheet, 3, 1, -0.07);
    SetNumber(sheet, 3, 2, 1234.5);
    SetNumber(sheet, 3, 3, 12.5);
    SetText(sheet, 4, 0, "");                  // no cell, no row
    SetText(sheet, 5, 1, "Preis in \x80, \x84Zitat\x93");
    SetText(sheet, 5, 7, "Pos");               // shared with row 0
    ASSERT_TRUE(book.SaveAs(folder / "zellen.xls"));

    // Six rows and eight columns, counted up to row 5 and column 7; row 4 does not appear.
    EXPECT_EQ("sheet 'Sheet1' 6 8\n"
              "0 0 text 'Pos'\n0 1 text 'Beschreibung'\n0 3 text 'Preis'\n"
              "1 0 number 1.0\n1 1 number 2.0\n1 2 number 3.0\n"
              "2 0 number 1.0\n2 1 text 'Rahmen wei\\xdf'\n2 2 number 3.0\n2 3 number 5300.75\n"
              "3 0 number 300000.5\n3 1 number -0.07\n3 2 number 1234.5\n3 3 number 12.5\n"
              "5 1 text 'Preis in \\u20ac, \\u201eZitat\\u201c'\n5 7 text 'Pos'\n",
              XlrdCells(folder / "zellen.xls"));
    // Five ROW records: rows 0 to 3 and row 5.
    EXPECT_EQ("sheet 0 rows 0-6 columns 0-8 blocks 1 row records 5 cell records 13\n", WalkRecords(folder / "zellen.xls"));
}

// Many strings, some UTF-16 and one longer than a record, run through several CONTINUE records.
TEST(Workbook, SharedStringsAcrossContinueRecords)
{
    TempFolder folder;
    CXlsWorkbook book;
    book.New(1);
    CXlsWorksheet& sheet = book.GetWorksheet(0);
    std::string expected = "sheet 'Sheet1' 1500 2\n";
    for (int row = 0; row < 1500; ++row) {
        // Every third text ends in the byte 0x80, which the listing expects to read back as the
        // euro sign.
        const std::string text = "Artikel " + std::to_string(row) + (row % 3 == 0 ? " \x80" : " EUR");
        SetText(sheet, row, 0, text);
        std::string shown = text.substr(0, text.size() - (row % 3 == 0 ? 1 : 0)) + (row % 3 == 0 ? "\\u20ac" : "");
        expected += std::to_string(row) + " 0 text '" + shown + "'\n";
        if (row == 700) {
            // Along with the 1500 texts in column 0, this gives 1501 cells.
            SetText(sheet, row, 1, std::string(20000, 'L'));
            expected += "700 1 text '" + std::string(20000, 'L') + "'\n";
        }
    }
    ASSERT_TRUE(book.SaveAs(folder / "texte.xls"));
    EXPECT_EQ(expected, XlrdCells(folder / "texte.xls"));
    // 1500 rows make 47 blocks.
    EXPECT_EQ("sheet 0 rows 0-1500 columns 0-2 blocks 47 row records 1500 cell records 1501\n", WalkRecords(folder / "texte.xls"));
}

TEST(Workbook, EqualTextsShareOneEntry)
{
    CXlsWorkbook book;
    book.New(1);
    for (int row = 0; row < 100; ++row)
        SetText(book.GetWorksheet(0), row, 0, "Wippe");
    const std::string stream = book.StreamBytes();
    // The SST header: 100 references, 1 unique string of length 5.
    EXPECT_NE(std::string::npos, stream.find(Record("FC 00", HexBytes("64 00 00 00 01 00 00 00 05 00 00") + "Wippe")));
}

// A sheet without cells: one INDEX entry 0, DIMENSIONS all 0, no row blocks.
TEST(Workbook, EmptySheet)
{
    TempFolder folder;
    CXlsWorkbook book;
    book.New(1);
    const std::string stream = book.StreamBytes();
    const std::size_t sheetStart = 748; // the globals with an empty SST
    // The sheet's BOF, of type 0x0010; its 20 bytes are skipped below.
    EXPECT_EQ(HexBytes("09 08 10 00 00 06 10 00"), stream.substr(sheetStart, 8));
    // No ROW, cell or DBCELL records follow INDEX and DIMENSIONS.
    EXPECT_EQ(Record("0B 02", std::string(20, '\0')) + Record("00 02", std::string(14, '\0')) +
                  Record("3E 02", HexBytes("B6 06 00 00 00 00 40 00 00 00 00 00 00 00 00 00 00 00")) +
                  Record("0A 00", ""),
              stream.substr(sheetStart + 20));
    ASSERT_TRUE(book.SaveAs(folder / "leer.xls"));
    EXPECT_EQ("sheet 'Sheet1' 0 0\n", XlrdCells(folder / "leer.xls"));
    EXPECT_EQ("sheet 0 rows 0-0 columns 0-0 blocks 0 row records 0 cell records 0\n", WalkRecords(folder / "leer.xls"));
}

// One case: the cells to fill, and what the listing's first line and the record walk should say.
struct SheetShape {
    const char* name;
    std::vector<std::pair<int, int>> numbers; // cells set to 1
    std::vector<std::pair<int, int>> emptyTexts;
    const char* xlrdFirstLine; // xlrd counts rows and columns up to the last cell
    const char* walk;
};

TEST(Workbook, RowBlocksAndSheetLimits)
{
    // Row 99 asked for makes 100 rows, so 4 blocks, the first without a cell. In the second case
    // the empty texts widen the sheet to 3 rows and 4 columns without adding records.
    const std::vector<SheetShape> shapes = {
        // the first block empty, with a DBCELL of its own
        {"row 40 of 100", {{40, 1}}, {{99, 0}}, "sheet 'Sheet1' 41 2\n",
         "sheet 0 rows 40-100 columns 1-2 blocks 4 row records 1 cell records 1\n"},
        {"row without cells", {{2, 1}}, {{0, 0}, {1, 3}}, "sheet 'Sheet1' 3 2\n",
         "sheet 0 rows 2-3 columns 1-4 blocks 1 row records 1 cell records 1\n"},
        {"last row and column", {{65535, 255}, {0, 0}}, {}, "sheet 'Sheet1' 65536 256\n",
         "sheet 0 rows 0-65536 columns 0-256 blocks 2048 row records 2 cell records 2\n"},
    };
    for (const SheetShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        TempFolder folder;
        CXlsWorkbook book;
        book.New(1);
        for (const auto& [row, column] : shape.numbers)
            SetNumber(book.GetWorksheet(0), row, column, 1);
        for (const auto& [row, column] : shape.emptyTexts)
            SetText(book.GetWorksheet(0), row, column, "");
        ASSERT_TRUE(book.SaveAs(folder / "form.xls"));
        const std::string cells = XlrdCells(folder / "form.xls");
        EXPECT_EQ(shape.xlrdFirstLine, cells.substr(0, cells.find('\n') + 1));
        EXPECT_EQ(shape.walk, WalkRecords(folder / "form.xls"));
    }
}

TEST(Workbook, CellsBeyondTheSheetLimitsAreRefused)
{
    CXlsWorksheet sheet;
    // The grid grows only for this call; the refused calls below leave it at 65536 by 256.
    EXPECT_NE(nullptr, sheet.Cell(65535, 255));
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{65536, 0}, {0, 256}, {-1, 0}, {0, -1}})
        EXPECT_EQ(nullptr, sheet.Cell(row, column)) << row << "," << column;
    EXPECT_EQ(65536, sheet.RowCount());
    EXPECT_EQ(256, sheet.ColumnCount());
}

TEST(Workbook, SeveralSheets)
{
    TempFolder folder;
    CXlsWorkbook book;
    book.New(2);
    // Sheet2 already exists after New(2).
    EXPECT_EQ(nullptr, book.AddWorksheet("Sheet2", -1));
    ASSERT_NE(nullptr, book.AddWorksheet(0)); // "Sheet3", in front
    ASSERT_EQ(3, book.WorksheetCount());
    SetText(book.GetWorksheet(0), 0, 0, "vorn");
    SetText(book.GetWorksheet(1), 1, 1, "Rahmen");
    // The same text on two sheets shares one SST entry, since one builder serves all sheets.
    SetText(book.GetWorksheet(2), 0, 0, "Rahmen");
    SetNumber(book.GetWorksheet(2), 0, 1, 2.5);
    ASSERT_TRUE(book.SaveAs(folder / "mappe.xls"));

    EXPECT_EQ("sheet 'Sheet3' 1 1\n0 0 text 'vorn'\n"
              "sheet 'Sheet1' 2 2\n1 1 text 'Rahmen'\n"
              "sheet 'Sheet2' 1 2\n0 0 text 'Rahmen'\n0 1 number 2.5\n",
              XlrdCells(folder / "mappe.xls"));
    EXPECT_EQ("sheet 0 rows 0-1 columns 0-1 blocks 1 row records 1 cell records 1\n"
              "sheet 1 rows 1-2 columns 1-2 blocks 1 row records 1 cell records 1\n"
              "sheet 2 rows 0-1 columns 0-2 blocks 1 row records 1 cell records 2\n",
              WalkRecords(folder / "mappe.xls"));
    const std::string stream = book.StreamBytes();
    const std::string notSelected = Record("3E 02", HexBytes("B6 04 00 00 00 00 40 00 00 00 00 00 00 00 00 00 00 00"));
    // The two sheets after the first carry WINDOW2 with B6 04.
    EXPECT_EQ(2, [&] {
        int count = 0;
        for (std::size_t at = stream.find(notSelected); at != std::string::npos; at = stream.find(notSelected, at + 1))
            ++count;
        return count;
    }());
}

TEST(Workbook, SavesAgainAndReportsWhatItCannotWrite)
{
    TempFolder folder;
    CXlsWorkbook book;
    book.New(1);
    EXPECT_FALSE(book.Save()); // no file yet
    // A path in a folder that does not exist cannot be written.
    EXPECT_FALSE(book.SaveAs(folder / "fehlt" / "mappe.xls"));

    // SaveAs overwrites the file already there.
    WriteTestFile(folder / "mappe.xls", "alter Inhalt");
    SetNumber(book.GetWorksheet(0), 0, 0, 1);
    ASSERT_TRUE(book.SaveAs(folder / "mappe.xls"));
    SetNumber(book.GetWorksheet(0), 40, 0, 2);
    // Save writes the same path again from the grown cells; row 40 adds a second block.
    ASSERT_TRUE(book.Save());
    EXPECT_EQ("sheet 'Sheet1' 41 1\n0 0 number 1.0\n40 0 number 2.0\n", XlrdCells(folder / "mappe.xls"));
    EXPECT_EQ("sheet 0 rows 0-41 columns 0-1 blocks 2 row records 2 cell records 2\n", WalkRecords(folder / "mappe.xls"));
}
