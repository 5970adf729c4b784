/*
 * Tests SetExportCell's parsing and FillExcelSheet on an in-memory worksheet. The fixture builds a
 * four-column template with four row definitions, five print rows and a layout whose columns 1 and
 * 3 are "Zahl" columns; each test changes one part before calling Fill. Cells flattens the sheet
 * into "row,column=value" strings, numbers marked with "#" and empty cells left out, so a whole
 * sheet is compared in one assertion. The scripted messages are checked for their count and text.
 */
#include "xls/export/ExcelExport.h"

#include "core/placeholders/ReplaceString.h"
#include "core/prices/DiscountSettings.h"
#include "core/project/ProjectData.h"
#include "core/settings/ProgramSettings.h"
#include "output/formexport/tests/ExportTestRows.h"
#include "platform/Messages.h"
#include "templates/model/PrintTemplate.h"
#include "xls/workbook/XlsWorksheet.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace {

using namespace exporttest;

PriceGroupSum Sum(const char* producer, const char* group, double shown)
{
    PriceGroupSum sum;
    sum.Producer = producer;
    sum.PriceGroup = group;
    sum.ShownSum = shown;
    return sum;
}

// The sheet's cells, one "row,column=value" each, numbers marked with "#".
std::vector<std::string> Cells(const CXlsWorksheet& sheet)
{
    std::vector<std::string> cells;
    for (int row = 0; row < sheet.RowCount(); ++row) {
        const std::vector<CXlsCell>& line = sheet.Row(row);
        for (std::size_t column = 0; column < line.size(); ++column) {
            const CXlsCell& cell = line[column];
            const std::string at = std::to_string(row) + "," + std::to_string(column) + "=";
            if (cell.GetType() == CXlsCell::Text)
                cells.push_back(at + cell.TextValue());
            else if (cell.GetType() == CXlsCell::Double)
                cells.push_back(at + "#" + std::to_string(cell.DoubleValue()));
        }
    }
    return cells;
}

class ExcelSheetTest : public ::testing::Test {
protected:
    ExcelSheetTest()
    {
        for (int left : {0, 150, 400, 1400})
            printTemplate.Columns.push_back({0, left, left + 100});
        printTemplate.Rows = {
            Row(0, 800, {{0, 0, 0, 0, "Pos"}, {2, 2, 0, 0, "Beschreibung"}, {3, 3, 1, 0, "Preis"}}),
            Row(0, 0, {{0, 0, 0, 0, "#POS_NR#"}, {2, 2, 0, 0, "#POS_DESCRIPTION#"}, {3, 3, 1, 0, "#POS_GPRICE#"}}),
            // A title's text spans the columns 1 to 3 and lands in column 1.
            Row(2, 1, {{0, 0, 0, 0, "#POS_NR#"}, {1, 3, 0, 0, "#POS_DESCRIPTION#"}}),
            Row(4, 1, {{2, 2, 0, 0, "#POS_DESCRIPTION# am #DATE#"}}),
        };
        rows = {Printed(2, 1, "1", "", "", "Erdgeschoss", ""),
                Printed(1, 1, "1.1", "", "", "Rahmen (wei\xdf)#BR#Einsatz", "1234.50"),
                Printed(3, 1, "1.2", "", "", "Leuchte", "(12.50)"),
                Printed(1, 1, "1.3", "", "", "Dose", ""),
                Printed(4, 1, "", "", "", "Hinweis", "")};
        layout.Columns = {{"Position", ExportColumn::Text},
                          {"Menge", ExportColumn::Number},
                          {"Text", ExportColumn::Text},
                          {"Betrag", ExportColumn::Number}};
    }

    bool Fill() { return FillExcelSheet(printTemplate, rows, sums, layout, sources, sheet); }

    CPrintTemplate printTemplate;
    std::vector<PrintRow> rows;
    std::vector<PriceGroupSum> sums;
    ExcelSheetLayout layout;
    CProgramSettings settings;
    CProjectData project;
    CDiscountSettings discounts;
    // The sources refer to the three members above, so those must stay declared before it to be
    // constructed first.
    PlaceholderSources sources{settings, project, discounts};
    // Collects the messages the code shows; the tests read them through Shown() and reset them
    // with Clear().
    platform::ScriptedMessages messages;
    CXlsWorksheet sheet;
};

} // namespace

TEST(SetExportCell, NumbersAndTexts)
{
    struct Case {
        const char* text;
        int format;
        CXlsCell::Type type;
        double number;
    };
    // "12,5" gives 12 because the comma ends the number; "1e999" gives DBL_MAX rather than
    // infinity; "inf", "nan", "(12.50)" and "Fehler" give 0.
    const std::vector<Case> cases = {
        {"1234.50", ExportColumn::Number, CXlsCell::Double, 1234.5},
        {" -3.5 Stk.", ExportColumn::Number, CXlsCell::Double, -3.5},
        {"12,5", ExportColumn::Number, CXlsCell::Double, 12.0},
        {"", ExportColumn::Number, CXlsCell::Double, 0.0},
        {"(12.50)", ExportColumn::Number, CXlsCell::Double, 0.0},
        {"Fehler", ExportColumn::Number, CXlsCell::Double, 0.0},
        {"inf", ExportColumn::Number, CXlsCell::Double, 0.0},
        {"nan", ExportColumn::Number, CXlsCell::Double, 0.0},
        {"1e999", ExportColumn::Number, CXlsCell::Double, DBL_MAX},
        {"1234.50", ExportColumn::Text, CXlsCell::Text, 0.0},
        {"", ExportColumn::Text, CXlsCell::Empty, 0.0},
        {"", 0, CXlsCell::Empty, 0.0},
    };
    for (const Case& c : cases) {
        CXlsCell cell;
        // The cell holds a text first, so each case shows that SetExportCell replaces it; an empty
        // text turns it back to Empty rather than keeping "alt".
        cell.SetString("alt");
        SetExportCell(cell, c.text, c.format);
        EXPECT_EQ(c.type, cell.GetType()) << c.text;
        if (c.type == CXlsCell::Double) {
            EXPECT_EQ(c.number, cell.DoubleValue()) << c.text;
        }
        if (c.type == CXlsCell::Text) {
            EXPECT_EQ(c.text, cell.TextValue());
        }
    }
}

TEST_F(ExcelSheetTest, HeaderRowAndOneSheetRowPerLine)
{
    // The header names go into row 0 as texts even above the "Zahl" columns, since FillExcelSheet
    // writes them with the Text format; otherwise "Menge" would be 0.
    layout.HeaderRow = true;
    ASSERT_TRUE(Fill());
    // The two-line description takes two sheet rows, the second holding that column alone; an empty text in
    // a "Zahl" column is the number 0, in a "Text" column no cell.
    EXPECT_EQ(Cells(sheet), (std::vector<std::string>{
                                "0,0=Position", "0,1=Menge", "0,2=Text", "0,3=Betrag",
                                "1,0=1", "1,1=#0.000000",
                                "2,0=1.1", "2,2=Rahmen (wei\xdf)", "2,3=#1234.500000",
                                "3,2=Einsatz",
                                "4,0=1.2", "4,2=Leuchte", "4,3=#0.000000",
                                "5,0=1.3", "5,2=Dose", "5,3=#0.000000",
                                "6,2=Hinweis am #DATE#"}));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ExcelSheetTest, WithoutHeaderTheRowsStartAtTheTop)
{
    layout.Columns.resize(1); // the other columns take texts
    // Keeps only the title and position 1.1; with column 1 now a text column, "Erdgeschoss" and
    // "1234.50" stay texts.
    rows.resize(2);
    ASSERT_TRUE(Fill());
    EXPECT_EQ(Cells(sheet), (std::vector<std::string>{"0,0=1", "0,1=Erdgeschoss", "1,0=1.1", "1,2=Rahmen (wei\xdf)",
                                                      "1,3=1234.50", "2,2=Einsatz"}));
}

TEST_F(ExcelSheetTest, PriceGroupSumsAfterAnEmptyRow)
{
    rows.resize(1);
    // The third sum's empty producer leaves its first cell empty, hence no "4,0" entry in the
    // expected cells.
    sums = {Sum("Hersteller A", "RG1", 10.5), Sum("Hersteller B", "RG1", 2), Sum("", "RG2", 7.25)};
    layout.PriceGroupSums = true;
    ASSERT_TRUE(Fill());
    EXPECT_EQ(Cells(sheet), (std::vector<std::string>{"0,0=1", "0,1=#0.000000", "2,0=Hersteller A", "2,1=RG1",
                                                      "2,2=#10.500000", "3,0=Hersteller B", "3,1=RG1", "3,2=#2.000000",
                                                      "4,1=RG2", "4,2=#7.250000"}));

    layout.PriceGroupSums = false;
    // A fresh sheet, since Fill writes into whatever sheet it is given.
    sheet = CXlsWorksheet();
    ASSERT_TRUE(Fill());
    // With the sums off and one print row, only row 0 exists; no empty row is appended.
    EXPECT_EQ(1, sheet.RowCount());
}

TEST_F(ExcelSheetTest, RowWithoutDefinitionStopsTheExport)
{
    // Without this definition the type-1 print rows have none, and the fill stops at the first of
    // them.
    printTemplate.Rows.erase(printTemplate.Rows.begin() + 1); // no general row
    EXPECT_FALSE(Fill());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Fehler: Keine allgemeine Zeile in Dokumentvorlage definiert!", messages.Shown()[0].text);
}

// More lines than a sheet has rows, or a template column past the last one: a message, no crash.
TEST_F(ExcelSheetTest, WhatDoesNotFitOnASheetStopsTheExport)
{
    std::string lines;
    // With the first row's line, these 65,536 lines need one row more than the sheet has.
    for (int i = 0; i < 65536; ++i)
        lines += "Zeile\n";
    rows = {Printed(1, 1, "1", "", "", "erste", ""), Printed(1, 1, "2", "", "", lines.c_str(), "")};
    EXPECT_FALSE(Fill());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_NE(std::string::npos, messages.Shown()[0].text.find("65.536 Zeilen, 256 Spalten"));

    messages.Clear();
    sheet = CXlsWorksheet();
    // Template columns up to index 256 are added so the text placed at 256 has a column; a sheet
    // holds only 0 to 255.
    for (int column = 4; column <= 256; ++column)
        printTemplate.Columns.push_back({0, 10 * column, 10 * column + 10});
    printTemplate.Rows[1].Texts.push_back({256, 256, 0, 0, "zu weit"});
    rows.resize(1);
    EXPECT_FALSE(Fill());
    EXPECT_EQ(1u, messages.Shown().size());
}
