/*
 * Checks how SplitExportLines treats empty text, single breaks, double breaks and breaks at the
 * start or end.
 */
#include "output/formexport/ExportLines.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitExportLines, SplitsAtEachBreakWithoutAnEmptyLastLine)
{
    using Lines = std::vector<std::string>;
    // Each pair holds an input text and its expected lines; a trailing break never yields an empty
    // last line.
    const std::pair<const char*, Lines> cases[] = {
        {"", {""}},
        {"Rahmen", {"Rahmen"}},
        {"Rahmen\nEinsatz", {"Rahmen", "Einsatz"}},
        {"Rahmen\n", {"Rahmen"}},
        {"Rahmen\n\nEinsatz", {"Rahmen", "", "Einsatz"}},
        {"\n", {""}},
        {"\nEinsatz", {"", "Einsatz"}},
        {"a\n\n", {"a", ""}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(lines, SplitExportLines(text)) << text;
}

} // namespace
