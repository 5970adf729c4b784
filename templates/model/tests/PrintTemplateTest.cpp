/*
 * Tests CPrintTemplate's row lookup by key with its general-row fallback, its column extents with
 * their bounds checks, and a read of a template holding many fields.
 */
#include "templates/model/PrintTemplate.h"

#include "platform/IniFile.h"
#include "platform/tests/TestFiles.h"
#include "templates/file/tests/TemplateFileText.h"

#include <gtest/gtest.h>

namespace {

// Sets only the key and the distance before; the distance tells apart rows that share one key.
TemplateRowDef Row(int typ, int id, int distanceBefore = 0)
{
    TemplateRowDef row;
    row.PlugInTyp = typ;
    row.PlugInPositionID = id;
    row.DistanceBefore = distanceBefore;
    return row;
}

TEST(FindRowDefinition, TheFirstRowOfTheKeyElseTheGeneralRow)
{
    CPrintTemplate printTemplate;
    // Index 0 is the column header, 1 and 3 share key (1, 1), and 2 and 4 are general rows.
    printTemplate.Rows = {Row(0, 800), Row(1, 1, 1), Row(0, 0, 1), Row(1, 1, 2), Row(0, 0, 2)};
    struct Case {
        int typ, id;
        bool exact;
        bool found;
        std::size_t index;
    };
    const Case cases[] = {
        {1, 1, true, true, 1},    // two rows of one key: the first counts
        {1, 1, false, true, 1},   //
        {2, 1, false, true, 2},   // no own row: the first general row stands in
        {2, 1, true, false, 0},   //
        {0, 1005, true, false, 0}, // the price-group sums are looked up exactly
        {0, 800, false, true, 0},
    };
    for (const Case& c : cases) {
        // 99 names no row, so a found result must have written the index.
        std::size_t index = 99;
        EXPECT_EQ(c.found, printTemplate.FindRowDefinition(c.typ, c.id, index, c.exact)) << c.typ << "," << c.id;
        if (c.found) {
            EXPECT_EQ(c.index, index) << c.typ << "," << c.id;
        }
    }

    printTemplate.Rows = {Row(0, 800), Row(3, 1)};
    std::size_t index = 0;
    // Without a general row, a non-exact miss fails as well.
    EXPECT_FALSE(printTemplate.FindRowDefinition(1, 1, index, false)); // no general row
    printTemplate.Clear();
    // After Clear no rows are left, so even the general key itself is not found.
    EXPECT_FALSE(printTemplate.FindRowDefinition(0, 0, index, false));
}

TEST(GetColumnRect, FromTheLeftOfTheFirstToTheRightOfTheLastColumn)
{
    CPrintTemplate printTemplate;
    // Five columns 300 wide: column n spans 300n to 300n + 300, so the last one ends at 1500.
    for (int left : {0, 300, 600, 900, 1200})
        printTemplate.Columns.push_back({0, left, left + 300});
    TemplateRect rect{1, 2, 3, 4};
    ASSERT_TRUE(printTemplate.GetColumnRect(2, 4, rect));
    EXPECT_EQ((TemplateRect{600, 0, 1500, 0}), rect);
    ASSERT_TRUE(printTemplate.GetColumnRect(1, 1, rect));
    EXPECT_EQ((TemplateRect{300, 0, 600, 0}), rect);

    // A column the template does not have is never used.
    for (const auto& [from, to] : {std::pair{-1, 2}, {0, 5}, {5, 5}, {2, -3}}) {
        rect = {7, 7, 7, 7};
        EXPECT_FALSE(printTemplate.GetColumnRect(from, to, rect)) << from << "," << to;
        EXPECT_EQ((TemplateRect{7, 7, 7, 7}), rect);
    }
}

// Printing takes its rows from the template however many fields it holds.
TEST(ReadTemplate, ATemplateWithManyFieldsKeepsItsRows)
{
    TempFolder folder;
    WriteTestFile(folder / "viele.tp1", ManyFieldsTemplate(9990));
    CPrintTemplate printTemplate;
    // The header callback refuses every header it is asked about, yet Read succeeds on this file.
    ASSERT_TRUE(printTemplate.Read(platform::IniFile(folder / "viele.tp1"), [](const TemplateHeader&) { return false; }));
    EXPECT_EQ(9990u, printTemplate.Site1Objects.size());
    std::size_t index = 99;
    // The row with key (1, 13) is expected at index 13, after 9990 fields have been read.
    ASSERT_TRUE(printTemplate.FindRowDefinition(1, 13, index, true));
    EXPECT_EQ(13u, index);
    EXPECT_EQ("#POS_NR#", printTemplate.Rows[index].Texts.at(0).Value);
    TemplateRect extent;
    ASSERT_TRUE(printTemplate.GetColumnRect(0, 5, extent));
    EXPECT_EQ(1500, extent.right);
}

} // namespace
