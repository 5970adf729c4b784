/*
 * Finds which numbered sections a template file holds by parsing each section name once. A name is
 * a case-insensitive prefix followed by a decimal index. Row names may also carry a second prefix
 * and index for one of the row's texts or lines. The indexes found are sorted per list at the end,
 * because the file may hold its sections in any order.
 */
#include "templates/file/TemplateSections.h"

#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "templates/file/TemplateFileFormat.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

using namespace templatefile;

namespace {

// Compares case-insensitively and consumes the prefix only on a match; on a mismatch the text
// stays untouched.
bool TakeName(std::string_view& text, std::string_view name)
{
    if (text.size() < name.size() || !platform::EqualsNoCase(text.substr(0, name.size()), name))
        return false;
    text.remove_prefix(name.size());
    return true;
}

// An index as "%d" writes one: digits without a leading zero that fit an int.
std::optional<int> TakeIndex(std::string_view& text)
{
    // find_first_not_of gives npos when the text is all digits, so the min turns that into the
    // whole length.
    const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    // A sign is not a digit, so "-1" fails here. "0" alone passes, but "01" is rejected.
    if (digits == 0 || (digits > 1 && text.front() == '0'))
        return std::nullopt;
    int index = 0;
    // from_chars fails on an index beyond the int range, and such a name then counts as no index
    // at all.
    if (std::from_chars(text.data(), text.data() + digits, index).ec != std::errc{})
        return std::nullopt;
    text.remove_prefix(digits);
    return index;
}

// The index of "<name><index>" and nothing after it.
std::optional<int> IndexOf(std::string_view section, std::string_view name)
{
    if (!TakeName(section, name))
        return std::nullopt;
    const auto index = TakeIndex(section);
    return section.empty() ? index : std::nullopt;
}

// A row's own section or one of its elements.
void AddRowSection(std::string_view section, TemplateSections& sections)
{
    if (!TakeName(section, RowName))
        return;
    const auto row = TakeIndex(section);
    if (!row)
        return;
    if (section.empty())
        sections.Rows.push_back(*row);
    else if (const auto text = IndexOf(section, RowTextName))
        sections.RowTexts[*row].push_back(*text);
    else if (const auto line = IndexOf(section, RowLineName))
        sections.RowLines[*row].push_back(*line);
}

} // namespace

TemplateSections FindTemplateSections(const platform::IniFile& file)
{
    TemplateSections sections;
    // Pairs each plain list's name prefix with the vector it fills, so one loop handles all four
    // lists.
    const std::pair<std::string_view, std::vector<int>*> lists[] = {
        {FontName, &sections.Fonts},
        {Site1ObjectName, &sections.Site1Objects},
        {Site2ObjectName, &sections.Site2Objects},
        {ColumnName, &sections.Columns},
    };
    for (const std::string& section : file.SectionNames()) {
        for (const auto& [name, indexes] : lists)
            if (const auto index = IndexOf(section, name))
                indexes->push_back(*index);
        AddRowSection(section, sections);
    }
    for (const auto& [name, indexes] : lists)
        std::ranges::sort(*indexes);
    std::ranges::sort(sections.Rows);
    // Each row's element lists are sorted on their own; the maps themselves stay unordered.
    for (auto* elements : {&sections.RowTexts, &sections.RowLines})
        for (auto& [row, indexes] : *elements)
            std::ranges::sort(indexes);
    return sections;
}
