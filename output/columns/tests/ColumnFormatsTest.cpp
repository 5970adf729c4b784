#include "output/columns/ColumnFormats.h"

#include "core/strings/MainStrings.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase {
    const char* text;
    int format;
    int qualifier;
    const char* expected;
};

TEST(FormatExportValue, WritesEachFormatAsTheTextExportNeeds)
{
    const FieldCase cases[] = {
        // "Text": enclosed in the chosen qualifier, a qualifier inside stays single.
        {"Rahmen", ExportColumn::Text, DoubleQuote, "\"Rahmen\""},
        {"Rahmen", ExportColumn::Text, Apostrophe, "'Rahmen'"},
        {"Rahmen", ExportColumn::Text, NoQualifier, "Rahmen"},
        {"5\" Zoll", ExportColumn::Text, DoubleQuote, "\"5\" Zoll\""},
        {"", ExportColumn::Text, DoubleQuote, "\"\""},
        // "Zahl mit Komma": one point becomes a comma; two points, or a point and a comma, stay.
        {"12.50", ExportColumn::NumberWithComma, DoubleQuote, "12,50"},
        {"1.234.50", ExportColumn::NumberWithComma, DoubleQuote, "1.234.50"},
        {"1,234.50", ExportColumn::NumberWithComma, DoubleQuote, "1,234.50"},
        {"12", ExportColumn::NumberWithComma, DoubleQuote, "12"},
        // "Zahl mit Punkt": the mirror image.
        {"12,50", ExportColumn::NumberWithPoint, DoubleQuote, "12.50"},
        {"1,2,3", ExportColumn::NumberWithPoint, DoubleQuote, "1,2,3"},
        {"1.2,3", ExportColumn::NumberWithPoint, DoubleQuote, "1.2,3"},
        // "undefiniert", "Zahl" and no format leave the field alone and add no qualifier.
        {"12.50", ExportColumn::Undefined, DoubleQuote, "12.50"},
        {"12.50", ExportColumn::Number, DoubleQuote, "12.50"},
        {"12.50", 0, DoubleQuote, "12.50"},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(c.expected, FormatExportValue(c.text, c.format, c.qualifier))
            << c.text << " format " << c.format << " qualifier " << c.qualifier;
}

TEST(ColumnFormats, EachModeOffersItsFormatsWithTheirNames)
{
    const auto text = ColumnFormatsOf(ColumnTypesMode::TextExport);
    ASSERT_EQ(4u, text.size());
    const char* textNames[] = {"undefiniert", "Text", "Zahl mit Komma", "Zahl mit Punkt"};
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(static_cast<int>(i) + 1, text[i].Format);
        EXPECT_EQ(textNames[i], LoadMainString(text[i].StringId));
    }
    const auto excel = ColumnFormatsOf(ColumnTypesMode::ExcelExport);
    ASSERT_EQ(2u, excel.size());
    EXPECT_EQ(ExportColumn::Text, excel[0].Format);
    EXPECT_EQ("Text", LoadMainString(excel[0].StringId));
    EXPECT_EQ(ExportColumn::Number, excel[1].Format);
    EXPECT_EQ("Zahl", LoadMainString(excel[1].StringId));

    EXPECT_EQ("kein", QualifierText(NoQualifier));
    EXPECT_EQ("\"", QualifierText(DoubleQuote));
    EXPECT_EQ("'", QualifierText(Apostrophe));
}

TEST(ColumnTypeRows, NameAndFormatEachColumnFromItsRow)
{
    std::vector<ExportColumn> columns{{"#POS_NR#", 0}, {"Menge", 0}, {"Preis", 0}, {"Elf", 7}};
    const ColumnTypeRow rows[] = {{"Pos", 1}, {"Anzahl", -1}, {"Preis", 2}};

    ApplyColumnTypeRows(columns, rows, ColumnTypesMode::TextExport);
    EXPECT_EQ("Pos", columns[0].Name);
    EXPECT_EQ(ExportColumn::Text, columns[0].Format);
    EXPECT_EQ("Anzahl", columns[1].Name);
    EXPECT_EQ(0, columns[1].Format);
    EXPECT_EQ(ExportColumn::NumberWithComma, columns[2].Format);
    // A column beyond the dialog's rows keeps its name and is written unformatted.
    EXPECT_EQ("Elf", columns[3].Name);
    EXPECT_EQ(0, columns[3].Format);

    ApplyColumnTypeRows(columns, rows, ColumnTypesMode::ExcelExport);
    EXPECT_EQ(ExportColumn::Number, columns[0].Format);
    EXPECT_EQ(0, columns[2].Format); // no third entry in the Excel list
}

} // namespace
