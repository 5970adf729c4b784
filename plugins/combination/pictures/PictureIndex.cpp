/*
 * Builds and searches the key-to-picture map that CKatalog reads from articlepictures.csv.
 */
#include "plugins/combination/pictures/PictureIndex.h"

#include "plugins/combination/csv/CsvLine.h"
#include "plugins/combination/csv/TextLines.h"

namespace combination {

void CPictureIndex::Read(std::string_view text)
{
    // One parser is reused for every line, and Read adds to the map without clearing it.
    CCsvLine line;
    for (const std::string_view content : TextLines(text)) {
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
