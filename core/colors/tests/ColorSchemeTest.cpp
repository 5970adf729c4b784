/*
 * Tests the colour scheme against real language-module files. A small fixture writes a [Strings]
 * file and loads it into a StringTable with one built-in string. The tests cover the starting
 * state, the built-in table being ignored, number parsing in each base, each id filling its
 * colour, and the pair flags.
 */
#include "core/colors/ColorScheme.h"

#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A language module holding the given [Strings] lines; removed with the fixture.
class LanguageModule {
public:
    // The file is named after the running test. Loops in one test therefore rewrite the same file,
    // and each object removes it when destroyed.
    explicit LanguageModule(const std::string& stringLines)
        : m_path(std::filesystem::path(PLAVORA_TEST_BINARY_DIR) /
                 (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".lng"))
    {
        // The file gets CRLF line ends, and each caller's lines must end in "\r\n" too.
        std::ofstream(m_path, std::ios::binary) << "[Strings]\r\n" << stringLines;
        EXPECT_TRUE(m_table.LoadLanguageModule(m_path));
    }
    ~LanguageModule() { std::filesystem::remove(m_path); }
    const platform::StringTable& Table() const { return m_table; }

private:
    std::filesystem::path m_path;
    // The built-in string 4000 lets a table exist apart from the module. The tests check that
    // colours come only from the loaded module.
    platform::StringTable m_table{{4000, "Text"}};
};

TEST(ColorScheme, StartsWithoutColours)
{
    const CColorScheme scheme;
    EXPECT_FALSE(scheme.HasBackground);
    EXPECT_FALSE(scheme.HasControlColours);
    EXPECT_FALSE(scheme.HasMenuColours);
    EXPECT_FALSE(scheme.HasBarColour);
    EXPECT_EQ(scheme.ControlFace, 0u);
    EXPECT_EQ(scheme.BarColour, 0u);
}

TEST(ColorScheme, WithoutLanguageModuleNothingIsLoaded)
{
    // The id 8001 exists only among the built-in strings, and no module is loaded, so LoadColors
    // finds nothing.
    const platform::StringTable builtIn{{8001, "255"}};
    CColorScheme scheme;
    scheme.LoadColors(builtIn);
    EXPECT_FALSE(scheme.HasControlColours);
    EXPECT_EQ(scheme.ControlFace, 0u);
}

TEST(ColorScheme, NumbersInEveryBase)
{
    struct Case {
        const char* text;
        ColorRef expected;
    };
    // Parsing stops at the first character that does not fit the base: "0389" is octal 03, so 3,
    // and "12abc" gives 12. "0x" and "abc" give 0, yet the flag is still set. "-1" and a value
    // past 32 bits both come out as 0xFFFFFFFF.
    const Case cases[] = {
        {"255", 0xFF},          {"0xFF", 0xFF},         {"0XfF", 0xFF},     {"0377", 0xFF},
        {"0x00C0FFEE", 0xC0FFEE}, {"12632256", 0xC0C0C0}, {"0389", 3},        {"12abc", 12},
        {"0x", 0},              {"abc", 0},             {"-1", 0xFFFFFFFF},  {"4294967296", 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        // A fresh module and scheme per case, so one case's flag cannot carry over to the next.
        LanguageModule module(std::string("8005=") + c.text + "\r\n");
        CColorScheme scheme;
        scheme.LoadColors(module.Table());
        EXPECT_TRUE(scheme.HasBarColour) << c.text;
        EXPECT_EQ(scheme.BarColour, c.expected) << c.text;
    }
}

TEST(ColorScheme, EachStringFillsItsColourAndFlag)
{
    LanguageModule module("8000=0x010101\r\n8001=0x020202\r\n8002=0x030303\r\n"
                          "8003=0x040404\r\n8004=0x050505\r\n8005=0x060606\r\n");
    CColorScheme scheme;
    scheme.LoadColors(module.Table());
    EXPECT_EQ(scheme.Background, 0x010101u);
    EXPECT_EQ(scheme.ControlFace, 0x020202u);
    EXPECT_EQ(scheme.ControlText, 0x030303u);
    EXPECT_EQ(scheme.MenuBackground, 0x040404u);
    EXPECT_EQ(scheme.MenuText, 0x050505u);
    EXPECT_EQ(scheme.BarColour, 0x060606u);
    EXPECT_TRUE(scheme.HasBackground && scheme.HasControlColours && scheme.HasMenuColours && scheme.HasBarColour);
}

TEST(ColorScheme, OneStringOfAPairSetsTheFlagAndLeavesTheOtherColourBlack)
{
    // 8004=16711680 is decimal for 0xFF0000. Only one string of each pair is given.
    LanguageModule module("8001=0x00FF00\r\n8004=16711680\r\n");
    CColorScheme scheme;
    scheme.LoadColors(module.Table());
    EXPECT_TRUE(scheme.HasControlColours);
    EXPECT_EQ(scheme.ControlFace, 0x00FF00u);
    EXPECT_EQ(scheme.ControlText, 0u);
    EXPECT_TRUE(scheme.HasMenuColours);
    EXPECT_EQ(scheme.MenuBackground, 0u);
    EXPECT_EQ(scheme.MenuText, 0xFF0000u);
    EXPECT_FALSE(scheme.HasBackground);
    EXPECT_FALSE(scheme.HasBarColour);
}

TEST(ColorRef, PartsInWindowsOrder)
{
    // Red 0x12 lands in the low byte and blue 0x56 in the third, giving 0x563412.
    EXPECT_EQ(MakeColorRef(0x12, 0x34, 0x56), 0x563412u);
    EXPECT_EQ(RedOf(0x563412), 0x12);
    EXPECT_EQ(GreenOf(0x563412), 0x34);
    EXPECT_EQ(BlueOf(0x563412), 0x56);
}

} // namespace
