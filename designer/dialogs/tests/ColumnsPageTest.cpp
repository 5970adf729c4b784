/*
 * Tests ColumnsPage with a scripted message sink. Columns are compared as stored, as type, start
 * and end in tenths of a millimetre; the list and rest texts are compared as one joined string,
 * and warnings by their texts. The last test puts texts and lines on rows and checks how their
 * column indices follow deletions and insertions.
 */
#include "designer/dialogs/ColumnsPage.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

// These are the exact warning texts the tests expect ColumnsPage to show.
const std::string NoWidthLeft = "Variable Spalte hat Breite 0";
const std::string OnlyOneRemaining = "Es darf nur eine Restbreite-Spalte vorkommen!";

// Joins each line as number|type|width; then adds the rest text, so a page without columns reads
// as the rest text alone.
std::string ListText(const ColumnsPage& page)
{
    std::string text;
    for (const ColumnLine& line : page.Lines())
        text += line.number + "|" + line.type + "|" + line.width + ";";
    return text + page.RestText();
}

struct ColumnsFixture : testing::Test {
    std::vector<TemplateColumn> columns;
    std::vector<RowDefinition> rows;
    platform::ScriptedMessages messages;
};

TEST_F(ColumnsFixture, FixedAndRemainingColumnsAreLaidOutWithoutGaps)
{
    ColumnsPage page(columns, rows, 1700);
    EXPECT_EQ("Restbreite: 170 mm", ListText(page));
    page.Add(ColumnsPage::FixedWidth, "20");
    page.Add(ColumnsPage::RemainingWidth, "");
    page.Add(ColumnsPage::FixedWidth, "30");
    // In a work width of 1700, the fixed 200 and 300 leave 1200 for the remaining column at
    // 200..1400, and the last fixed column follows at 1400..1700.
    EXPECT_EQ((std::vector<TemplateColumn>{{0, 0, 200}, {1, 200, 1400}, {0, 1400, 1700}}), columns);
    EXPECT_EQ("1|Fest|20 mm;2|Restbreite|auto: 120 mm;3|Fest|30 mm;Restbreite: 0 mm", ListText(page));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ColumnsFixture, TwoRemainingColumnsAreWarnedAboutAndEachGetsTheWholeRest)
{
    ColumnsPage page(columns, rows, 1000);
    page.Add(ColumnsPage::RemainingWidth, "");
    EXPECT_TRUE(messages.Shown().empty());
    page.Add(ColumnsPage::FixedWidth, "40");
    page.Add(ColumnsPage::RemainingWidth, "");
    // The fixed 400 of 1000 leaves 600, which each remaining column gets in full, so the layout
    // runs to 1600. The warning appears only once there is a second remaining column.
    EXPECT_EQ((std::vector<TemplateColumn>{{1, 0, 600}, {0, 600, 1000}, {1, 1000, 1600}}), columns);
    EXPECT_EQ("1|Restbreite|;2|Fest|40 mm;3|Restbreite|auto: 60 mm;Restbreite: 0 mm", ListText(page));
    EXPECT_EQ(std::vector<std::string>{OnlyOneRemaining}, messages.ShownTexts());
}

TEST_F(ColumnsFixture, FixedColumnsWiderThanTheWorkAreaLeaveTheRemainingColumnNothing)
{
    ColumnsPage page(columns, rows, 500);
    page.Add(ColumnsPage::RemainingWidth, "");
    EXPECT_TRUE(messages.Shown().empty());
    page.Add(ColumnsPage::FixedWidth, "60");
    EXPECT_EQ(std::vector<std::string>{NoWidthLeft}, messages.ShownTexts());
    // A fixed 600 in a work width of 500 leaves -100. The remaining column still takes it and ends
    // before it starts; the list shows -10 mm and the rest as 0 mm.
    EXPECT_EQ((std::vector<TemplateColumn>{{1, 0, -100}, {0, -100, 500}}), columns);
    EXPECT_EQ("1|Restbreite|auto: -10 mm;2|Fest|60 mm;Restbreite: 0 mm", ListText(page));
}

TEST_F(ColumnsFixture, InsertReplaceAndDeleteActOnTheSelectionOnly)
{
    ColumnsPage page(columns, rows, 1700);
    page.Add(ColumnsPage::FixedWidth, "10");
    page.Add(ColumnsPage::FixedWidth, "20");
    page.Insert(std::nullopt, ColumnsPage::FixedWidth, "5");
    page.Replace(std::nullopt, ColumnsPage::FixedWidth, "5");
    page.Delete(std::nullopt);
    // Index 7 lies past the two columns and changes nothing, like the calls without a selection.
    page.Delete(7);
    EXPECT_EQ(2u, columns.size());

    page.Insert(1, ColumnsPage::FixedWidth, "fünf"); // no number: 0
    // The unparsable width gives 0, so the inserted column sits at 100..100 between the others.
    EXPECT_EQ((std::vector<TemplateColumn>{{0, 0, 100}, {0, 100, 100}, {0, 100, 300}}), columns);
    page.Replace(1, ColumnsPage::RemainingWidth, "99");
    // The replacing remaining column ignores the typed 99 and takes the rest: 1700 - 300 = 1400.
    EXPECT_EQ((std::vector<TemplateColumn>{{0, 0, 100}, {1, 100, 1500}, {0, 1500, 1700}}), columns);
    page.Delete(0);
    EXPECT_EQ((std::vector<TemplateColumn>{{1, 0, 1500}, {0, 1500, 1700}}), columns);
}

// Labels each text with its starting span, so the later spans can be compared with where the text
// began.
RowDefinition RowOver(std::vector<std::pair<int, int>> textSpans, std::pair<int, int> lineSpan)
{
    RowDefinition row;
    for (const auto& [from, to] : textSpans) {
        RowText text;
        text.FromColumn = from;
        text.ToColumn = to;
        text.Value = std::to_string(from) + "-" + std::to_string(to);
        row.Texts.push_back(text);
    }
    row.Lines.push_back({lineSpan.first, lineSpan.second, 0, 1});
    return row;
}

std::string Spans(const RowDefinition& row)
{
    std::string spans;
    for (const RowText& text : row.Texts)
        spans += text.Value + ":" + std::to_string(text.FromColumn) + "-" + std::to_string(text.ToColumn) + " ";
    for (const RowLine& line : row.Lines)
        spans += "Linie:" + std::to_string(line.FromColumn) + "-" + std::to_string(line.ToColumn);
    return spans;
}

TEST_F(ColumnsFixture, RowElementsStayOnTheirColumnsWhenColumnsAreDeletedOrInserted)
{
    ColumnsPage page(columns, rows, 1700);
    for (int i = 0; i < 4; ++i)
        page.Add(ColumnsPage::FixedWidth, "10");
    // Spans are 0-based over four columns: one text per column, one across all, one across the
    // middle two, and a line over columns 1 to 3.
    rows = {RowOver({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 3}, {1, 2}}, {1, 3})};

    // Deleting column 1 drops the text lying only on it, shifts later indices down, and shrinks
    // spans that covered it: 0-3 becomes 0-2, and 1-2 becomes 1-1.
    page.Delete(1);
    EXPECT_EQ("0-0:0-0 2-2:1-1 3-3:2-2 0-3:0-2 1-2:1-1 Linie:1-2", Spans(rows[0]))
        << "the text on the deleted column goes with it";
    // Deleting column 2 drops text "3-3" and shrinks the line to 1-1.
    page.Delete(2);
    EXPECT_EQ("0-0:0-0 2-2:1-1 0-3:0-1 1-2:1-1 Linie:1-1", Spans(rows[0]));
    // Inserting before column 1 shifts every element starting at 1 or later up by one, while the
    // span starting at 0 only grows at its end, from 0-1 to 0-2.
    page.Insert(1, ColumnsPage::FixedWidth, "10");
    EXPECT_EQ("0-0:0-0 2-2:2-2 0-3:0-2 1-2:2-2 Linie:2-2", Spans(rows[0]));
}

} // namespace
