/*
 * Checks that ids 4049 to 4053 load the names of the export column formats exactly as the main
 * table stores them.
 */
#include "core/strings/MainStrings.h"

#include <gtest/gtest.h>

#include <utility>

TEST(MainStrings, NamesOfTheExportColumnFormats)
{
    const std::pair<int, const char*> names[] = {
        {4049, "undefiniert"}, {4050, "Text"}, {4051, "Zahl mit Komma"}, {4052, "Zahl mit Punkt"}, {4053, "Zahl"},
    };
    for (const auto& [id, text] : names)
        EXPECT_EQ(text, LoadMainString(id)) << id;
}
