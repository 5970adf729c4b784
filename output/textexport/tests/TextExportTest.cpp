/*
 * Tests BuildTextExport against a four-column template whose rows cover headings, a general row, a
 * title row and a text-line row. There are three print rows: a title, a position with a two-line
 * description and a text line. Each test changes the separator, the qualifier, the header line or
 * the export columns, and compares the exact text. ScriptedMessages captures messages, so a test
 * can check which ones were shown.
 */
#include "output/textexport/TextExport.h"

#include "core/placeholders/ReplaceString.h"
#include "core/prices/DiscountSettings.h"
#include "core/project/ProjectData.h"
#include "core/settings/ProgramSettings.h"
#include "output/columns/ColumnFormats.h"
#include "output/formexport/tests/ExportTestRows.h"
#include "platform/Messages.h"
#include "templates/model/PrintTemplate.h"

#include <gtest/gtest.h>

namespace {

using namespace exporttest;

class TextExportTest : public ::testing::Test {
protected:
    TextExportTest()
    {
        // Columns start at 0, 150, 400 and 1400, each 100 wide.
        for (int left : {0, 150, 400, 1400})
            printTemplate.Columns.push_back({0, left, left + 100});
        printTemplate.Rows = {
            Row(0, 800, {{0, 0, 0, 0, "Pos"}, {1, 1, 1, 0, "Menge"}, {2, 2, 0, 0, "Beschreibung"}, {3, 3, 1, 0, "Preis"}}),
            Row(0, 0, {{0, 0, 0, 0, "#POS_NR#"}, {1, 1, 1, 0, "#POS_AMOUNT# #POS_UNIT#"},
                       {2, 2, 0, 0, "#POS_DESCRIPTION#"}, {3, 3, 1, 0, "#POS_GPRICE#"}}),
            // A title's text spans the columns 1 to 3 and lands in the field of column 1.
            Row(2, 1, {{0, 0, 0, 0, "#POS_NR#"}, {1, 3, 0, 0, "#POS_DESCRIPTION#"}}),
            Row(4, 1, {{2, 2, 0, 0, "#POS_DESCRIPTION# am #DATE#"}}),
        };
        // The #BR# in the description splits its field into two lines. This row of type 1 has no
        // definition of its own and falls back to the general row.
        rows = {Printed(2, 1, "1", "", "", "Erdgeschoss", ""),
                Printed(1, 1, "1.1", "2", "Stk.", "Rahmen (wei\xdf)#BR#Einsatz; Wippe", "25.00"),
                Printed(4, 1, "", "", "", "Hinweis", "")};
        // Menge has no defined format and is written without a qualifier; the two Text columns are
        // quoted, and Preis shows its decimal with a comma.
        layout.Columns = {{"Pos", ExportColumn::Text},
                          {"Menge", ExportColumn::Undefined},
                          {"Beschreibung", ExportColumn::Text},
                          {"Preis", ExportColumn::NumberWithComma}};
    }

    bool Build()
    {
        // Clearing first lets a test call Build twice and compare only the latest text.
        text.clear();
        return BuildTextExport(printTemplate, rows, layout, sources, text);
    }

    CPrintTemplate printTemplate;
    std::vector<PrintRow> rows;
    TextExportLayout layout;
    CProgramSettings settings;
    CProjectData project;
    CDiscountSettings discounts;
    PlaceholderSources sources{settings, project, discounts};
    platform::ScriptedMessages messages;
    std::string text;
};

TEST_F(TextExportTest, SemicolonFileWithHeaderQualifierAndTwoLineRow)
{
    layout.Separator = ';';
    layout.Qualifier = DoubleQuote;
    layout.HeaderLine = true;
    ASSERT_TRUE(Build());
    // The title's description lands in the Menge field and is unquoted. The description's second
    // line has empty, but still quoted, Pos and Beschreibung fields where needed, and #DATE# is
    // left as it stands.
    EXPECT_EQ("\"Pos\";\"Menge\";\"Beschreibung\";\"Preis\"\r\n"
              "\"1\";Erdgeschoss;\"\";\r\n"
              "\"1.1\";2 Stk.;\"Rahmen (wei\xdf)\";25,00\r\n"
              "\"\";;\"Einsatz, Wippe\";\r\n"
              "\"\";;\"Hinweis am #DATE#\";\r\n",
              text);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(TextExportTest, TabFileKeepsSemicolonsAndWritesNoHeaderWhenNotAsked)
{
    layout.Separator = '\t';
    layout.Qualifier = Apostrophe;
    // With a point format the price keeps 25.00, and a tab file keeps the semicolon inside the
    // description.
    layout.Columns[3].Format = ExportColumn::NumberWithPoint;
    ASSERT_TRUE(Build());
    EXPECT_EQ("'1'\tErdgeschoss\t''\t\r\n"
              "'1.1'\t2 Stk.\t'Rahmen (wei\xdf)'\t25.00\r\n"
              "''\t\t'Einsatz; Wippe'\t\r\n"
              "''\t\t'Hinweis am #DATE#'\t\r\n",
              text);
}

TEST_F(TextExportTest, ColumnsWithoutExportColumnAreWrittenAsTheyStand)
{
    // Only Pos keeps an export column, so the other fields, such as 1.234.50, are written
    // unchanged.
    layout.Columns.resize(1);
    layout.Qualifier = NoQualifier;
    rows = {Printed(1, 1, "1.1", "2", "Stk.", "Teil", "1.234.50")};
    ASSERT_TRUE(Build());
    EXPECT_EQ("1.1\t2 Stk.\tTeil\t1.234.50\r\n", text);

    // A template whose elements name columns it does not have: those texts are left out.
    printTemplate.Rows[1].Texts.push_back({7, 9, 0, 0, "verloren"});
    printTemplate.Rows[1].Texts.push_back({-1, 0, 0, 0, "verloren"});
    ASSERT_TRUE(Build());
    EXPECT_EQ("1.1\t2 Stk.\tTeil\t1.234.50\r\n", text);
}

TEST_F(TextExportTest, ARowWithoutDefinitionStopsTheExport)
{
    // The title row still has its own definition and is written, but the position row then finds
    // none, so only the header line and the title line remain.
    printTemplate.Rows.erase(printTemplate.Rows.begin() + 1); // no general row
    layout.HeaderLine = true;
    layout.Qualifier = NoQualifier;
    EXPECT_FALSE(Build());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Fehler: Keine allgemeine Zeile in Dokumentvorlage definiert!", messages.Shown()[0].text);
    EXPECT_EQ("Pos\tMenge\tBeschreibung\tPreis\r\n1\tErdgeschoss\t\t\r\n", text);
}

} // namespace
