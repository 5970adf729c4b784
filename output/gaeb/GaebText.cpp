/*
 * Turns a position text into the lines of the GAEB records. SplitAtBreaks rewrites each "#BR#" as
 * a line feed and leaves the splitting to SplitExportLines, and WrapLines then cuts those lines to
 * a fixed width in place.
 */
#include "output/gaeb/GaebText.h"

#include "output/formexport/ExportLines.h"

std::vector<std::string> SplitAtBreaks(std::string_view text)
{
    std::string broken;
    broken.reserve(text.size());
    constexpr std::string_view kBreak = "#BR#";
    while (!text.empty()) {
        const std::size_t found = text.find(kBreak);
        broken.append(text.substr(0, found));
        if (found == std::string_view::npos)
            break;
        broken.push_back('\n');
        text.remove_prefix(found + kBreak.size());
    }
    return SplitExportLines(broken);
}

void WrapLines(std::vector<std::string>& lines, std::size_t width)
{
    // With width 0 the cutting loop could never shorten a line, so the lines are left as they are.
    if (width == 0)
        return;
    std::vector<std::string> wrapped;
    wrapped.reserve(lines.size());
    for (const std::string& line : lines) {
        std::string_view rest(line);
        while (rest.size() > width) {
            wrapped.emplace_back(rest.substr(0, width));
            rest.remove_prefix(width);
        }
        wrapped.emplace_back(rest);
    }
    lines = std::move(wrapped);
}
