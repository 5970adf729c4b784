#pragma once

#include "platform/Export.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// An INI file with the semantics of the Windows profile functions, on Windows-1252 text with CRLF line
// ends: sections and keys compared ignoring case, the first match wins, blanks around key and value trimmed,
// one pair of enclosing quotes stripped, values cut at the caller's buffer size, integers read from leading
// digits. Writes replace a key in place and keep every other line; a missing section is appended.
// The file is read once on construction; changes are kept in memory until Save().
class PLATFORM_API IniFile {
public:
    explicit IniFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return m_path; }
    // True when the file existed and could be read on construction.
    bool Exists() const { return m_exists; }

    // Like GetPrivateProfileString: at most bufferSize - 1 bytes are returned.
    std::string GetString(std::string_view section, std::string_view key, std::string_view defaultValue = {},
                          std::size_t bufferSize = 4096) const;
    // Like GetPrivateProfileInt: a leading sign and digits; no number gives 0, an absent key the default.
    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
    // The keys of a section in file order (first spelling of each), empty when the section is missing.
    std::vector<std::string> Keys(std::string_view section) const;
    bool HasSection(std::string_view section) const;
    // The names of the sections in file order, folded to lower case, each once; lets a reader walk the
    // sections a file holds instead of trusting a count written in it.
    std::vector<std::string> SectionNames() const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInt(std::string_view section, std::string_view key, int value);
    void DeleteKey(std::string_view section, std::string_view key);
    void DeleteSection(std::string_view section);

    // Writes the whole file atomically; false when it could not be written (the old file stays).
    // A file that exists but could not be read is never overwritten, so its contents are not lost.
    bool Save() const;

    // One-shot forms of the profile functions: read, or read-modify-write the file at once.
    static std::string ReadString(const std::filesystem::path& path, std::string_view section,
                                  std::string_view key, std::string_view defaultValue = {},
                                  std::size_t bufferSize = 4096);
    static int ReadInt(const std::filesystem::path& path, std::string_view section, std::string_view key,
                       int defaultValue);
    static bool WriteStringTo(const std::filesystem::path& path, std::string_view section, std::string_view key,
                              std::string_view value);

private:
    // The lines of one section, its header first; the lines before the first header form a block
    // without a header. Keeping sections apart makes a lookup independent of the file's size.
    struct Block {
        std::string foldedName; // the section name folded to lower case; empty for the leading block
        bool isSection = false;
        std::vector<std::string> lines; // without line ends
    };

    const Block* FindBlock(std::string_view section) const;
    Block* FindBlock(std::string_view section);
    void RebuildIndex();

    std::filesystem::path m_path;
    bool m_exists = false;
    bool m_unreadable = false; // present on construction but not readable
    std::vector<Block> m_blocks;
    std::unordered_map<std::string, std::size_t> m_firstBlockOf; // folded section name -> first block
};

} // namespace platform
