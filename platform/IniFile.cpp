/*
 * Reads an INI file once into memory and serves profile-style reads and writes from that copy. The
 * constructor splits the bytes into lines and groups them into blocks: lines before any header
 * form a leading block, and each header starts a block of its own, with every line kept as it was.
 * RebuildIndex maps each folded section name to its first block, FindBlock looks sections up
 * through that map and FindKey scans the lines of one block, so a lookup reparses only one
 * section. Writes edit those lines, and Save joins them with CRLF and replaces the file
 * atomically.
 */
#include "platform/IniFile.h"

#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

#include <optional>
#include <utility>
#include <string>

namespace platform {
namespace {

enum class LineKind { Other, Section, Key };

// The views point into the line given to ParseLine, so that line must outlive the result.
struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;
    std::string_view value;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Strips only a matching pair: "x" and 'x' lose their quotes, while "x' and a lone " are kept as
// they are.
std::string_view StripQuotes(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// A section header "[name]", a key line "key=value" or anything else (comments, blanks, lines without '=').
ParsedLine ParseLine(std::string_view line)
{
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == ';')
        return {};
    // A '[' line is a header only when some ']' follows it; the name runs to the last ']', so
    // "[a]b]" names "a]b". Without any ']' the line is parsed as a key line.
    if (text.front() == '[') {
        const std::size_t close = text.rfind(']');
        if (close != std::string_view::npos)
            return {LineKind::Section, Trim(text.substr(1, close - 1)), {}};
    }
    // Only the first '=' splits the line, so a value may hold '=' itself: "k = a=b" gives key "k"
    // and value "a=b".
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {};
    const std::string_view name = Trim(text.substr(0, equals));
    if (name.empty())
        return {};
    return {LineKind::Key, name, Trim(text.substr(equals + 1))};
}

// A line break (LF or CRLF) inside a name or value would end the line early and let the rest read as keys or
// sections, so it becomes blanks. A bare CR ends no line and stays, as the profile functions write every byte:
// made a blank, it would be trimmed by the next read when it stands at an end, and a second save would differ.
std::string OneLine(std::string_view text)
{
    std::string line(text);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool lineBreak = line[i] == '\n' || (line[i] == '\r' && i + 1 < line.size() && line[i + 1] == '\n');
        if (lineBreak)
            line[i] = ' ';
    }
    return line;
}

// Splits at LF and drops one CR before it, so LF and CRLF files read alike; a final line break
// adds no empty line, which lets the CRLF that Save puts after every line give back the same
// bytes.
std::vector<std::string> SplitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

// The key line of a block, after its header; none when the key is absent.
std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, std::string_view key)
{
    // Starts after the header at index 0 and returns the first match, so a later duplicate of the
    // key is not reached while the first one exists.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const ParsedLine parsed = ParseLine(lines[i]);
        if (parsed.kind == LineKind::Key && EqualsNoCase(parsed.name, key))
            return i;
    }
    return std::nullopt;
}

} // namespace

IniFile::IniFile(std::filesystem::path path) : m_path(std::move(path))
{
    // Each section header opens a new block; a line before the first header goes into a headerless
    // block made for it. An empty file leaves no blocks.
    if (const auto bytes = ReadWholeFile(m_path)) {
        m_exists = true;
        for (std::string& line : SplitLines(*bytes)) {
            const ParsedLine parsed = ParseLine(line);
            if (parsed.kind == LineKind::Section)
                m_blocks.push_back({ToLowerAnsi(parsed.name), true, {}});
            else if (m_blocks.empty())
                m_blocks.emplace_back();
            m_blocks.back().lines.push_back(std::move(line));
        }
        RebuildIndex();
    } else {
        std::error_code error;
        // A missing file is not unreadable, so Save may create it; one that exists, or whose
        // existence cannot be checked, but cannot be read makes Save refuse.
        m_unreadable = std::filesystem::exists(m_path, error) || error;
    }
}

void IniFile::RebuildIndex()
{
    m_firstBlockOf.clear();
    for (std::size_t i = 0; i < m_blocks.size(); ++i)
        if (m_blocks[i].isSection)
            m_firstBlockOf.emplace(m_blocks[i].foldedName, i); // the first section of a name wins
}

const IniFile::Block* IniFile::FindBlock(std::string_view section) const
{
    // The name is trimmed and folded as stored headers were, so " Main " finds [main].
    const auto found = m_firstBlockOf.find(ToLowerAnsi(Trim(section)));
    return found == m_firstBlockOf.end() ? nullptr : &m_blocks[found->second];
}

IniFile::Block* IniFile::FindBlock(std::string_view section)
{
    return const_cast<Block*>(std::as_const(*this).FindBlock(section));
}

std::string IniFile::GetString(std::string_view section, std::string_view key, std::string_view defaultValue,
                               std::size_t bufferSize) const
{
    std::string_view value;
    const Block* block = FindBlock(section);
    const auto line = block ? FindKey(block->lines, key) : std::nullopt;
    if (line) {
        // The value is trimmed before its quotes go, so blanks inside quotes stay: k = " a " gives
        // " a ".
        value = StripQuotes(ParseLine(block->lines[*line]).value);
    } else {
        // The profile functions drop trailing blanks of the default.
        value = defaultValue;
        while (!value.empty() && value.back() == ' ')
            value.remove_suffix(1);
    }
    // A buffer of size n holds n - 1 bytes and a terminator: "hello" with bufferSize 4 gives
    // "hel", and size 0 gives nothing.
    if (bufferSize == 0)
        return {};
    return std::string(value.substr(0, bufferSize - 1));
}

int IniFile::GetInt(std::string_view section, std::string_view key, int defaultValue) const
{
    const Block* block = FindBlock(section);
    const auto line = block ? FindKey(block->lines, key) : std::nullopt;
    if (!line)
        return defaultValue;
    // ParseInt reads a sign and leading digits and stops at anything else, so "12px" gives 12 and
    // "x" gives 0; a quoted "" counts as empty.
    const std::string_view value = StripQuotes(ParseLine(block->lines[*line]).value);
    // An empty value counts as absent, as with GetPrivateProfileInt.
    return value.empty() ? defaultValue : ParseInt(value);
}

std::vector<std::string> IniFile::Keys(std::string_view section) const
{
    std::vector<std::string> keys;
    const Block* block = FindBlock(section);
    if (!block)
        return keys;
    for (std::size_t i = 1; i < block->lines.size(); ++i) {
        const ParsedLine parsed = ParseLine(block->lines[i]);
        if (parsed.kind != LineKind::Key)
            continue;
        // Keys that differ only in case are listed once, in the spelling met first.
        bool known = false;
        for (const std::string& existing : keys)
            known = known || EqualsNoCase(existing, parsed.name);
        if (!known)
            keys.emplace_back(parsed.name);
    }
    return keys;
}

bool IniFile::HasSection(std::string_view section) const
{
    return FindBlock(section) != nullptr;
}

std::vector<std::string> IniFile::SectionNames() const
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        const Block& block = m_blocks[i];
        // Only the block the index names is listed, so a repeated section shows once at its first
        // place; every section block has its name in the index, as the constructor, WriteString
        // and DeleteSection keep it, so at() finds it.
        if (block.isSection && m_firstBlockOf.at(block.foldedName) == i)
            names.push_back(block.foldedName);
    }
    return names;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    // The key is trimmed and both texts lose their line breaks; the value keeps its blanks in the
    // file, though a read trims them.
    const std::string keyText = OneLine(Trim(key));
    const std::string valueText = OneLine(value);
    Block* block = FindBlock(section);
    if (!block) {
        // Every block keeps at least its first line, so back() exists; a blank line parts the new
        // section from the text before it unless one is already there.
        if (!m_blocks.empty() && !Trim(m_blocks.back().lines.back()).empty())
            m_blocks.back().lines.emplace_back();
        const std::string header = "[" + OneLine(section) + "]";
        // The folded name comes from parsing the header just built, exactly as a later read of the
        // saved file would, so the index takes it directly without a rebuild.
        m_blocks.push_back({ToLowerAnsi(ParseLine(header).name), true, {header, keyText + "=" + valueText}});
        m_firstBlockOf.emplace(m_blocks.back().foldedName, m_blocks.size() - 1);
        return;
    }
    std::vector<std::string>& lines = block->lines;
    if (const auto line = FindKey(lines, key)) {
        // The key keeps the spelling the file gave it.
        const std::string existingKey(ParseLine(lines[*line]).name);
        // The line is rebuilt, so blanks around '=' and the old quotes go: "Name = 'old'" becomes
        // "Name=new".
        lines[*line] = existingKey + "=" + valueText;
        return;
    }
    // The new key goes after the last key line, or after the header when there is none, so closing
    // comments and blanks stay below it: in [s], a=1, blank, ; note it lands at index 2.
    std::size_t insertAt = 1;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (ParseLine(lines[i]).kind == LineKind::Key)
            insertAt = i + 1;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), keyText + "=" + valueText);
}

void IniFile::WriteInt(std::string_view section, std::string_view key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void IniFile::DeleteKey(std::string_view section, std::string_view key)
{
    Block* block = FindBlock(section);
    const auto line = block ? FindKey(block->lines, key) : std::nullopt;
    // Only the first matching line goes; a later duplicate then becomes the one read.
    if (line)
        block->lines.erase(block->lines.begin() + static_cast<std::ptrdiff_t>(*line));
}

void IniFile::DeleteSection(std::string_view section)
{
    const auto found = m_firstBlockOf.find(ToLowerAnsi(Trim(section)));
    if (found == m_firstBlockOf.end())
        return;
    // Only the first block of that name goes; the index is rebuilt because later blocks move down
    // by one, and a later section of that name becomes the one found.
    m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(found->second));
    RebuildIndex();
}

bool IniFile::Save() const
{
    if (m_unreadable)
        return false;
    std::string bytes;
    // Every line, the last included, ends in CRLF whatever ends the file had; with no blocks the
    // file is written empty.
    for (const Block& block : m_blocks)
        for (const std::string& line : block.lines) {
            bytes += line;
            bytes += "\r\n";
        }
    return WriteFileAtomic(m_path, bytes);
}

std::string IniFile::ReadString(const std::filesystem::path& path, std::string_view section, std::string_view key,
                                std::string_view defaultValue, std::size_t bufferSize)
{
    return IniFile(path).GetString(section, key, defaultValue, bufferSize);
}

int IniFile::ReadInt(const std::filesystem::path& path, std::string_view section, std::string_view key,
                     int defaultValue)
{
    return IniFile(path).GetInt(section, key, defaultValue);
}

bool IniFile::WriteStringTo(const std::filesystem::path& path, std::string_view section, std::string_view key,
                            std::string_view value)
{
    // Returns the result of Save, so a file present but unreadable stays unchanged and false comes
    // back.
    IniFile file(path);
    file.WriteString(section, key, value);
    return file.Save();
}

} // namespace platform
