#include "core/strings/FormatText.h"

#include <gtest/gtest.h>

TEST(FormatText, FillsPlaceholdersInOrder)
{
    struct Case {
        std::string expected;
        std::string actual;
    } cases[] = {
        {"Datei: 'a.spr' fehlt", FormatText("Datei: '%s' fehlt", "a.spr")},
        {"Version 3 von x", FormatText("Version %d von %s", 3, std::string("x"))},
        {"100% -5", FormatText("100%% %i", -5)},
        {"ab", FormatText("a%sb%s", std::string_view(""))},
        {"trailing %", FormatText("trailing %")},
        {"%x stays", FormatText("%x stays", 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.actual);
}
