#include "plugins/combination/pictures/PictureIndex.h"

#include "plugins/combination/csv/CsvLine.h"

namespace combination {

void CPictureIndex::Read(std::string_view text)
{
    CCsvLine line;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view content = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (content.ends_with('\r'))
            content.remove_suffix(1);
        line.Parse(content);
        if (line.IsComment() || line.IsDollar())
            continue;
        m_entries[line.GetString(0)] = PictureEntry{line.GetString(1), line.GetInt(2)};
    }
}

const PictureEntry* CPictureIndex::Find(std::string_view key) const
{
    const auto found = m_entries.find(std::string(key));
    return found == m_entries.end() ? nullptr : &found->second;
}

} // namespace combination
