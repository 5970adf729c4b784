/*
 * Tests device units, the totals arithmetic and CPrintJob from building rows to drawing pages on a
 * FakeSurface, where a template unit is one pixel. The fixture builds a project, discount settings
 * with two groups and a four-column template whose work areas are 200 pixels high on every page.
 * Each job test adds positions and form flags, then calls BuildRows, Begin and PrintPage in that
 * order, as the job requires. Page clears the records before drawing, so indices into
 * surface.texts count from a page's first text. ScriptedMessages records what the builder shows
 * when the rows cannot be built.
 */
#include "output/print/PrintJob.h"

#include "core/placeholders/ReplaceString.h"
#include "core/prices/DiscountSettings.h"
#include "core/printdata/PrintDataBuilder.h"
#include "core/printdata/tests/TestPositions.h"
#include "core/project/ProjectData.h"
#include "core/settings/ProgramSettings.h"
#include "output/print/DeviceUnits.h"
#include "output/print/tests/FakeSurface.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

using namespace testpositions;

namespace {

using Texts = std::vector<std::string>;

// A row definition with the given ID, texts and distance after; type and distance before keep
// their defaults.
TemplateRowDef Row(int id, std::vector<TemplateRowText> texts, int after = 0)
{
    TemplateRowDef row;
    row.PlugInPositionID = id;
    row.Texts = std::move(texts);
    row.DistanceAfter = after;
    return row;
}

// A 10-point font: 35 pixels high, characters 17 pixels wide. Rows of one line take 40 pixels, the header 45.
// The first page holds the header and three rows, a following page the header and three rows.
class PrintJobTest : public ::testing::Test {
protected:
    PrintJobTest()
    {
        project.NumberingScheme.Rules[0] = {"#", 1, 1, "."};
        discounts.Tax = 19.0;
        discounts.Entries.push_back({"Hersteller", "RG1", 1, 0.5, 1.6, 2, 1.2, 1, 1.1, 1});
        discounts.Entries.push_back({"Andere", "RG2", 1, 0.5, 1.6, 2, 1.2, 1, 1.1, 1});
        // Two template fonts, so font numbers 0 and 1 exist and higher ones fall back to 0.
        printTemplate.Fonts = {LogFont{}, LogFont{12, 0, 0, 0, 700}};
        // Columns 150, 1000, 300 and 350 units wide, laid out from the work area's left edge at
        // 200.
        for (const auto& [left, right] : {std::pair{0, 150}, {150, 1150}, {1150, 1450}, {1450, 1800}})
            printTemplate.Columns.push_back({0, left, right});
        // Page 1 lays out rows from 800 down to 1000, following pages from 300 to 500, all from
        // 200 to 2000 across.
        printTemplate.WorkAreaSite1 = {200, 800, 2000, 1000};
        printTemplate.WorkAreaSite2 = {200, 300, 2000, 500};
        // Header row 800 with 10 below it, general row 0 with 5, and the net, VAT and gross
        // closing rows 1000 to 1002.
        printTemplate.Rows = {
            Row(800, {{0, 0, 0, 0, "Pos"}, {1, 1, 0, 0, "Text"}, {3, 3, 1, 0, "Preis"}}, 10),
            Row(0, {{0, 0, 0, 0, "#POS_NR#"}, {1, 1, 0, 0, "#POS_DESCRIPTION#"}, {3, 3, 1, 0, "#POS_GPRICE#"}}, 5),
            Row(1000, {{1, 1, 0, 0, "Netto"}, {3, 3, 1, 0, "#TOTALPRICE_NETTO#"}}, 5),
            Row(1001, {{1, 1, 0, 0, "MwSt. #TAX# %"}, {3, 3, 1, 0, "#TOTALPRICE_TAX#"}}, 5),
            Row(1002, {{1, 1, 0, 0, "Brutto"}, {3, 3, 1, 0, "#TOTALPRICE_BRUTTO#"}}, 5),
        };
        // Price mode 1 lacks flag 8, so the total of the rows counts as net.
        form.PriceMode = 1;
    }

    void AddFreePositions(int count)
    {
        for (int i = 1; i <= count; ++i)
            project.AppendPosition(Blob(FreePosition(10.0 * i, 1.0, "Frei " + std::to_string(i))));
    }

    std::vector<int> RowPages(const CPrintJob& job) const
    {
        std::vector<int> pages;
        for (const PrintRow& row : job.Rows())
            pages.push_back(row.PageNumber);
        return pages;
    }

    Texts Page(CPrintJob& job, int page)
    {
        // Only the drawing records are cleared; the fonts from Begin stay.
        surface.ClearDrawn();
        job.PrintPage(surface, page);
        return surface.TextsDrawn();
    }

    CProjectData project;
    CDiscountSettings discounts;
    CProgramSettings settings;
    PlaceholderSources sources{settings, project, discounts};
    CPrintDataBuilder builder{project, discounts};
    CPrintTemplate printTemplate;
    TemplateEntry form;
    FakeSurface surface;
    platform::ScriptedMessages messages;
};

TEST(DeviceUnits, TenthsOfAMillimetreTruncatedToPixels)
{
    // 600 pixels per inch across, 300 down; tenths of a millimetre become value times pixels per
    // inch over 254, so 100 gives 100 × 600 / 254 = 236.22.
    const DeviceUnits units(600, 300);
    EXPECT_EQ(236, units.X(100));     // 236.22
    EXPECT_EQ(4960, units.X(2100));   // 4960.63
    EXPECT_EQ(-23, units.X(-10));     // toward zero
    EXPECT_EQ(3507, units.Y(2970));   // 3507.87
    EXPECT_EQ(150, units.Y(127));
    // Rect converts left and right with X and top and bottom with Y: 300 gives 708 across and 354
    // down.
    EXPECT_EQ((DeviceRect{472, 236, 708, 354}), units.Rect({200, 200, 300, 300}));
    EXPECT_EQ(1000000000, units.X(2000000000)); // a damaged template stays in range
    // FontHeight takes points: 10 × 600 / 72 = 83.3, cut to 83.
    EXPECT_EQ(83, DeviceUnits(600, 600).FontHeight(10)); // 83.3
    EXPECT_EQ(50, DeviceUnits(600, 600).FontHeight(6));  // 50.0
    EXPECT_EQ(35, DeviceUnits(254, 254).FontHeight(10)); // 35.28
}

TEST(PrintTotals, WithOrWithoutVatInThePrices)
{
    // 119 with VAT included at 19 %: net 119 / 1.19 = 100, VAT 19.
    const PrintTotals gross = TotalsOf(119.0, 1 | 8, 19.0);
    EXPECT_DOUBLE_EQ(100.0, gross.Net);
    EXPECT_DOUBLE_EQ(19.0, gross.Vat);
    EXPECT_DOUBLE_EQ(119.0, gross.Gross);
    // Mode 4 lacks flag 8: 100 is the net total, gross 100 × 1.19 = 119.
    const PrintTotals net = TotalsOf(100.0, 4, 19.0);
    EXPECT_DOUBLE_EQ(100.0, net.Net);
    EXPECT_DOUBLE_EQ(19.0, net.Vat);
    EXPECT_DOUBLE_EQ(119.0, net.Gross);
}

TEST_F(PrintJobTest, RowsFillPagesUnderTheHeaderAndTheTotalsStayTogether)
{
    AddFreePositions(5);
    form.EndNetto = form.EndTax = form.EndBrutto = true;
    CPrintJob job(printTemplate, builder, sources, form, "01.02.2024");
    ASSERT_TRUE(job.BuildRows());
    job.Begin(surface);
    EXPECT_EQ((std::vector<int>{1, 1, 1, 2, 2}), RowPages(job));
    // Net and VAT would still fit on page 2, gross would not: all three move to page 3.
    ASSERT_EQ(3u, job.ClosingRows().size());
    for (const PrintRow& row : job.ClosingRows())
        EXPECT_EQ(3, row.PageNumber);
    EXPECT_EQ(3, job.PageCount());
    // 10 + 20 + 30 + 40 + 50.
    EXPECT_DOUBLE_EQ(150.0, job.Data().NetTotal);

    EXPECT_EQ((Texts{"Pos", "Text", "Preis", "1", "Frei 1", "10.00", "2", "Frei 2", "20.00", "3", "Frei 3", "30.00"}),
              Page(job, 1));
    // texts[5] is the first row's price, in column 3 from 1450 to 1800 shifted by 200,
    // right-aligned by its adjust 1.
    EXPECT_EQ(200 + 1450, surface.texts[5].rect.Left);
    EXPECT_EQ(200 + 1800, surface.texts[5].rect.Right);
    EXPECT_EQ(TextAlign::Right, surface.texts[5].align);
    // The header's 45 pixels below the top at 800.
    EXPECT_EQ(845, surface.texts[3].rect.Top);
    // One row of 40 pixels further down.
    EXPECT_EQ(885, surface.texts[6].rect.Top);
    EXPECT_EQ((Texts{"Pos", "Text", "Preis", "4", "Frei 4", "40.00", "5", "Frei 5", "50.00"}), Page(job, 2));
    // Page 2 starts at 300, the header again taking 45.
    EXPECT_EQ(345, surface.texts[3].rect.Top);
    // VAT 150 × 19 % = 28.50 and gross 178.50; #TAX# prints the rate.
    EXPECT_EQ((Texts{"Pos", "Text", "Preis", "Netto", "150.00", "MwSt. 19.00 %", "28.50", "Brutto", "178.50"}),
              Page(job, 3));
    job.End(surface);
    // End removes the device fonts made by Begin.
    EXPECT_EQ(0u, surface.FontCount());
}

TEST_F(PrintJobTest, WordsWiderThanTheirColumnsPrintAsHashesAndLongTextsWrap)
{
    project.AppendPosition(Blob(FreePosition(1.0, 1.0, std::string(59, 'W'))));
    // 59 characters of 17 pixels do not fit 1000 pixels; these words wrap into three lines.
    project.AppendPosition(Blob(FreePosition(2.0, 1.0, "Leitung " + std::string(50, 'a') + " und " + std::string(40, 'b'))));
    AddFreePositions(1);
    // A line from column 0 to column 3, 50 units below the row's top, 3 pixels thick.
    printTemplate.Rows[1].Lines.push_back({0, 3, 50, 3});
    CPrintJob job(printTemplate, builder, sources, form, "");
    ASSERT_TRUE(job.BuildRows());
    job.Begin(surface);
    // The second row ends at 978, so the third row's line alone would reach 1031, past the page's
    // bottom at 1000.
    EXPECT_EQ((std::vector<int>{1, 1, 2}), RowPages(job));
    const Texts drawn = Page(job, 1);
    EXPECT_EQ("###", drawn[4]);
    // The text reaches DrawText whole; the surface breaks it into lines.
    EXPECT_EQ("Leitung " + std::string(50, 'a') + " und " + std::string(40, 'b'), drawn[7]);
    // The header ends at 845, the first row at 845 + 53 (its line: 50 + 3) + 5; the second takes two lines.
    EXPECT_EQ(903, surface.texts[6].rect.Top);
    ASSERT_EQ(2u, surface.lines.size());
    // From 200 plus column 0's left edge 0 to 200 plus column 3's right edge 1800, at 845 + 50.
    EXPECT_EQ(200, surface.lines[0].left);
    EXPECT_EQ(2000, surface.lines[0].right);
    EXPECT_EQ(895, surface.lines[0].y);
    EXPECT_EQ(3, surface.lines[0].width);
}

TEST_F(PrintJobTest, ElementsWithUnknownColumnsOrFontsAreSkippedOrUseTheFirstFont)
{
    AddFreePositions(1);
    // Columns 9 and -1 do not exist, so both "weg" elements are skipped; font 7 does not exist, so
    // the description prints in font 0.
    printTemplate.Rows[1].Texts = {{0, 9, 0, 0, "weg"}, {-1, 0, 0, 0, "weg"}, {1, 1, 0, 7, "#POS_DESCRIPTION#"},
                                   {2, 2, 0, 1, "fett"}};
    // Column 4 does not exist, so the line is skipped.
    printTemplate.Rows[1].Lines = {{0, 4, 0, 1}};
    CPrintJob job(printTemplate, builder, sources, form, "");
    ASSERT_TRUE(job.BuildRows());
    job.Begin(surface);
    EXPECT_EQ((Texts{"Pos", "Text", "Preis", "Frei 1", "fett"}), Page(job, 1));
    EXPECT_EQ(0u, surface.texts[3].font);
    EXPECT_EQ(1u, surface.texts[4].font);
    EXPECT_TRUE(surface.lines.empty());
}

TEST_F(PrintJobTest, WithoutFontsEverythingPrintsIn10PointArial)
{
    printTemplate.Fonts.clear();
    AddFreePositions(1);
    CPrintJob job(printTemplate, builder, sources, form, "");
    ASSERT_TRUE(job.BuildRows());
    job.Begin(surface);
    ASSERT_EQ(1u, surface.fonts.size());
    // With no template fonts Begin adds exactly one.
    EXPECT_EQ("Arial", surface.fonts[0].first.lfFaceName);
    EXPECT_EQ(10, surface.fonts[0].first.lfHeight);
    // 10 points at 254 pixels per inch are 35.28 pixels, cut to 35.
    EXPECT_EQ(35, surface.fonts[0].second);
}

TEST_F(PrintJobTest, WithoutTheirRowsTheHeaderAndClosingTextPrintTheGeneralRow)
{
    AddFreePositions(1);
    // Rows[0] is now the general row; it stands in for the header, whose placeholders print empty.
    printTemplate.Rows.erase(printTemplate.Rows.begin()); // no header row
    form.EndText = true;
    CPrintJob job(printTemplate, builder, sources, form, "");
    ASSERT_TRUE(job.BuildRows());
    job.Begin(surface);
    // EndText adds a closing text, which likewise prints the general row's three elements empty.
    EXPECT_EQ((Texts{"", "", "", "1", "Frei 1", "10.00", "", "", ""}), Page(job, 1));
    EXPECT_EQ(840, surface.texts[3].rect.Top);

    // Without a general row, a row without its own definition takes no room and prints nothing.
    printTemplate.Rows.erase(printTemplate.Rows.begin());
    // The job holds a reference to the template, so laying out again picks up the change.
    job.Begin(surface);
    EXPECT_TRUE(Page(job, 1).empty());
}

TEST_F(PrintJobTest, DiscountGroupSumsWithoutTheirRowStandSideBySide)
{
    // The two RG1 parts, 10 and 5, give 15.00; the RG2 part gives 6.00.
    project.AppendPosition(Blob(Catalogue(1, 1.0, {Part("Hersteller", "A1", "RG1", 10.0, 1.0),
                                                   Part("Andere", "B1", "RG2", 3.0, 2.0),
                                                   Part("Hersteller", "A2", "RG1", 5.0, 1.0)})));
    form.EndPGSum = true;
    CPrintJob job(printTemplate, builder, sources, form, "");
    ASSERT_TRUE(job.BuildRows());
    job.Begin(surface);
    ASSERT_EQ(2u, job.Sums().size());
    const Texts drawn = Page(job, 1);
    // Three header texts, three for the position and three for each of the two sums.
    ASSERT_EQ(12u, drawn.size());
    EXPECT_EQ((Texts{"\nHersteller", "\nRG1", "\n15.00", "Andere", "RG2", "6.00"}),
              Texts(drawn.begin() + 6, drawn.end()));
    // Each element is as wide as its widest text plus an "H": "Hersteller" 10 + 1, "RG1" 3 + 1 characters.
    const auto& producer = surface.texts[6];
    const auto& group = surface.texts[7];
    const auto& sum = surface.texts[8];
    // The sums start at the work area's left edge.
    EXPECT_EQ(200, producer.rect.Left);
    EXPECT_EQ(200 + 11 * 17, group.rect.Left);
    EXPECT_EQ(200 + 15 * 17, sum.rect.Left);
    EXPECT_EQ(200 + 21 * 17, sum.rect.Right);
    EXPECT_EQ(TextAlign::Right, sum.align);
    EXPECT_FALSE(sum.wordBreak);
    EXPECT_EQ(producer.rect.Top + 70, surface.texts[9].rect.Top); // the empty line above the first sum
}

TEST_F(PrintJobTest, PageFieldsShowPageNumbersPicturesAndHashesForWideWords)
{
    AddFreePositions(5);
    // Site2Objects print on following pages, Site1Objects on page 1; as used here an object holds
    // its rectangle, font, adjust, text and, in the last field, 1 for a picture.
    printTemplate.Site2Objects = {{{100, 100, 600, 150}, 0, 1, "Seite #PAGE_NR#/#PAGE_COUNT#", 0},
                                         {{100, 200, 200, 250}, 0, 0, "Unteilbar", 0},
                                         {{1500, 50, 1900, 250}, 0, 0, "/pfad/logo.png", 1}};
    printTemplate.Site1Objects = {{{100, 100, 1900, 150}, 1, 0, "#DOC_TITLE# vom #DATE#", 0}};
    form.DocTitle = "Angebot";
    CPrintJob job(printTemplate, builder, sources, form, "01.02.2024");
    ASSERT_TRUE(job.BuildRows());
    job.Begin(surface);
    // #DOC_TITLE# comes from the form, #DATE# from the date text given to the job.
    EXPECT_EQ("Angebot vom 01.02.2024", Page(job, 1).front());
    EXPECT_EQ(1u, surface.texts.front().font);
    const Texts page2 = Page(job, 2);
    // Five rows fill two pages: three on the first, two on the second.
    EXPECT_EQ("Seite 2/2", page2[0]);
    EXPECT_EQ(TextAlign::Right, surface.texts[0].align);
    // Page fields are placed by their template rectangles, which are pixels on this surface.
    EXPECT_EQ((DeviceRect{100, 100, 600, 150}), surface.texts[0].rect);
    // "Unteilbar" needs 9 × 17 = 153 pixels in a field 100 wide.
    EXPECT_EQ("###", page2[1]);
    ASSERT_EQ(1u, surface.pictures.size());
    EXPECT_EQ("/pfad/logo.png", surface.pictures[0].path);
    EXPECT_EQ((DeviceRect{1500, 50, 1900, 250}), surface.pictures[0].rect);
}

TEST_F(PrintJobTest, RowsThatCannotBeBuiltCompletelyPrintNothing)
{
    Position broken = Catalogue(1, 1.0, {Part("Hersteller", "A1", "RG1", 10.0, 1.0)});
    broken.Status = PositionStatus::Error;
    project.AppendPosition(Blob(broken));
    // Asking for the parts as positions of a position in error makes BuildRows fail.
    form.PrintUnitsAsPositions = true;
    CPrintJob job(printTemplate, builder, sources, form, "");
    EXPECT_FALSE(job.BuildRows());
    // Exactly one message is shown, through the scripted messages.
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Projekt enth\xe4lt Fehler und kann somit keine Einzelteile anzeigen", messages.Shown()[0].text);
}

} // namespace
