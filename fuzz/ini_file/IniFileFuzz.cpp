// An INI file read key by key, one key written and one deleted, saved and read again: the written value
// comes back and every other section reads as before.

#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/ScratchFolder.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The names of the section headers "[name]" of the text, as a reader would look them up.
std::vector<std::string> SectionNames(std::string_view text)
{
    std::vector<std::string> names;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        const std::size_t open = line.find_first_not_of(" \t");
        const std::size_t close = line.rfind(']');
        if (open == std::string_view::npos || line[open] != '[' || close == std::string_view::npos || close < open)
            continue;
        std::string_view name = line.substr(open + 1, close - open - 1);
        name.remove_prefix(std::min(name.size(), name.find_first_not_of(" \t")));
        name = name.substr(0, name.find_last_not_of(" \t") + 1);
        names.emplace_back(name);
    }
    return names;
}

// Every value of every section, keyed by the folded section name and the key.
std::map<std::pair<std::string, std::string>, std::string> AllValues(const platform::IniFile& file,
                                                                     const std::vector<std::string>& sections)
{
    std::map<std::pair<std::string, std::string>, std::string> values;
    for (const std::string& section : sections) {
        for (const std::string& key : file.Keys(section)) {
            values[{platform::ToLowerAnsi(section), platform::ToLowerAnsi(key)}] = file.GetString(section, key);
            file.GetString(section, key, "default", 3);
            file.GetInt(section, key, -1);
        }
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path path = WriteScratchFile("fuzz.ini", text);
    const std::vector<std::string> sections = SectionNames(text);
    platform::IniFile file(path);
    auto before = AllValues(file, sections);

    const std::string written = sections.empty() ? "Neu" : sections.front();
    constexpr std::string_view kWrittenKey = "Geschrieben";
    const std::vector<std::string> keys = file.Keys(written);
    file.WriteString(written, kWrittenKey, "Wert 1");
    if (!keys.empty() && !platform::EqualsNoCase(keys.front(), kWrittenKey))
        file.DeleteKey(written, keys.front());
    Require(file.Save(), "the INI file is saved");

    const platform::IniFile reread(path);
    Require(reread.GetString(written, kWrittenKey) == "Wert 1", "the written value reads back");
    auto after = AllValues(reread, sections);
    const std::string folded = platform::ToLowerAnsi(written);
    std::erase_if(before, [&](const auto& entry) { return entry.first.first == folded; });
    std::erase_if(after, [&](const auto& entry) { return entry.first.first == folded; });
    Require(before == after, "the other sections read as before");
    return 0;
}
