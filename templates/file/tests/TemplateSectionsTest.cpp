/*
 * Writes a template file whose section names mix the forms the readers look up with near misses,
 * reads it back through FindTemplateSections and checks which indexes land in each list. The test
 * fixes which names count: digits only, no leading zero, no sign or space, and a value that fits
 * in an int.
 */
#include "templates/file/TemplateSections.h"

#include "platform/IniFile.h"
#include "platform/tests/TestFiles.h"
#include "templates/file/tests/TemplateFileText.h"

#include <gtest/gtest.h>

namespace {

using Indexes = std::vector<int>;

// Only a name the readers would look up counts: "%d" of an index, in any letter case.
TEST(TemplateSections, NamesInTheFormTheReadersLookUpInAscendingOrder)
{
    TempFolder folder;
    std::string bytes;
    for (const char* name : {"FONT2", "font0", "FONT0", "FONT01", "FONT-1", "FONT+1", "FONT 3", "FONT",
                             "FONT2147483647", "FONT2147483648", "Site1Object4", "SITE2OBJECT0", "SITE3OBJECT0",
                             "COLUMN7", "ROW3", "ROW3COLUMN1", "row3line0", "ROW03COLUMN2", "ROW3COLUMN",
                             "ROW3LINE1X", "ROW3COLUMN01", "ROWS1", "ROW1LINE2", "GENERAL", "WORKAREASITE1"})
        bytes += "[" + std::string(name) + "]\nx=1\n";
    WriteTestFile(folder / "t.tp1", Crlf(bytes));

    const TemplateSections sections = FindTemplateSections(platform::IniFile(folder / "t.tp1"));
    // font0 and FONT0 give a single 0. FONT01, FONT-1, FONT+1, "FONT 3", a bare FONT and
    // FONT2147483648, one past the int maximum, give nothing.
    EXPECT_EQ((Indexes{0, 2, 2147483647}), sections.Fonts);
    // The mixed-case Site1Object4 counts, SITE2OBJECT0 goes to the second list, and SITE3OBJECT0
    // goes to none.
    EXPECT_EQ((Indexes{4}), sections.Site1Objects);
    EXPECT_EQ((Indexes{0}), sections.Site2Objects);
    EXPECT_EQ((Indexes{7}), sections.Columns);
    EXPECT_EQ((Indexes{3}), sections.Rows);
    // Only ROW3COLUMN1 counts; ROW03COLUMN2, ROW3COLUMN and ROW3COLUMN01 do not, and ROWS1 is not
    // a row.
    EXPECT_EQ((std::unordered_map<int, Indexes>{{3, {1}}}), sections.RowTexts);
    EXPECT_EQ((std::unordered_map<int, Indexes>{{3, {0}}, {1, {2}}}), sections.RowLines)
        << "an element counts without its row's own section";
}

} // namespace
