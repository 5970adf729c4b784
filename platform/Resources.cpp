/*
 * Builds a module's string table from compiled-in UTF-8 texts stored as Windows-1252, then
 * overlays the [Strings] section of a language module. Lookups try the module's texts before the
 * built-in ones. Each load first clears earlier module texts, so a missing file leaves only the
 * built-in texts.
 */
#include "platform/Resources.h"

#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"

#include <limits>

namespace platform {
namespace {

// Accepts only 1 to 9 ASCII digits, so the id is at most 999999999 and fits an int; signs, blanks
// and longer keys are refused.
bool IsDecimalId(std::string_view key)
{
    if (key.empty() || key.size() > 9)
        return false;
    for (const char c : key)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// An INI value holds one line, so line breaks and tabs are written as "\n" and "\t", and a backslash as
// "\\", the way resource scripts write them. Any other backslash stays as it is.
std::string Unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && (next == 'n' || next == 't' || next == '\\')) {
            out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

StringTable::StringTable(std::initializer_list<std::pair<int, std::string_view>> utf8Texts)
{
    for (const auto& [id, text] : utf8Texts)
        m_builtIn[id] = AnsiFromUtf8(text);
}

bool StringTable::LoadLanguageModule(const std::filesystem::path& lngFile)
{
    m_language.clear();
    const IniFile file(lngFile);
    m_hasLanguageModule = file.Exists();
    if (!m_hasLanguageModule)
        return false;
    constexpr std::string_view kSection = "Strings";
    for (const std::string& key : file.Keys(kSection)) {
        // Keys that are not plain ids are skipped; values are read with no length limit and then
        // unescaped, so the file text a\nb becomes two lines.
        if (IsDecimalId(key))
            m_language[ParseInt(key)] =
                Unescape(file.GetString(kSection, key, {}, std::numeric_limits<std::size_t>::max()));
    }
    return true;
}

const std::string& StringTable::Get(int id) const
{
    // A static empty string, so the reference returned for an unknown id stays valid after the
    // call.
    static const std::string none;
    if (const auto found = m_language.find(id); found != m_language.end())
        return found->second;
    if (const auto found = m_builtIn.find(id); found != m_builtIn.end())
        return found->second;
    return none;
}

bool StringTable::Has(int id) const
{
    return m_language.count(id) != 0 || m_builtIn.count(id) != 0;
}

bool StringTable::GetFromLanguageModule(int id, std::string& text) const
{
    const auto found = m_language.find(id);
    if (found == m_language.end())
        return false;
    text = found->second;
    return true;
}

} // namespace platform
