/*
 * Maps article numbers and second keys to article indexes in two hash maps. Entries and lookups
 * both pass through Key, so "AB12 " and "ab12" meet under "ab12".
 */
#include "plugins/combination/catalog/ArticleIndex.h"

#include "platform/CodePage.h"

namespace combination {

std::string_view TrimTrailingSpace(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(" \t\n\v\f\r");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

void CArticleIndex::Clear()
{
    m_numbers.clear();
    m_eans.clear();
}

void CArticleIndex::Reserve(std::size_t count)
{
    m_numbers.reserve(count);
    m_eans.reserve(count);
}

void CArticleIndex::AddNumber(int index, std::string_view articleNr)
{
    // try_emplace keeps an existing entry, so the first index added under a key wins over later
    // duplicates.
    m_numbers.try_emplace(Key(articleNr), index);
}

void CArticleIndex::AddEan(int index, std::string_view ean)
{
    m_eans.try_emplace(Key(ean), index);
}

std::string CArticleIndex::Key(std::string_view text)
{
    return platform::ToLowerAnsi(TrimTrailingSpace(text));
}

int CArticleIndex::Find(const std::unordered_map<std::string, int>& map, std::string_view key)
{
    const auto found = map.find(Key(key));
    return found == map.end() ? -1 : found->second;
}

} // namespace combination
