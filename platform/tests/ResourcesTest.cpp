/*
 * Checks the table of built-in texts by number. Its UTF-8 literals come back as Windows-1252
 * bytes, and a number it lacks gives empty text. A language module file overrides texts by number,
 * from its [Strings] section only. GetFromLanguageModule answers only for numbers that the module
 * itself gives.
 */
#include "platform/Resources.h"

#include "platform/tests/TestFiles.h"

#include <gtest/gtest.h>

using platform::StringTable;

namespace {

StringTable MakeTable()
{
    // The printf placeholder in 4023 is kept as written; the table does not format.
    return StringTable{{4023, "Fehler: Datei: '%s' kann nicht geöffnet werden!"}, {4100, "Größe"}, {8001, "x"}};
}

TEST(StringTable, BuiltInTextsAreWindows1252)
{
    const StringTable table = MakeTable();
    EXPECT_EQ("Gr\xF6\xDF" "e", table.Get(4100));
    EXPECT_EQ("Fehler: Datei: '%s' kann nicht ge\xF6" "ffnet werden!", table.Get(4023));
    EXPECT_TRUE(table.Has(4100));
    EXPECT_FALSE(table.Has(1));
    // A number that is not in the table gives an empty string rather than a failure.
    EXPECT_EQ("", table.Get(1));
    EXPECT_FALSE(table.HasLanguageModule());
}

TEST(StringTable, MissingLanguageModuleKeepsTheBuiltInTexts)
{
    TempFolder folder;
    StringTable table = MakeTable();
    EXPECT_FALSE(table.LoadLanguageModule(folder / "PlavoraExe.lng"));
    EXPECT_FALSE(table.HasLanguageModule());
    std::string text;
    EXPECT_FALSE(table.GetFromLanguageModule(8001, text));
}

TEST(StringTable, LanguageModuleOverridesById)
{
    TempFolder folder;
    const auto lng = folder / "PlavoraExe.lng";
    // In order, the lines hold: a comment, another section whose 4100 must not count, spaces
    // around the equals sign, a text found only in the module, a word key and a key with trailing
    // letters, which are both skipped, newline, tab and backslash escapes with an unknown escape
    // kept as written, quotes that keep the outer spaces, and a 1252 byte kept as it is.
    WriteTestFile(lng, "; English\r\n[Other]\r\n4100=wrong\r\n[Strings]\r\n4100 = Size\r\n8000=255,0,0\r\n"
                       "name=ignored\r\n12x=ignored\r\n4200=Line one\\nline two\\tand a \\\\ and \\q\r\n"
                       "4300=\"  quoted \"\r\n4023=\xC4rger\r\n");
    StringTable table = MakeTable();
    ASSERT_TRUE(table.LoadLanguageModule(lng));
    EXPECT_TRUE(table.HasLanguageModule());
    EXPECT_EQ("Size", table.Get(4100));
    EXPECT_EQ("\xC4rger", table.Get(4023));
    EXPECT_EQ("Line one\nline two\tand a \\ and \\q", table.Get(4200));
    EXPECT_EQ("  quoted ", table.Get(4300));
    EXPECT_EQ("x", table.Get(8001));
    std::string colour;
    EXPECT_TRUE(table.GetFromLanguageModule(8000, colour));
    EXPECT_EQ("255,0,0", colour);
    // 8001 exists only among the built-in texts, so the module lookup misses it while Get still
    // returns it.
    EXPECT_FALSE(table.GetFromLanguageModule(8001, colour));
    // The key 12x is not taken as 12; a key with trailing letters is skipped whole.
    EXPECT_FALSE(table.Has(12));
}

} // namespace
