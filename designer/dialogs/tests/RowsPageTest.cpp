/*
 * Drives RowsPage against a vector of row definitions that holds one title row. The page lists the
 * row types, marking those that are defined. It loads a selected type's definition into a working
 * row of texts and lines and edits one element at a time through its text fields. It writes the
 * working row back into the vector only in SaveRowDefinition. AddElement checks the typed values
 * and reports refusals through the fixture's scripted messages.
 */
#include "designer/dialogs/RowsPage.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

// Positions in the list of row types, which holds 14 lines and begins with Spaltenkopf.
constexpr std::size_t Allgemein = 1;
constexpr std::size_t Titel = 5;
constexpr std::size_t Titelsumme = 6;

// One "name=mark;" for each row type that has a definition, in list order.
std::string Defined(const RowsPage& page)
{
    std::string defined;
    for (const RowTypeLine& line : page.RowTypeLines())
        if (!line.defined.empty())
            defined += line.name + "=" + line.defined + ";";
    return defined;
}

// One line per element of the working row, texts before lines, with the fields as the list shows
// them.
std::string Elements(const RowsPage& page)
{
    std::string text;
    for (const ElementLine& line : page.ElementLines())
        text += line.type + "|" + line.from + "|" + line.to + "|" + line.content + "|" + line.parameter + "\n";
    return text;
}

struct RowsFixture : testing::Test {
    RowsFixture()
    {
        defaultFont.lfFaceName = "Verdana";
        defaultFont.lfHeight = 9;
        // Titel as plug-in type 2, position 1, with 40 before and 20 after. It has no texts yet
        // and one line from column index 0 to 2, 45 below the top and 2 pixels wide.
        RowDefinition title{2, 1, 40, 20, {}, {{0, 2, 45, 2}}};
        RowText text;
        text.FromColumn = 1;
        text.ToColumn = 2;
        text.Value = "#POS_DESCRIPTION#";
        text.Adjust = 1;
        text.Font.lfWeight = 700;
        text.Font.lfItalic = 1;
        title.Texts.push_back(text);
        rows = {title};
    }

    std::vector<RowDefinition> rows;
    LogFont defaultFont;
    platform::ScriptedMessages messages;
};

TEST_F(RowsFixture, TheRowTypesAreListedWithTheirDefinitions)
{
    RowsPage page(rows, defaultFont);
    ASSERT_EQ(14u, page.RowTypeLines().size());
    EXPECT_EQ("Spaltenkopf", page.RowTypeLines()[0].name);
    EXPECT_EQ("Titel=X;", Defined(page));
    EXPECT_TRUE(page.AutoRead);
    EXPECT_EQ("Verdana", page.WorkingFont.lfFaceName);
}

TEST_F(RowsFixture, ClickingARowTypeLoadsItsDefinitionAsTheWorkingRow)
{
    RowsPage page(rows, defaultFont);
    page.SelectRowType(Titel);
    // Distances show in millimetres, so 40 gives "4". Columns show one-based, so indexes 1 and 2
    // give "2" and "3". A line's upper distance shows in millimetres with one decimal, and Adjust
    // 1 reads as rechts.
    EXPECT_EQ("4", page.Before);
    EXPECT_EQ("2", page.After);
    EXPECT_EQ("Text|2|3|#POS_DESCRIPTION#|Arial 10, rechts,F,I\n"
              "Linie|1|3|Linienbreite:2 Pixel|Abstand oben:4.5 mm\n",
              Elements(page));
    // Titelsumme has no definition, so with AutoRead the working row becomes empty.
    page.SelectRowType(Titelsumme);
    EXPECT_EQ("0", page.Before);
    EXPECT_EQ("", Elements(page));
}

TEST_F(RowsFixture, ClickingAnElementLoadsItIntoTheResetEditor)
{
    RowsPage page(rows, defaultFont);
    page.SelectRowType(Titel);
    page.SelectElement(0);
    EXPECT_EQ(RowsPage::TextElement, page.Kind);
    EXPECT_EQ("2", page.From);
    EXPECT_EQ("3", page.To);
    EXPECT_EQ("#POS_DESCRIPTION#", page.Text);
    EXPECT_EQ(1, page.Adjust);
    // The selected text's own font becomes the working font.
    EXPECT_EQ("Arial", page.WorkingFont.lfFaceName);

    // Selecting a line resets the text fields of the editor but keeps the working font, which the
    // next added text receives.
    page.SelectElement(1);
    EXPECT_EQ(RowsPage::LineElement, page.Kind);
    EXPECT_EQ("1", page.From);
    EXPECT_EQ("2", page.LineWidth);
    EXPECT_EQ("45", page.UpperDistance);
    EXPECT_EQ("", page.Text) << "the editor was reset";
    EXPECT_EQ(0, page.Adjust);
    EXPECT_EQ("Arial", page.WorkingFont.lfFaceName) << "the working font stays";

    // With no selection the editor is reset: text kind, column 1, width 1 and distance 0.
    page.SelectElement(std::nullopt);
    EXPECT_EQ(RowsPage::TextElement, page.Kind);
    EXPECT_EQ("1", page.From);
    EXPECT_EQ("1", page.LineWidth);
    EXPECT_EQ("0", page.UpperDistance);
}

TEST_F(RowsFixture, ATextSavedForColumnsTwoToFourSpansColumnIndexesOneToThree)
{
    RowsPage page(rows, defaultFont);
    // Allgemein has no definition yet, so the working row starts empty and the working font is the
    // default font.
    page.SelectRowType(Allgemein);
    page.From = "2";
    page.To = "4";
    page.Text = "#POS_NR#\nzweite Zeile";
    page.AddElement();
    page.Kind = RowsPage::LineElement;
    page.From = "1";
    page.LineWidth = "3";
    page.UpperDistance = "50";
    // The line keeps To "4" from the text, so it spans column indexes 0 to 3.
    page.AddElement();
    page.Before = "5";
    page.After = "1";
    // Only now is the vector changed. The new definition is appended after Titel, and Before 5 and
    // After 1 are stored as 50 and 10.
    page.SaveRowDefinition();

    ASSERT_EQ(2u, rows.size());
    const RowDefinition& general = rows[1];
    EXPECT_EQ(0, general.PlugInTyp);
    EXPECT_EQ(0, general.PlugInPositionID);
    EXPECT_EQ(50, general.DistanceBefore);
    EXPECT_EQ(10, general.DistanceAfter);
    ASSERT_EQ(1u, general.Texts.size());
    EXPECT_EQ(1, general.Texts[0].FromColumn);
    EXPECT_EQ(3, general.Texts[0].ToColumn);
    EXPECT_EQ("#POS_NR##BR#zweite Zeile", general.Texts[0].Value) << "a line break as the file keeps it";
    EXPECT_EQ("Verdana", general.Texts[0].Font.lfFaceName);
    EXPECT_EQ((std::vector<RowLine>{{0, 3, 50, 3}}), general.Lines);
    EXPECT_EQ("Allgemein=X;Titel=X;", Defined(page));
}

TEST_F(RowsFixture, ReplacingChangesAnElementInPlaceOrMovesItToTheOtherKind)
{
    RowsPage page(rows, defaultFont);
    page.SelectRowType(Titel);
    page.ReplaceElement(); // nothing selected
    page.SelectElement(0);
    page.Text = "#POS_NR#";
    // Replacing keeps the element's place and clears the selection.
    page.ReplaceElement();
    EXPECT_EQ("#POS_NR#", page.WorkingTexts()[0].Value);
    EXPECT_EQ(std::nullopt, page.SelectedElement());

    page.SelectElement(0);
    page.Kind = RowsPage::LineElement;
    // A replace with the other kind removes the text and appends a line built from the editor
    // fields.
    page.ReplaceElement();
    EXPECT_TRUE(page.WorkingTexts().empty());
    EXPECT_EQ(2u, page.WorkingLines().size());

    page.SelectElement(0);
    // Element 0 is now the original line. Turned into a text, it takes that line's columns 1 to 3,
    // the working font from the earlier text and Adjust 0, shown as links. The moved line keeps
    // columns 2 to 3 with width 1 and distance 0.
    page.Kind = RowsPage::TextElement;
    page.Text = "vorher Linie";
    page.ReplaceElement();
    EXPECT_EQ("Text|1|3|vorher Linie|Arial 10, links,F,I\nLinie|2|3|Linienbreite:1 Pixel|Abstand oben:0.0 mm\n",
              Elements(page));

    page.SelectElement(1);
    page.DeleteElement();
    // The first delete clears the selection, so the second removes nothing.
    page.DeleteElement();
    EXPECT_EQ(1u, page.ElementLines().size());
    EXPECT_EQ(2u, rows[0].Texts.size() + rows[0].Lines.size()) << "nothing saved yet";
}

TEST_F(RowsFixture, NotDefinedRemovesTheDefinitionAndItsMark)
{
    RowsPage page(rows, defaultFont);
    page.NotDefined = true;
    page.SaveRowDefinition(); // no row type selected
    EXPECT_EQ(1u, rows.size());
    page.SelectRowType(Titelsumme);
    page.SaveRowDefinition();
    EXPECT_EQ(1u, rows.size()) << "neither defined nor to be defined";
    page.SelectRowType(Titel);
    // Removing Titel empties the vector and clears its mark.
    page.SaveRowDefinition();
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ("", Defined(page));
}

TEST_F(RowsFixture, WithoutAutomaticReadingTheWorkingRowIsCarriedToAnotherType)
{
    RowsPage page(rows, defaultFont);
    page.SelectRowType(Titel);
    // With AutoRead off, selecting another type keeps the working row, so its two elements and its
    // distances are saved under Titelsumme as plug-in type 2, position 2.
    page.AutoRead = false;
    page.SelectRowType(Titelsumme);
    EXPECT_EQ(2u, page.ElementLines().size());
    page.SaveRowDefinition();
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(2, rows[1].PlugInTyp);
    EXPECT_EQ(2, rows[1].PlugInPositionID);
    EXPECT_EQ(rows[0].Texts, rows[1].Texts);
    EXPECT_EQ(rows[0].Lines, rows[1].Lines);
    EXPECT_EQ(40, rows[1].DistanceBefore);
}

TEST_F(RowsFixture, ARefusedValueSaysFehlerAndBuildsNothing)
{
    struct Case {
        const char* from;
        const char* to;
        const char* lineWidth;
        const char* before;
        std::vector<std::string> messages;
    };
    // A column outside 1 to 100 shows this text before Fehler; a value that is not a whole number
    // only gives Fehler.
    const std::string range = "Geben Sie eine ganze Zahl zwischen 1 und 100 ein.";
    const Case cases[] = {
        {"0", "1", "1", "0", {range, "Fehler"}},
        {"1", "101", "1", "0", {range, "Fehler"}},
        {"1", "x", "1", "0", {"Fehler"}},
        {"1", "1", "", "0", {"Fehler"}},
        {"1", "1", "1", "2,5", {"Fehler"}},
    };
    for (const Case& c : cases) {
        RowsPage page(rows, defaultFont);
        page.SelectRowType(Allgemein);
        page.From = c.from;
        page.To = c.to;
        page.LineWidth = c.lineWidth;
        page.Before = c.before;
        messages.Clear();
        page.AddElement();
        EXPECT_TRUE(page.ElementLines().empty()) << c.from << c.to;
        EXPECT_EQ(c.messages, messages.ShownTexts());
        // Saving afterwards adds no definition for Allgemein.
        page.SaveRowDefinition();
        EXPECT_EQ(1u, rows.size());
    }
}

} // namespace
