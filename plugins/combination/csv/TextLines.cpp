/*
 * Cuts the text into views into the caller's buffer, valid only while it lives. Without a further
 * line feed, find gives npos and the whole rest becomes the last line.
 */
#include "plugins/combination/csv/TextLines.h"

namespace combination {

std::vector<std::string_view> TextLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

} // namespace combination
