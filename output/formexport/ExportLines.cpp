/*
 * Splits an export field's text into lines at each "\n".
 */
#include "output/formexport/ExportLines.h"

std::vector<std::string> SplitExportLines(std::string_view text)
{
    std::vector<std::string> lines;
    while (true) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        // Stops when no break remains or the break is the last character. For "a\n\n", "a" is
        // taken first, the rest "\n" gives an empty line, and its break is the last character, so
        // the result is {"a", ""}.
        if (end == std::string_view::npos || end + 1 == text.size())
            return lines;
        text.remove_prefix(end + 1);
    }
}
