#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace combination {

// An article's entry in articlepictures.csv.
struct PictureEntry {
    std::string FileName; // inside articlepictures.zip
    int DeviationCode = 0;
};

// What articlepictures.csv says: "key;file name;deviation code" per line; lines starting with "#" or "$"
// are skipped, a later line replaces an earlier one of the same key, keys are compared exactly.
class CPictureIndex {
public:
    void Read(std::string_view text);
    void Clear() { m_entries.clear(); }
    // The entry of a key; nullptr when there is none.
    const PictureEntry* Find(std::string_view key) const;

private:
    std::unordered_map<std::string, PictureEntry> m_entries;
};

} // namespace combination
