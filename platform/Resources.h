#pragma once

#include "platform/Export.h"

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A module's string resources: a compiled-in table of its German texts, overridden by the strings of its
// language module "<module>.lng" (an INI file in Windows-1252 whose section [Strings] maps ids to texts).
class PLATFORM_API StringTable {
public:
    // The compiled-in texts are given in UTF-8 and kept as Windows-1252.
    StringTable(std::initializer_list<std::pair<int, std::string_view>> utf8Texts);

    // Reads the language module when the file exists; returns whether it was loaded.
    bool LoadLanguageModule(const std::filesystem::path& lngFile);
    bool HasLanguageModule() const { return m_hasLanguageModule; }

    // The text of an id (Windows-1252); empty when neither table has it. It stays valid while the tables
    // stay as they are.
    const std::string& Get(int id) const;
    bool Has(int id) const;
    // Only the language module's text of an id, for resources that exist only there (colours).
    bool GetFromLanguageModule(int id, std::string& text) const;

private:
    std::map<int, std::string> m_builtIn;
    std::map<int, std::string> m_language;
    bool m_hasLanguageModule = false;
};

} // namespace platform
